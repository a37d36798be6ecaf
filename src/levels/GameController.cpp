/*
 * Keeps the coin balance and the continues of the level, and turns a death into a respawn, an
 * offer or game over. Earned coins are stored at once and then counted as on their way until
 * ShowCoins brings them to the counter, so the balance and the shown number may differ for a
 * while. Moves between levels refill the continues, hand the loading to the level controller and
 * set the stage progress back to zero. Scene parts come from `context` and are checked for null
 * before use. Key presses are read every frame and reach the same snow clearing and spawners.
 */
#include "levels/GameController.h"

#include <algorithm>
#include <string>

#include "levels/AdPlacement.h"
#include "levels/Level.h"
#include "levels/LevelContext.h"
#include "levels/LevelController.h"
#include "levels/Stage.h"
#include "levels/StageAnimator.h"
#include "levels/TutorialController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "pickups/CoinSpawner.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Euler.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "progression/VessaTracker.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "util/SaturatingInt.h"
#include "vehicle/Car.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

void GameController::Awake() {
    maxContinuesAvailable = VessaConfigAccess::GetMaxContinueCount();
    continuesAvailable = maxContinuesAvailable;
    coins = PersistentData::LoadCurrency();
    // Looked up only when the wiring step has handed none.
    if (!levelController) {
        levelController = engine::Scenes().FindFirstObjectOfType<LevelController>();
    }
}

// Booking and showing in one step adds to `coinsOnTheWay` and takes the same amount off again.
void GameController::AddCoins(std::int32_t amount) { ShowCoins(BookCoins(amount)); }

// With a multiplier of 3, booking 20 on a balance of 100 stores 160 and returns 60, while
// OnCoinsChanged carries 20. The amount is widened to 64 bits first, so the product cannot
// overflow 32 bits. Callers must pass the returned number to ShowCoins, not the amount they asked
// for.
std::int32_t GameController::BookCoins(std::int32_t amount) {
    const std::int32_t before = coins;
    coins = SaturatingInt::Add(coins, std::int64_t{amount} * PersistentData::LoadCoinMultiplier());
    const std::int32_t added = SaturatingInt::Clamp(std::int64_t{coins} - before);  // less than asked at the top
    coinsOnTheWay = SaturatingInt::Add(coinsOnTheWay, added);
    StoreCoins(amount);
    return added;
}

void GameController::ShowCoins(std::int32_t amount) {
    // Clamped because coins may have been spent in flight: with 20 still on the way, showing 60
    // gives 0, not -40.
    coinsOnTheWay = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{coinsOnTheWay} - amount, 0, std::max(coins, 0)));
    OnCoinsShown.Invoke(amount);
}

// A balance of 160 with 60 on the way shows 100.
std::int32_t GameController::ShownCoins() const { return coins - std::max(0, std::min(coinsOnTheWay, coins)); }

bool GameController::HaveEnoughCoins(std::int32_t amount) const { return coins >= amount; }

void GameController::RemoveCoins(std::int32_t amount) {
    if (coins < amount) {
        return;
    }
    coins -= amount;
    // With 160 coins and 60 on the way, spending 130 leaves 30 of both, so the counter shows 0
    // until the coins land.
    coinsOnTheWay = std::min(coinsOnTheWay, coins);  // coins spent while still flying are not shown again
    StoreCoins(-amount);
}

// Saves before raising the event, so a listener that reads the stored balance finds the new one.
void GameController::StoreCoins(std::int32_t amountChanged) {
    PersistentData::SaveCurrency(coins);
    OnCoinsChanged.Invoke(amountChanged);
}

void GameController::ResetStageProgress() {
    if (levelController) {
        levelController->OnStageProgressChanged.Invoke(0.0f);
    }
}

bool GameController::InSpecialLevel() const {
    return levelController && levelController->currentLevel && levelController->currentLevel->IsSpecial();
}

