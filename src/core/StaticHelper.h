#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}  // namespace engine

class GameController;
class DebugUI;
class LevelController;
class GrassController;
class Player;
class UIDirector;
class VisualsController;
class CarUnlockSystem;
class SnowmanSpawner;
class CoinSpawner;
class ClosestSnowArrow;
class TutorialController;
class DailyReward;

// The registry of the game scene's controllers, read in core only: the wiring step fills it and hands
// each object the parts it needs (see docs/architecture.md, Wiring).
// Entries are non-owning; the scene owns the objects.
class StaticHelper {
public:
    static inline GameController* gameController = nullptr;
    static inline DebugUI* debugUI = nullptr;
    static inline LevelController* levelController = nullptr;
    static inline GrassController* grassController = nullptr;
    static inline Player* player = nullptr;
    static inline UIDirector* uiDirector = nullptr;
    static inline VisualsController* visualsController = nullptr;
    static inline CarUnlockSystem* carUnlockSystem = nullptr;
    static inline SnowmanSpawner* snowmanSpawner = nullptr;
    static inline CoinSpawner* coinSpawner = nullptr;
    static inline ClosestSnowArrow* closestSnowArrow = nullptr;
    static inline TutorialController* tutorialController = nullptr;
    static inline DailyReward* dailyReward = nullptr;

    // The game scene's one wiring step, before its objects wake: fills every entry from `scene`, links the
    // game controller to the levels and connects the screens to the controllers. The names of the entries
    // the scene lacks come back; those stay empty.
    static std::vector<std::string> Wire(engine::Scene& scene);

    // Empties every entry; the game scene's objects are going away.
    static void Clear();

    // Which entries are filled, for the automation driver.
    static nlohmann::ordered_json StateJson();

private:
    // Hands the filled entries to each other: the references each object needs and the events it raises.
    static void Link(engine::Scene& scene);
    // Hands the filled entries to the screen director and the testers' menu.
    static void ConnectScreens();
};
