#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class ChallengeStartPopup;

// The challenge about to be played: its number on a banner, the reward, play, and home.
class ChallengeStartPopupLayout {
public:
    static ChallengeStartPopup& Build(engine::GameObject& canvas);
};
