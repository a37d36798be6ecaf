/*
 * Finds the game scene's controllers, keeps them in static entries and connects them to each
 * other. Wire fills the entries and notes the missing ones, then Link passes out references,
 * contexts and event handlers, ending with the screens. References are copied as they stand at
 * that moment, so the entries must be filled before linking starts. Most handlers instead look in
 * the registry when they run, and so fall silent or answer with a default after Clear has emptied
 * it.
 */
#include "core/StaticHelper.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "bot/AutoplayBot.h"
#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/Stage.h"
#include "levels/TutorialController.h"
#include "pickups/ClosestSnowArrow.h"
#include "pickups/CoinSpawner.h"
#include "pickups/SnowmanSpawner.h"
#include "progression/CarTemplates.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "ui/DebugUI.h"
#include "ui/UIDirector.h"
#include "vehicle/Player.h"

namespace {

// The T on the first root object of `scene` that carries one, active or not.
template <typename T>
T* FindOnRoots(const engine::Scene& scene) {
    // Looks at the root objects themselves, not at their children.
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = root->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Stores the search result and, when it is null, adds the entry's name to `missing`.
template <typename T>
void Fill(T*& entry, T* found, const char* name, std::vector<std::string>& missing) {
    // Assigned even when null, so a second wiring cannot keep a pointer from the scene before.
    entry = found;
    if (!entry) {
        missing.emplace_back(name);
    }
}

// The handlers of the lower objects' events read the registry when they run: a scene going away has
// emptied it first, and what goes with the scene must not be told.
const Level* CurrentLevel() {
    // Null both without a level controller and while that controller has no current level, so
    // callers need one check for the two cases.
    return StaticHelper::levelController ? StaticHelper::levelController->currentLevel : nullptr;
}

// Gives the player its snow field, its way to the selected car and the handler for a failed level.
void LinkPlayer() {
    Player* player = StaticHelper::player;
    if (!player) {
        return;
    }
    player->snowField = StaticHelper::grassController;
    // Looks the unlock system up at each call instead of capturing the pointer of this moment.
    player->selectedCar = [] { return CarTemplates::Selected(StaticHelper::carUnlockSystem); };
    player->OnLevelFailed.Wire([] {
        if (StaticHelper::levelController) {
            StaticHelper::levelController->OnLevelFailed();
        }
    });
}

// What the pickups ask of the game in play.
PickupContext PickupsContext() {
    // The two pointers are fixed at wiring, while the level, its special flag and its stage change
    // during play and are therefore asked for through functions.
    PickupContext context;
    context.snowField = StaticHelper::grassController;
    context.player = StaticHelper::player;
    // Without a level controller the index is 0.
    context.levelIndex = [] { return StaticHelper::levelController ? StaticHelper::levelController->level : 0; };
    context.specialLevel = [] {
        const Level* level = CurrentLevel();
        return level && level->specialLevel;
    };
    context.stage = []() -> engine::GameObject* {
        const Level* level = CurrentLevel();
        // Both the level and its stage may be absent; the pickups then get null instead of a stage
        // object.
        return level && level->currentStage ? &level->currentStage->gameObject() : nullptr;
    };
    return context;
}

// Joins the coins to the game controller both ways: booked amounts go to it through bookCoins, and
// shown amounts reach it through the event.
void LinkCoins(CoinSpawner& coins, const PickupContext& context) {
    coins.context = context;
    // Reset first, so without a game controller no function from an earlier wiring remains.
    coins.bookCoins = nullptr;
    if (GameController* game = StaticHelper::gameController) {
        coins.bookCoins = [game](std::int32_t amount) { return game->BookCoins(amount); };
    }
    coins.OnCoinsShown.Wire([](std::int32_t shown) {
        if (StaticHelper::gameController) {
            StaticHelper::gameController->ShowCoins(shown);
        }
    });
}

void LinkPickups() {
    if (GrassController* field = StaticHelper::grassController) {
        // The grass spacing becomes the coin spawner's density multiplier, sent on each time the
        // event is raised.
        field->OnLookApplied.Wire([](float spacing) {
            if (StaticHelper::coinSpawner) {
                StaticHelper::coinSpawner->SetGrassDensityMultiplier(spacing);
            }
        });
    }
    // Built once and given to coins, snowmen and arrow, so all three ask the same questions of the
    // game.
    const PickupContext context = PickupsContext();
    if (CoinSpawner* coins = StaticHelper::coinSpawner) {
        LinkCoins(*coins, context);
    }
    if (SnowmanSpawner* snowmen = StaticHelper::snowmanSpawner) {
        snowmen->context = context;
        // Null when the scene has no coin spawner.
        snowmen->coins = StaticHelper::coinSpawner;
        snowmen->OnSnowmanBurst.Wire([] {
            // The stage is looked up at the burst, so progress counts for the stage in play then,
            // not for the one at wiring.
            if (const Level* level = CurrentLevel(); level && level->currentStage) {
                level->currentStage->OnProgressed();
            }
        });
    }
    if (ClosestSnowArrow* arrow = StaticHelper::closestSnowArrow) {
        arrow->context = context;
    }
}

// Collects the entries into one context for the game, level and tutorial controllers. Entries the
// scene lacks go in as null, so its users must expect gaps.
void LinkLevels() {
    LevelContext context;
    context.game = StaticHelper::gameController;
    context.levels = StaticHelper::levelController;
    context.tutorial = StaticHelper::tutorialController;
    context.player = StaticHelper::player;
    context.snowField = StaticHelper::grassController;
    context.visuals = StaticHelper::visualsController;
    context.coins = StaticHelper::coinSpawner;
    context.snowmen = StaticHelper::snowmanSpawner;
    context.arrow = StaticHelper::closestSnowArrow;
    if (StaticHelper::gameController) {
        StaticHelper::gameController->context = context;
    }
    if (StaticHelper::levelController) {
        StaticHelper::levelController->context = context;
    }
    if (StaticHelper::tutorialController) {
        StaticHelper::tutorialController->context = context;
    }
}

// The bot has no entry in the registry, so a scene without one is not reported as missing
// anything.
void LinkBot(engine::Scene& scene) {
    if (AutoplayBot* bot = scene.FindFirstObjectOfType<AutoplayBot>()) {
        bot->snowField = StaticHelper::grassController;
        bot->player = StaticHelper::player;
        bot->snowmen = StaticHelper::snowmanSpawner;
        // Gives an empty name when there is no screen director.
        bot->shownScreen = [] { return StaticHelper::uiDirector ? StaticHelper::uiDirector->screen() : std::string(); };
    }
}

}  // namespace

void StaticHelper::Link(engine::Scene& scene) {
    // A level controller already set on the game controller is kept; the registry's is only the
    // fallback.
    if (gameController && !gameController->levelController) {
        gameController->levelController = levelController;
    }
    LinkLevels();
    LinkPlayer();
    if (dailyReward) {
        // May hand over null, when the scene has no unlock system.
        dailyReward->collection = carUnlockSystem;
    }
    LinkPickups();
    LinkBot(scene);
    // Comes last, when the controllers the screens work with have received their own references.
    ConnectScreens();
}

// The names come back in the order of the calls below: a scene lacking just the coin spawner and
// the daily reward gives "coinSpawner", "dailyReward".
std::vector<std::string> StaticHelper::Wire(engine::Scene& scene) {
    std::vector<std::string> missing;
    Fill(gameController, scene.FindFirstObjectOfType<GameController>(), "gameController", missing);
    Fill(levelController, scene.FindFirstObjectOfType<LevelController>(), "levelController", missing);
    Fill(grassController, scene.FindFirstObjectOfType<GrassController>(), "grassController", missing);
    Fill(player, scene.FindFirstObjectOfType<Player>(), "player", missing);
    Fill(visualsController, scene.FindFirstObjectOfType<VisualsController>(), "visualsController", missing);
    Fill(uiDirector, scene.FindFirstObjectOfType<UIDirector>(), "uiDirector", missing);
    Fill(carUnlockSystem, scene.FindFirstObjectOfType<CarUnlockSystem>(), "carUnlockSystem", missing);
    Fill(snowmanSpawner, scene.FindFirstObjectOfType<SnowmanSpawner>(), "snowmanSpawner", missing);
    Fill(coinSpawner, scene.FindFirstObjectOfType<CoinSpawner>(), "coinSpawner", missing);
    Fill(closestSnowArrow, scene.FindFirstObjectOfType<ClosestSnowArrow>(), "closestSnowArrow", missing);
    Fill(tutorialController, scene.FindFirstObjectOfType<TutorialController>(), "tutorialController", missing);
    Fill(dailyReward, scene.FindFirstObjectOfType<DailyReward>(), "dailyReward", missing);
    // The testers' menu sits closed on a root of its own.
    Fill(debugUI, FindOnRoots<DebugUI>(scene), "debugUI", missing);
    // Must follow the last Fill, as the contexts copy the pointers. It runs even with entries
    // missing; each link checks for the objects it writes to.
    Link(scene);
    return missing;
}

void StaticHelper::ConnectScreens() {
    // Designated initialisers must keep the order in which UIContext declares its members, so a
    // new one has to go in its proper place.
    const UIContext context{.gameController = gameController,
                            .levelController = levelController,
                            .player = player,
                            .carUnlockSystem = carUnlockSystem,
                            .dailyReward = dailyReward,
                            .coinSpawner = coinSpawner,
                            .tutorialController = tutorialController,
                            .visualsController = visualsController,
                            .grassController = grassController};
    if (uiDirector) {
        uiDirector->Connect(context);
    }
    if (debugUI) {
        // The menu also gets the director, which may be null here.
        debugUI->Connect(context, uiDirector);
    }
}

// Drops the pointers without deleting anything, and does not touch references already handed to
// the objects.
void StaticHelper::Clear() {
    // Has to precede the resets below, which would lose the pointer needed for this call.
    if (uiDirector) {
        uiDirector->Disconnect();  // while its controllers are still there
    }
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

// Gives one true or false per entry under the entry's name; the ordered JSON type keeps the keys
// in the order written here.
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
