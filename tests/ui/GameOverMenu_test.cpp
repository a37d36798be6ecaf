/*
 * Follows the game over screen from entry to the way out, in its plain view and in the challenge
 * view with its row of lives. A test starts a level, sets remote values, stored lives or the
 * video's answer, and then enters through the director, which is what brings the screen up. Time
 * is moved on in small steps to catch the moments at which buttons unlock, a restart fires or a
 * life disappears. The outcome is read from the director's current screen, the stored lives and
 * the list of adverts shown, so settings have to be in place before the entry or button press that
 * uses them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "HudRig.h"
#include "persistence/PersistentData.h"
#include "ui/GameOverMenu.h"
#include "ui/UIButton.h"
#include "ui/UIElementFill.h"

namespace {

class GameOverMenuTest : public HudRig {
protected:
    void Start(int level, bool special = false) {
        PlayLevel(level, 2, special);
        Build(level);
    }
    GameOverMenu& Over() { return *director->gameOverMenu; }
    // The list of shown adverts grows over a test, so callers compare the count before and after
    // an action rather than its absolute value.
    int Interstitials() {
        const auto shown = Ads().StateJson()["shown"];
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const auto& s) {
            return s["kind"] == "interstitial" && s["placement"] == "ad_interstitial_game_over";
        }));
    }
    // Counts the places in the row that still hold a life. A lost one is named NoLife, and the
    // fading life lies below it as a child, so it is not counted here.
    int Filled() const {
        const auto& row = director->gameOverMenu->filledLives->elements;
        return static_cast<int>(std::count_if(row.begin(), row.end(), [](auto* e) { return e->name() == "Life"; }));
    }
};

TEST_F(GameOverMenuTest, OnlyTheDelayedShowBringsTheScreen) {
    Start(3);
    // The menu's own Show leaves it hidden; it takes the director's entry to make it visible.
    Over().Show(false);
    EXPECT_FALSE(Over().IsVisible());
    director->EnterGameOver(false, false);
    EXPECT_TRUE(Over().IsVisible());
    EXPECT_TRUE(Over().RestartButton->IsUsable());
    EXPECT_EQ(Alpha(Over().homeButton), 1.0f);
    EXPECT_TRUE(Over().homeButton->blocksRaycasts());
}

TEST_F(GameOverMenuTest, AfterADeathRestartAndHomeWaitAMomentSoATapMeantForTheCarDoesNotRestart) {
    Start(3);
    director->EnterGameOver(true, true);
    // The checks fall at 0.7, 0.8 and 1.4 seconds after entry. Input opens between the first two,
    // and the fade of the hint and the home button has finished by the third, so the buttons work
    // before they are fully opaque.
    Seconds(0.7f);
    EXPECT_FALSE(Over().RestartButton->interactable);
    EXPECT_EQ(Alpha(Over().tapToRestart), 0.0f);
    EXPECT_FALSE(Over().homeButton->blocksRaycasts());
    Seconds(0.1f);
    EXPECT_TRUE(Over().RestartButton->interactable);
    EXPECT_TRUE(Over().homeButton->blocksRaycasts());
    Seconds(0.6f);
    EXPECT_EQ(Alpha(Over().tapToRestart), 1.0f);
    EXPECT_EQ(Alpha(Over().homeButton), 1.0f);
}

TEST_F(GameOverMenuTest, AutoRestartRestartsWithoutInputInBothViews) {
    struct Case {
        bool delayed;
        float notYet;
        float by;
    } cases[] = {{true, 1.2f, 1.3f}, {false, 0.0f, 0.0f}};
    SetRemote({{"auto_restart", 1}});
    Start(3);
    for (const Case& c : cases) {
        // Going back to the main menu makes each case a fresh entry. The delayed one still stands
        // at 1.2 seconds and has restarted by 1.3, while the other has restarted without any time
        // passing.
        director->EnterMainMenu(false);
        director->EnterGameOver(false, c.delayed);
        Seconds(c.notYet);
        if (c.delayed) {
            EXPECT_EQ(ScreenShown(), "gameOverMenu");
        }
        Seconds(c.by - c.notYet);
        EXPECT_EQ(ScreenShown(), "gameplayMenu") << c.delayed;
    }
}

TEST_F(GameOverMenuTest, LeavingTheScreenCancelsTheWaitingRestart) {
    SetRemote({{"auto_restart", 1}});
    Start(3);
    director->EnterGameOver(true, true);
    // Half a second is well before the restart, which comes between 1.2 and 1.3 seconds after a
    // delayed entry. The two seconds after leaving run past that moment, so a restart still
    // waiting would show.
    Seconds(0.5f);
    director->EnterMainMenu(false);
    Seconds(2.0f);
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(GameOverMenuTest, AnInterstitialFollowsARestartOrHomeFromTheThresholdLevelOn) {
    struct Case {
        int level;
        int adverts;
    } cases[] = {{1, 0}, {2, 1}};
    SetRemote({{"interstitial_enabled_from_level", 3}});
    Start(1);
    // The level index counts from 0 and the threshold from 1. Index 1 is level 2 and brings no
    // advert; index 2 is level 3 and brings one. Restart and home each ask once, hence the factor
    // of two.
    for (const Case& c : cases) {
        levels->level = c.level;
        const int before = Interstitials();
        director->EnterGameOver(false, false);
        Over().OnRestartButton();
        EXPECT_EQ(ScreenShown(), "gameplayMenu");
        director->EnterGameOver(false, false);
        Over().OnHomeButton();
        EXPECT_EQ(ScreenShown(), "mainMenu");
        EXPECT_EQ(Interstitials() - before, 2 * c.adverts) << c.level;
    }
}

// The death already took the life; the row shows the lives before it and the lost one goes.
TEST_F(GameOverMenuTest, TheChallengeViewLetsTheLostLifeGoAndOffersWhatIsLeft) {
    struct Case {
        int livesLeft;
        engine::RewardedAnswer video;
        bool tryAgain;
        bool watchAd;
    } cases[] = {
        {0, engine::RewardedAnswer::Watched, false, true},
        {0, engine::RewardedAnswer::Unavailable, false, false},
        {3, engine::RewardedAnswer::Watched, true, false},
    };
    SetRemote({{"special_level_lives", 4}});
    Start(3, true);
    // With no life left, the video is the way to go on, and nothing is offered if none is
    // available. With 3 left, trying again takes its place even though a video could be watched.
    for (const Case& c : cases) {
        PersistentData::SaveSpecialLevelLives(c.livesLeft);
        Ads().SetRewardedAnswer(c.video);
        director->EnterGameOver(false, false);
        EXPECT_TRUE(Over().SpecialView->activeSelf());
        EXPECT_FALSE(Over().SimpleView->activeSelf());
        EXPECT_EQ(Over().filledLives->elements.size(), 4u);
        EXPECT_EQ(Filled(), c.livesLeft);
        EXPECT_EQ(TextOf(Over().LivesText), "+4");
        EXPECT_EQ(Over().TryAgainButton->activeSelf(), c.tryAgain) << c.livesLeft;
        EXPECT_EQ(Over().WatchAdButton->activeSelf(), c.watchAd) << c.livesLeft;

        // The life just lost sat directly after those left: with 3 left it is index 3, the fourth
        // of four places, and with 0 left it is the first.
        engine::GameObject* place = Over().filledLives->elements.at(static_cast<std::size_t>(c.livesLeft));
        EXPECT_EQ(place->name(), "NoLife");
        engine::Transform* lost = place->transform().Find("Life");
        ASSERT_NE(lost, nullptr) << "the lost life lies on its now empty place";
        engine::GameObject* life = &lost->gameObject();
        Seconds(0.5f);
        EXPECT_TRUE(life->activeSelf());
        EXPECT_GT(life->transform().localScale().x, 1.0f) << "it swells";
        Seconds(0.8f);
        // Looked up again from its place instead of through the earlier pointer, because the
        // life's object may no longer exist.
        EXPECT_EQ(place->transform().Find("Life"), nullptr) << "and shrinks away";
    }
}

TEST_F(GameOverMenuTest, ARevivePaysOnlyForAVideoWatchedToTheEnd) {
    SetRemote({{"special_level_lives", 3}});
    PersistentData::SaveSpecialLevelLives(0);
    Start(3, true);
    director->EnterGameOver(false, false);
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Skipped);
    Over().OnSpecialReviveButton();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 0);
    EXPECT_EQ(ScreenShown(), "gameOverMenu");
    // The skipped video left the screen open, so the same button can be pressed again without a
    // new entry. A full view restores the configured 3 lives, not a single one.
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Over().OnSpecialReviveButton();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 3);
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
}

}  // namespace
