#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class ChallengeBeginPopup;

// The challenge-ready announcement: its star, the reward, play, and a close button that comes up late.
class ChallengeBeginPopupLayout {
public:
    static ChallengeBeginPopup& Build(engine::GameObject& canvas);
};
