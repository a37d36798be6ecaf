#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class PauseMenu;

// The pause card over the frozen game, with the button that goes on.
class PauseMenuLayout {
public:
    static PauseMenu& Build(engine::GameObject& canvas);
};
