#pragma once
#include <nlohmann/json.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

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

// The registry of the game scene's controllers; every part of the game finds the others here.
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

    static void Init();
    // Empties every entry; the game scene's objects are going away.
    static void Clear();

    // Which entries are filled, for the automation driver.
    static nlohmann::ordered_json StateJson();

    // The first active T in the loaded scenes, or none.
    template <typename T>
    static T* FindFirstActive() {
        return engine::Scenes().FindFirstObjectOfType<T>();
    }

    // The T on the first root object of `scene` that carries one, active or not; `previous` when none does.
    template <typename T>
    static T* FindOnRoots(const engine::Scene* scene, T* previous) {
        if (!scene) {
            return previous;
        }
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponent<T>()) {
                return found;
            }
        }
        return previous;
    }
};
