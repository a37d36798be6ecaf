#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class AndrodiRatePopup;

// The rate popup's card: a car on its podium, the question, five stars, the rate button and a close
// button in the corner that comes later.
class AndrodiRatePopupLayout {
public:
    static AndrodiRatePopup& Build(engine::GameObject& canvas);
};
