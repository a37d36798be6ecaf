#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class GameOverMenu;

// The game-over screen's elements: in a normal level the whole screen restarts, with its hint and a home
// button; in a challenge the lives, try again or revive, and give up.
class GameOverMenuLayout {
public:
    static GameOverMenu& Build(engine::GameObject& canvas);
};
