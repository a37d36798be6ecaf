#pragma once
#include <functional>

namespace engine {
class GameObject;
}

class Car;
class GrassController;
class Player;

// What the pickups need of the game around them, handed by the wiring step to each spawner and the
// arrow. Unset, there is no snow field, no car and no level in play.
class PickupContext {
public:
    GrassController* snowField = nullptr;
    const Player* player = nullptr;
    std::function<int()> levelIndex;             // the zero-based index of the normal level
    std::function<bool()> specialLevel;          // a challenge level is in play
    std::function<engine::GameObject*()> stage;  // the stage in play, which holds the snowmen

    // 0 when no level is in play.
    int LevelIndex() const { return levelIndex ? levelIndex() : 0; }
    bool IsSpecialLevel() const { return specialLevel && specialLevel(); }
    // The stage in play, if any.
    engine::GameObject* CurrentStage() const { return stage ? stage() : nullptr; }
    // The car being driven, or null.
    Car* CurrentCar() const;
};
