#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class GameWinMenu;

// The level-complete screen's elements around the podium: the ribbon at the top, the challenge progress
// under it, and the offers and the way on below the car.
class GameWinMenuLayout {
public:
    static GameWinMenu& Build(engine::GameObject& canvas);
};