void GameController::Respawn() {
    // Special levels use up no continue; whether they offer one is a setting that ContinueAllowed
    // reads.
    if (!InSpecialLevel()) {
        --continuesAvailable;
    }
    if (levelController) {
        levelController->ContinueLevel();
    }
}

void GameController::RestartLevel() {
    RestoreContinues();
    if (levelController) {
        levelController->RestartLevel();
    }
    ResetStageProgress();
}

void GameController::NextLevel() {
    PersistentData::MoveThisStageLosses();
    RestoreContinues();
    if (levelController) {
        levelController->LoadNextLevel();
    }
    ResetStageProgress();
}

void GameController::SpecialLevel() {
    RestoreContinues();
    if (levelController) {
        levelController->LoadSpecialLevel();
    }
    ResetStageProgress();
}

void GameController::BasicLevel() {
    RestoreContinues();
    if (VisualsController* visuals = context.visuals) {
        // Put back here because Level::BuildNormal picks no snow look, while BuildSpecial does.
        visuals->LoadDefaultGrass();
    }
    if (levelController) {
        levelController->LoadBasicLevel();
    }
    ResetStageProgress();
}

void GameController::Restart() { engine::Scenes().ReloadActiveScene(); }

void GameController::PlayUpgradeAnimation() {
    Effects* effects = Effects::Instance();
    Car* car = context.CurrentCar();
    if (effects && car) {
        effects->Spawn(effects->UpgradeCarEffect, car->transform().position(),
                       engine::Euler::ToQuat({270.0f, 0.0f, 0.0f}));
    }
}

void GameController::OnCoinMultiplierIncrease() {
    const std::int32_t before = PersistentData::LoadCoinsMultiplierTimeLeft();
    engine::Prefs().Transaction([] { PersistentData::SaveCoinIncreaseMultiplier(); });  // the level and its clock
    engine::Log::Message("[TimeBefore: " + std::to_string(before) +
                         ", Multiplier: " + std::to_string(PersistentData::LoadCoinMultiplier()) +
                         ", TimeLeft: " + std::to_string(PersistentData::LoadCoinsMultiplierTimeLeft()) + "]");
}

// `level` counts from zero, so this holds in the first level only.
bool GameController::InTutorialTier1() const {
    const TutorialController* tutorial = context.tutorial;
    return levelController && levelController->level == 0 && tutorial && tutorial->tutorialTier1;
}

// The continues left are checked first, for special levels too. The limits count from one: `level`
// 2 and `stageNumber` 1 are compared as level 3, stage 2. Without a level controller it counts as
// level 1, stage 1.
bool GameController::ContinueAllowed() const {
    if (continuesAvailable <= 0) {
        return false;
    }
    if (InSpecialLevel()) {
        return VessaConfigAccess::GetSpecialLevelContinueEnabled();
    }
    const Level* level = levelController ? levelController->currentLevel : nullptr;
    const int levelNumber = levelController ? levelController->level + 1 : 1;
    const int stageNumber = level ? level->stageNumber + 1 : 1;
    return levelNumber >= VessaConfigAccess::GetMinLevelForContinue() &&
           stageNumber >= VessaConfigAccess::GetMinStageForContinue();
}

const char* GameController::ContinuePlacement() const {
    // With a maximum of 2, the first placement is used while 2 are left and the second once
    // Respawn has taken one.
    return continuesAvailable == maxContinuesAvailable ? AdPlacement::AD_VIDEO_CONTINUE_GAME
                                                       : AdPlacement::AD_VIDEO_CONTINUE_GAME_TWO;
}

