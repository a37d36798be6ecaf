#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class ChallengeGoalPopup;

// The way to the next challenge: levels done out of the goal as a bar, and what the goal asks.
class ChallengeGoalPopupLayout {
public:
    static ChallengeGoalPopup& Build(engine::GameObject& canvas);
};
