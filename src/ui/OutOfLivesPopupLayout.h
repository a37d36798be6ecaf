#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class OutOfLivesPopup;

// The out-of-lives card: the challenge, its empty lives, the time until they come back, revive and close.
class OutOfLivesPopupLayout {
public:
    static OutOfLivesPopup& Build(engine::GameObject& canvas);
};
