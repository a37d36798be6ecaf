/*
 * Fills, empties and reports the shared table of scene controllers that other code reads through
 * static pointers. Init looks each one up in the loaded scenes, Clear drops them all, and
 * StateJson turns the table into one boolean per entry. The pointers own nothing, so they are
 * valid only while the scene's objects live, and Init has to run again after Clear before the
 * entries are usable.
 */
#include "core/StaticHelper.h"

#include "core/GameController.h"
#include "levels/LevelController.h"
#include "levels/TutorialController.h"
#include "pickups/ClosestSnowArrow.h"
#include "pickups/CoinSpawner.h"
#include "pickups/SnowmanSpawner.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "ui/DebugUI.h"
#include "ui/UIDirector.h"
#include "vehicle/Player.h"

// Each controller's lookup joins Init as its class joins the game scene.
void StaticHelper::Init() {
    // These lookups assign their result unconditionally: a controller that is missing or inactive
    // overwrites an earlier entry with null.
    gameController = FindFirstActive<GameController>();
    levelController = FindFirstActive<LevelController>();
    grassController = FindFirstActive<GrassController>();
    player = FindFirstActive<Player>();
    visualsController = FindFirstActive<VisualsController>();
    uiDirector = FindFirstActive<UIDirector>();
    carUnlockSystem = FindFirstActive<CarUnlockSystem>();
    snowmanSpawner = FindFirstActive<SnowmanSpawner>();
    coinSpawner = FindFirstActive<CoinSpawner>();
    closestSnowArrow = FindFirstActive<ClosestSnowArrow>();
    tutorialController = FindFirstActive<TutorialController>();
    dailyReward = FindFirstActive<DailyReward>();
    // Unlike the others, this search accepts an inactive object, but looks only at root objects of
    // the active scene, not at their children. When it finds none, the old pointer stays.
    debugUI = FindOnRoots<DebugUI>(engine::Scenes().ActiveScene(), debugUI);
}

void StaticHelper::Clear() {
    // Resetting debugUI matters most, since a later Init that finds no replacement would keep the
    // stale pointer.
    gameController = nullptr;
    debugUI = nullptr;
    levelController = nullptr;
    grassController = nullptr;
    player = nullptr;
    uiDirector = nullptr;
    visualsController = nullptr;
    carUnlockSystem = nullptr;
    snowmanSpawner = nullptr;
    coinSpawner = nullptr;
    closestSnowArrow = nullptr;
    tutorialController = nullptr;
    dailyReward = nullptr;
}

nlohmann::ordered_json StaticHelper::StateJson() {
    return {
        {"gameController", gameController != nullptr},
        {"debugUI", debugUI != nullptr},
        {"levelController", levelController != nullptr},
        {"grassController", grassController != nullptr},
        {"player", player != nullptr},
        {"uiDirector", uiDirector != nullptr},
        {"visualsController", visualsController != nullptr},
        {"carUnlockSystem", carUnlockSystem != nullptr},
        {"snowmanSpawner", snowmanSpawner != nullptr},
        {"coinSpawner", coinSpawner != nullptr},
        {"closestSnowArrow", closestSnowArrow != nullptr},
        {"tutorialController", tutorialController != nullptr},
        {"dailyReward", dailyReward != nullptr},
    };
}
