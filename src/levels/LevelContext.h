#pragma once

class Car;
class CarVisuals;
class ClosestSnowArrow;
class CoinSpawner;
class GameController;
class GrassController;
class LevelController;
class Player;
class SnowmanSpawner;
class TutorialController;
class VisualsController;

// The parts of the game scene the levels work with, handed by the wiring step to the level and game
// controllers and the tutorial; levels and stages reach it through their controller. A part the scene
// lacks is null.
class LevelContext {
public:
    GameController* game = nullptr;
    LevelController* levels = nullptr;
    TutorialController* tutorial = nullptr;
    Player* player = nullptr;
    GrassController* snowField = nullptr;
    VisualsController* visuals = nullptr;
    CoinSpawner* coins = nullptr;
    SnowmanSpawner* snowmen = nullptr;
    ClosestSnowArrow* arrow = nullptr;

    // The context of a level or stage that no controller owns: nothing.
    static const LevelContext& Empty();

    // The car being driven and its looks, or null.
    Car* CurrentCar() const;
    CarVisuals* CurrentCarVisuals() const;
};
