#pragma once
#include "ui/UIFactory.h"

namespace engine {
class GameObject;
}  // namespace engine

class SpecialButton;

// The challenge button's three looks on one face: ready, counting toward the goal, locked.
class SpecialButtonLayout {
public:
    static SpecialButton& Build(engine::GameObject& parent, const UIPlace& place, std::function<void()> onClick);
};
