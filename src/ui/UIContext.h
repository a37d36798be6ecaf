#pragma once
#include "ui/UILevel.h"

class Car;
class CarUnlockSystem;
class CoinSpawner;
class DailyReward;
class GameController;
class GrassController;
class LevelController;
class Player;
class TutorialController;
class VisualsController;

// The game scene's controllers that the screens read and drive. The scene's wiring step hands them to
// the director, and the director to every screen; entries are non-owning and null where the scene has none.
struct UIContext {
    GameController* gameController = nullptr;
    LevelController* levelController = nullptr;
    Player* player = nullptr;
    CarUnlockSystem* carUnlockSystem = nullptr;
    DailyReward* dailyReward = nullptr;
    CoinSpawner* coinSpawner = nullptr;
    TutorialController* tutorialController = nullptr;
    VisualsController* visualsController = nullptr;
    GrassController* grassController = nullptr;

    // The car being driven, or null.
    Car* CurrentCar() const;
    UILevel Level() const { return UILevel(levelController); }
};
