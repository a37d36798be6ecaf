/*
 * Checks how coins, continues and challenge lives change, and which screen follows a failed level.
 * The fixture adds a small catalogue of levels and a disabled tutorial to the level rig. A test
 * sets the remote configuration and whether a rewarded video is available, starts a level, then
 * fails it or respawns, and reads the outcome from the game controller, the stored data and the
 * screen last shown. Since some outcomes come after a delay, tests let time pass in steps and look
 * before and after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/AdPlacement.h"
#include "levels/LevelRig.h"
#include "levels/TutorialController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"

namespace {

class GameControllerTest : public LevelRig {
protected:
    void SetUp() override {
        LevelRig::SetUp();
        MakeCatalogue();
        // The position in the list is the level index the tests pass to Start. Level 1 has the
        // stages 1 and 100, so clearing its first stage must lead to ID 100.
        data->PremadeLevels = {{.stageIds = {300, 301}}, {.stageIds = {1, 100}}, {.stageIds = {2, 101}}};
        data->SpecialPremadeLevels = {{.stageIds = {3000}}};
        auto& tutorialObject = scene().CreateObject("TutorialController");
        tutorial = &tutorialObject.AddComponent<TutorialController>();
        tutorial->SetEnabled(false);  // its tiers are set by the tests
        tutorial->tutorialTier1 = false;
        StaticHelper::Wire(scene());
    }
    // Starts a level by its index. A stage index is only written into the started level
    // afterwards; no stage is loaded for it, which is enough for rules that look at the number
    // alone.
    void Start(int index, int stageIndex = 0) {
        controller->level = index;
        controller->StartLevel();
        level().stageNumber = stageIndex;
    }
    void Videos(bool available) {
        Ads().SetRewardedAnswer(available ? engine::RewardedAnswer::Watched : engine::RewardedAnswer::Unavailable);
    }

    TutorialController* tutorial = nullptr;
};

TEST_F(GameControllerTest, CoinsAreMultipliedStoredAndAnnouncedUnmultiplied) {
    // The announced amounts are the raw ones: the second 10 adds 10 * 3 = 30 to the balance,
    // giving 40, yet is announced as 10. The refused removal of 41 announces nothing, and the paid
    // one arrives as -40.
    std::vector<int> announced;
    game->OnCoinsChanged.Subscribe([&](int amount) { announced.push_back(amount); });
    game->AddCoins(10);
    EXPECT_EQ(game->coins, 10);
    LogCapture log;
    game->OnCoinMultiplierIncrease();
    game->OnCoinMultiplierIncrease();
    ASSERT_EQ(PersistentData::LoadCoinMultiplier(), 3);
    // No time passes between the two increases, so the time before and the time left are both the
    // full active time: a further increase raises the multiplier but does not add its time on top.
    const int activeTime = VessaConfigAccess::GetCoinMultiplierActiveTime();
    EXPECT_TRUE(log.Contains("[TimeBefore: " + std::to_string(activeTime) + ", Multiplier: 3, TimeLeft: " +
                             std::to_string(activeTime) + "]"));
    game->AddCoins(10);
    EXPECT_EQ(game->coins, 40);
    EXPECT_FALSE(game->HaveEnoughCoins(41));
    game->RemoveCoins(41);
    EXPECT_EQ(game->coins, 40) << "a short balance pays nothing";
    EXPECT_TRUE(game->HaveEnoughCoins(40));
    game->RemoveCoins(40);
    EXPECT_EQ(game->coins, 0);
    EXPECT_EQ(PersistentData::LoadCurrency(), 0);
    EXPECT_EQ(announced, (std::vector<int>{10, 10, -40}));
}

TEST_F(GameControllerTest, TheBalanceAndTheContinuesAreReadAtCreation) {
    PersistentData::SaveCurrency(77);
    SetRemote({{"continue_count", 5}});
    // The rig's own controller existed before these values were set, so a second one is created to
    // read them; the step lets it start up.
    auto& other = scene().CreateObject("Another").AddComponent<GameController>();
    Steps(1);
    EXPECT_EQ(other.coins, 77);
    EXPECT_EQ(other.maxContinuesAvailable, 5);
    EXPECT_EQ(other.continuesAvailable, 5);
}

TEST_F(GameControllerTest, TheDeathDecision) {
    // One row per reason to offer or refuse a continue. Level and stage are counted from zero, the
    // configured minimums from one: with a stage minimum of 2, index 0 is refused and index 1 is
    // allowed.
    struct Case {
        const char* what;
        int level;
        int stage;
        int continuesLeft;
        bool video;
        nlohmann::json remote;
        std::string screen;  // after 1.5 s
    };
    const std::vector<Case> cases = {
        {"first level, no tutorial", 0, 0, 2, true, {}, "gameOverMenu"},
        {"second level, video", 1, 0, 2, true, {}, "continueMenu"},
        {"second level, second continue", 1, 0, 1, true, {}, "continueMenu"},
        {"continues spent", 1, 0, 0, true, {}, "gameOverMenu"},
        {"no video", 1, 0, 2, false, {}, "gameOverMenu"},
        {"stage minimum", 1, 0, 2, true, {{"min_stage_for_continue", 2}}, "gameOverMenu"},
        {"stage minimum met", 1, 1, 2, true, {{"min_stage_for_continue", 2}}, "continueMenu"},
        {"level minimum", 2, 0, 2, true, {{"min_level_for_continue", 4}}, "gameOverMenu"},
    };
    for (const Case& c : cases) {
        // A row's empty braces make a null value, which is turned into an empty object so that
        // SetRemote gets an object in every row.
        SetRemote(c.remote.is_null() ? nlohmann::json::object() : c.remote);
        Videos(c.video);
        Start(c.level, c.stage);
        game->continuesAvailable = c.continuesLeft;
        // Without this, the screen left by the row before could pass for this row's result.
        told.screen.clear();  // in play
        const int losses = PersistentData::LoadLossesThisStage();
        controller->OnLevelFailed();
        const bool continues = c.screen == "continueMenu";
        // Game over must show at once, while the continue screen must not be there yet; 1.6 s
        // later its wait of 1.5 s is over.
        EXPECT_EQ(Screen(), continues ? "" : "gameOverMenu") << c.what << ": the continue screen waits";
        Seconds(1.6f);
        EXPECT_EQ(Screen(), c.screen) << c.what;
        EXPECT_EQ(PersistentData::LoadLossesThisStage(), losses + 1) << c.what;
        controller->UnloadCurrentLevel();
        // Lowers both minimums again, so that a row's 2 or 4 does not decide the rows after it.
        SetRemote({{"min_stage_for_continue", 1}, {"min_level_for_continue", 2}});
    }
}

TEST_F(GameControllerTest, TheFirstContinueOfALevelHasItsOwnVideo) {
    EXPECT_STREQ(game->ContinuePlacement(), AdPlacement::AD_VIDEO_CONTINUE_GAME);
    Start(1);
    // A respawn spends one of the two continues, and the placement changes with it, so the second
    // continue of a level is counted under its own name.
    game->Respawn();
    EXPECT_EQ(game->continuesAvailable, 1);
    EXPECT_STREQ(game->ContinuePlacement(), AdPlacement::AD_VIDEO_CONTINUE_GAME_TWO);
    game->NextLevel();
    EXPECT_EQ(game->continuesAvailable, 2) << "a new level restores the continues";
}

TEST_F(GameControllerTest, NoContinueIsOfferedWithAContinueCountOfZero) {
    SetRemote({{"continue_count", 0}});
    // The question goes to this controller because it was created with the count of zero; the
    // rig's own one was created before.
    auto& fresh = scene().CreateObject("Fresh").AddComponent<GameController>();
    Steps(1);
    Start(3);
    EXPECT_FALSE(fresh.ContinueAllowed());
    controller->UnloadCurrentLevel();
    controller->StartSpecialLevel(0);
    EXPECT_FALSE(fresh.ContinueAllowed());
}

TEST_F(GameControllerTest, ACrashInTheFirstTutorialTierBringsTheCarBackUncounted) {
    tutorial->tutorialTier1 = true;
    Videos(true);
    Start(0);
    // Kept to tell the old car from the new one. After the respawn it is only compared, not
    // followed, so it does not matter whether the old car still exists.
    Car* crashed = player->currentCar;
    crashed->dead = true;
    const std::string screen = Screen();
    controller->OnLevelFailed();
    // The two waits enclose the delay of 0.95 s: at 0.9 s the old car must still be current, at
    // 1.0 s a new one.
    Seconds(0.9f);
    EXPECT_EQ(player->currentCar, crashed);
    Seconds(0.1f);
    EXPECT_NE(player->currentCar, crashed) << "a new car at the spawn point after 0.95 s";
    EXPECT_FALSE(player->currentCar->dead);
    EXPECT_EQ(PersistentData::LoadLossesThisStage(), 0);
    EXPECT_EQ(Screen(), screen) << "no continue or game-over screen";
    EXPECT_EQ(game->continuesAvailable, 2);
}

TEST_F(GameControllerTest, ChallengeDeathsSpendNoContinueAndLivesRunOutWithAStamp) {
    Videos(true);
    controller->StartSpecialLevel(0);
    ASSERT_TRUE(game->ContinueAllowed());
    game->Respawn();
    EXPECT_EQ(game->continuesAvailable, 2) << "challenge continues are free";

    Videos(false);
    PersistentData::SaveSpecialLevelLives(2);
    controller->OnLevelFailed();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 1);
    EXPECT_EQ(PersistentData::LoadSpecialLevelDiestamp(), 0);
    EXPECT_EQ(Screen(), "gameOverMenu");
    // Moves the clock between the two deaths, so the stamp shows which one set it: the death that
    // takes the last life, at kStart + 30, while the one before left the stamp at 0.
    engine::Clock::ShiftDevice(30);
    controller->OnLevelFailed();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 0);
    EXPECT_EQ(PersistentData::LoadSpecialLevelDiestamp(), kStart + 30);

    SetRemote({{"special_level_continue_enabled", 0}});
    EXPECT_FALSE(game->ContinueAllowed());
}

TEST_F(GameControllerTest, DevelopmentKeysClearTheStageSkipTheTransitionAndFailTheLevel) {
    auto& animator = scene().CreateObject("StageAnimator").AddComponent<StageAnimator>();
    Start(1);
    // Presses and releases with a step after each, so that the release is seen and the next press
    // of the same key counts as a new one.
    const auto press = [this](engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Steps(1);
        engine::Input::QueueKey(key, false);
        Steps(1);
    };
    press(engine::KeyCode::D);
    EXPECT_EQ(stage().ID, 100) << "cleared and moved on at once";
    // The skip holds for this one transition; a flag left on would also skip the animations of
    // later stages.
    EXPECT_FALSE(animator.skipAnimations);
    press(engine::KeyCode::W);
    EXPECT_TRUE(car().dead);
    EXPECT_EQ(Ads().StateJson()["reports"].back()["kind"], "stage_failed");
    // The count is taken after the first failure, so the second press must add no report.
    const auto reports = Ads().StateJson()["reports"].size();
    press(engine::KeyCode::W);
    EXPECT_EQ(Ads().StateJson()["reports"].size(), reports) << "a destroyed car fails once";
}

}  // namespace