void GameController::OnPlayerDie() {
    if (InTutorialTier1()) {
        // Calls ContinueLevel directly rather than Respawn, so a tutorial death costs no continue;
        // the early return also keeps it out of the tracker and the loss count.
        engine::Delayed().Schedule(TUTORIAL_RESPAWN_DELAY, [this] {
            if (levelController) {
                levelController->ContinueLevel();
            }
        }, true, this);
        return;
    }
    const bool special = InSpecialLevel();
    const bool allowed = ContinueAllowed();
    const bool videoAvailable = engine::Ads().IsRewardedVideoAvailable(ContinuePlacement());
    const Level* level = levelController ? levelController->currentLevel : nullptr;
    if (level && level->currentStage) {
        VessaTracker::StageFailed(level->currentStage->ID, levelController->level + 1);
    }
    // Both are needed: without a video to pay for the continue, the attempt ends at once even if
    // continues are left.
    if (allowed && videoAvailable) {
        engine::Delayed().Schedule(CONTINUE_SCREEN_DELAY, [this] { OnContinueOffered.Invoke(); }, true, this);
    } else {
        EndAttempt(special);
    }
    // Counted on both paths, even if the player then takes the continue.
    PersistentData::IncrementThisStageLosses();
}

// No continue: a challenge loses a life, and the game-over screen comes.
void GameController::EndAttempt(bool special) {
    if (special) {
        // The lost life and the stamp for running out are written in one transaction: going from 1
        // life to 0 saves both, from 3 to 2 only the count. The event follows, so its listeners
        // find the new count.
        engine::Prefs().Transaction([] {
            PersistentData::DecrementSpecialLevelLives();
            if (PersistentData::LoadSpecialLevelLives() <= 0) {
                PersistentData::SaveSpecialLevelDiestamp();
            }
        });
    }
    OnGameOver.Invoke();
}

// No snowman grows out of the snow cleared this way.
void GameController::ClearAllSnow() {
    SnowmanSpawner* snowmen = context.snowmen;
    if (snowmen) {
        // Raised only around the clearing, so later snow can grow snowmen again.
        snowmen->disabledThroughDebug = true;
    }
    if (context.snowField) {
        context.snowField->DestroyAllGrass();
    }
    if (snowmen) {
        snowmen->disabledThroughDebug = false;
    }
}

void GameController::SkipStage(bool fast) {
    auto* animator = fast ? engine::Scenes().FindFirstObjectOfType<StageAnimator>() : nullptr;
    if (animator) {
        // Set before the snow goes, so that a transition started by the clearing already finds it.
        animator->skipAnimations = true;
    }
    ClearAllSnow();
}

void GameController::Update() {
    using engine::Input;
    using engine::KeyCode;
    // D wins when both keys go down in the same frame, so the stage is skipped once.
    if (Input::GetKeyDown(KeyCode::D)) {
        SkipStage(true);
    } else if (Input::GetKeyDown(KeyCode::E)) {
        SkipStage(false);
    }
    if (Input::GetKeyDown(KeyCode::W)) {
        Car* car = context.CurrentCar();
        // The level fails only for a car not yet dead; marking it dead below keeps a second press
        // from failing the level again.
        if (car && !car->dead && levelController) {
            levelController->OnLevelFailed();
        }
        if (car) {
            car->dead = true;
        }
    }
    ReadPickupKeys();
}

void GameController::ReadPickupKeys() {
    using engine::Input;
    using engine::KeyCode;
    constexpr std::int32_t BIG_BURST = 250;
    constexpr std::int32_t SMALL_BURST = 25;
    constexpr std::int32_t BURST_VISUAL_COINS = 100;
    // Inside this block `coins` is the spawner and hides the balance of the same name.
    if (CoinSpawner* coins = context.coins) {
        if (Input::GetKeyDown(KeyCode::N)) {
            coins->SpawnCoinNearCar();
        }
        if (Input::GetKeyDown(KeyCode::B)) {
            coins->SpawnUICoins(BIG_BURST, BURST_VISUAL_COINS);
        }
        if (Input::GetKeyDown(KeyCode::V)) {
            coins->SpawnUICoins(SMALL_BURST, BURST_VISUAL_COINS);
        }
    }
    if (SnowmanSpawner* snowmen = context.snowmen; snowmen && Input::GetKeyDown(KeyCode::M)) {
        snowmen->SpawnNearCar();
    }
}
