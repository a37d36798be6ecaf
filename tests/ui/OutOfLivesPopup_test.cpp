/*
 * These tests follow the popup that locks a challenge once its lives are gone. Open stores the
 * empty lives and the moment they ran out, moves the device clock on and enters the popup, whose
 * timer shows what is left of the lock. The popup ends in the main menu when the lock runs out or
 * on the back key, and in gameplay after a watched video.
 */
#include <gtest/gtest.h>

#include "HudRig.h"
#include "persistence/PersistentData.h"
#include "platform/input/Input.h"
#include "ui/OutOfLivesPopup.h"
#include "ui/UIElementFill.h"
#include "ui/UITextTimer.h"

namespace {

class OutOfLivesPopupTest : public HudRig {
protected:
    // The lives ran out `ago` seconds before the popup opens.
    void Open(int ago) {
        PersistentData::SaveSpecialLevelLives(0);
        PersistentData::SaveSpecialLevelNumber(1);
        PersistentData::SaveSpecialLevelDiestamp();
        // The stamp is saved before the clock moves, so the popup finds `ago` seconds already used
        // up. Shifting first would move the stamp as well and leave the whole lock.
        engine::Clock::ShiftDevice(ago);
        Build(5);
        director->EnterOutOfLivesPopup(false);
        Frames(1);
    }
    OutOfLivesPopup& Popup() { return *director->outOfLivesPopup; }
    std::string Clock() { return TextOf(Popup().timer->label); }
};

TEST_F(OutOfLivesPopupTest, ShowsTheEmptyLivesAndTheLockLeftAndClosesWhenItRunsOut) {
    SetRemote({{"special_level_die_timer", 75}, {"special_level_lives", 4}});
    Open(5);
    EXPECT_EQ(TextOf(Popup().ChallengeLabel), "挑战 2");
    EXPECT_EQ(Popup().lives->elements.size(), 4u);
    EXPECT_EQ(Popup().lives->progress, 0);
    EXPECT_EQ(TextOf(Popup().livesText), "+4");
    EXPECT_FALSE(Popup().watchAdButton->activeSelf()) << "no video to revive with";
    // A lock of 75 seconds less the 5 already gone leaves 70, shown as 01:10. The waits below stop
    // at 69.5 and 70.1 seconds, on either side of the end.
    EXPECT_EQ(Clock(), "01:10");
    Seconds(69.5f);
    EXPECT_EQ(ScreenShown(), "outOfLivesPopup");
    Seconds(0.6f);
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(OutOfLivesPopupTest, AWatchedReviveRefillsTheLivesAndPlaysTheChallenge) {
    SetRemote({{"special_level_lives", 3}});
    // The answer is set before the popup opens, as the test above finds the button off without
    // one.
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Skipped);
    Open(1);
    ASSERT_TRUE(Popup().watchAdButton->activeSelf());
    Popup().OnRevive();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 0);
    EXPECT_EQ(ScreenShown(), "outOfLivesPopup");
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Popup().OnRevive();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 3);
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
}

// Left for the challenge just before the lock ran out, the player is not pulled back to the menu.
TEST_F(OutOfLivesPopupTest, ATimerThatRunsOutDuringTheFadeAfterARevivePullsNobodyBack) {
    SetRemote({{"special_level_die_timer", 20}});
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Open(0);
    // Only 0.2 seconds of the 20 remain when the fade starts, so the timer runs out while the
    // popup is leaving.
    Seconds(19.8f);
    director->EnterGameplay(true);
    Seconds(1.0f);
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
}

TEST_F(OutOfLivesPopupTest, TheBackKeyClosesIt) {
    Open(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

}  // namespace
