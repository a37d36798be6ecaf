/*
 * Plays the challenge cycle in the running game: winning levels until a challenge is ready, losing
 * its lives, waiting out the lock and collecting the reward. The tests seed the preference store
 * through Start, drive the game by clicks and keys, and compare the screen with the stored
 * counters. Lives, counter and lock stamp are kept under separate keys, so a step is usually
 * checked in both places. Time for the lock comes from the device clock, which the tests move
 * forward by command.
 */
#include <gtest/gtest.h>

#include "PlayThrough.h"

namespace {

constexpr const char* CHALLENGE_BUTTON = "MainMenu/SpecialLevelButton/Face";
constexpr const char* START = "ChallengeStartPopup/Card/StartButton";

// Challenges with the default goal 5, lives 3 and lock of 20 s; no videos unless a test says so.
class ChallengesInGame : public PlayThrough {
protected:
    // A failed ASSERT leaves just this helper, not the calling test, which then goes on from
    // whatever screen is up.
    void NextFromWin() {
        ASSERT_TRUE(ClickWhenReady("NextButtonGroup/NextButton"));
        Seconds(1.0);
    }
    // Needs the main menu up and a challenge that is ready with lives left; while the lock lasts,
    // the same button opens outOfLivesPopup and the screen check fails.
    void EnterChallenge() {
        ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
        ASSERT_EQ(Screen(), "challengeStartPopup");
        ASSERT_TRUE(ClickWhenReady(START));
        ASSERT_EQ(Screen(), "gameplayMenu");
    }
    // The car is destroyed; with no video for a continue the attempt ends on the game-over screen.
    void LoseAttempt() {
        Press("W");
        // Looks every 0.1 s for at most 6 s of game time, since the game-over screen comes some
        // time after the car is lost.
        for (int i = 0; i < 60 && Screen() != "gameOverMenu"; ++i) {
            Seconds(0.1);
        }
        ASSERT_EQ(Screen(), "gameOverMenu");
    }
};

TEST_F(ChallengesInGame, FiveCompletedLevelsMakeTheChallengeReadyAndTheMenuAnnouncesItOnce) {
    Start({{"LEVEL_NUMBER", 3}});
    for (int level = 1; level <= 5; ++level) {
        ASSERT_TRUE(ClearLevel()) << level;
        EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_COUNTER"), level);
        // The flag to announce the challenge goes up with the fifth win and not before: 0, 0, 0,
        // 0, 1.
        EXPECT_EQ(Stored("DATA_SPECIAL_SHOW"), level == 5 ? 1 : 0) << level;
        NextFromWin();
    }
    EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_LIVES"), 3);
    EXPECT_EQ(Screen(), "challengeBeginPopup");
    EXPECT_TRUE(HasLabel("CHALLENGE 1"));
    EXPECT_EQ(Stored("DATA_SPECIAL_SHOW", -1), 0);
    ASSERT_TRUE(ClickWhenReady("ChallengeBeginPopup/Card/Close"));
    Seconds(1.0);
    EXPECT_EQ(Screen(), "mainMenu");

    // Leaves the main menu for the settings and comes back with Escape, which gives the popup a
    // second chance to appear.
    ASSERT_TRUE(ClickWhenReady("MainMenu/Settings"));
    game->Send({{"cmd", "key"}, {"key", "Escape"}, {"state", "down"}});
    game->Frames(1);
    game->Send({{"cmd", "key"}, {"key", "Escape"}, {"state", "up"}});
    Seconds(1.0);
    EXPECT_EQ(Screen(), "mainMenu") << "announced once";
}

TEST_F(ChallengesInGame, ThreeLostAttemptsLockTheChallengeUntilTheLockRunsOut) {
    Start({{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_STAGE_COUNTER", 5}, {"DATA_SPECIAL_STAGE_LIVES", 3}});
    EnterChallenge();
    // The lives go 2, 1, 0. The first two losses are followed by a retry, the third stays on the
    // game-over screen for the give-up button below.
    for (int lives = 2; lives >= 0; --lives) {
        LoseAttempt();
        EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_LIVES"), lives);
        if (lives > 0) {
            ASSERT_TRUE(ClickWhenReady("GameOverMenu/SpecialView/TryAgainButton"));
            Seconds(1.0);
        }
    }
    // A step of 0 leaves the clock alone and is used to read the device time from the answer.
    const int now = game->Send({{"cmd", "clock"}, {"device", 0}})["device"];
    EXPECT_NEAR(Stored("DATA_SPECIAL_LEVEL_DIESTAMP"), now, 2) << "the moment the lives ran out, on the device clock";
    ASSERT_TRUE(ClickWhenReady("GameOverMenu/SpecialView/GiveUpButton"));
    Seconds(1.0);
    EXPECT_EQ(Screen(), "mainMenu");
    EXPECT_FALSE(State()["level"]["special"].get<bool>());

    // Clock steps add up: 10 s into the 20 s lock the button still leads to the out-of-lives
    // popup, and the next 10 s end the lock and bring back 3 lives.
    game->Send({{"cmd", "clock"}, {"device", 10}});
    ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
    EXPECT_EQ(Screen(), "outOfLivesPopup");
    ASSERT_TRUE(ClickWhenReady("OutOfLivesPopup/Card/Close"));
    Seconds(1.0);

    game->Send({{"cmd", "clock"}, {"device", 10}});
    ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
    EXPECT_EQ(Screen(), "challengeStartPopup");
    EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_LIVES"), 3);
    EXPECT_TRUE(State()["level"]["special"].get<bool>());
}

TEST_F(ChallengesInGame, TheLockRunsOutAfterTheDeviceClockPassesTheYear2038) {
    // Larger than 2,147,483,647, the top of a signed 32-bit integer, so the times here need 64
    // bits all the way.
    constexpr std::int64_t k2040 = 2'208'988'800;
    // With one life stored, a single lost attempt starts the lock.
    Start({{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_STAGE_COUNTER", 5}, {"DATA_SPECIAL_STAGE_LIVES", 1}});
    EnterChallenge();
    LoseAttempt();
    ASSERT_TRUE(ClickWhenReady("GameOverMenu/SpecialView/GiveUpButton"));
    Seconds(1.0);
    // Locked today, the clock then moves to 2040.
    const std::int64_t now = game->Send({{"cmd", "clock"}, {"device", 0}})["device"];
    game->Send({{"cmd", "clock"}, {"device", k2040 - now}});
    ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
    ASSERT_EQ(Screen(), "challengeStartPopup") << "the lock taken before 2038 has run out";

    // Locked in 2040: the stamp is stored whole and the lock lasts its 20 s.
    ASSERT_TRUE(ClickWhenReady(START));
    // The expired lock has refilled the lives to 3, so three losses are needed to lock again.
    for (int lives = 2; lives >= 0; --lives) {
        LoseAttempt();
        if (lives > 0) {
            ASSERT_TRUE(ClickWhenReady("GameOverMenu/SpecialView/TryAgainButton"));
            Seconds(1.0);
        }
    }
    EXPECT_GE(Stored("DATA_SPECIAL_LEVEL_DIESTAMP"), k2040);
    ASSERT_TRUE(ClickWhenReady("GameOverMenu/SpecialView/GiveUpButton"));
    Seconds(1.0);
    ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
    EXPECT_EQ(Screen(), "outOfLivesPopup");
    ASSERT_TRUE(ClickWhenReady("OutOfLivesPopup/Card/Close"));
    Seconds(1.0);
    game->Send({{"cmd", "clock"}, {"device", 20}});
    ASSERT_TRUE(ClickWhenReady(CHALLENGE_BUTTON));
    EXPECT_EQ(Screen(), "challengeStartPopup");
}

TEST_F(ChallengesInGame, CompletingTheFirstChallengePaysItsCoinsInABurstAndSetsUpTheNext) {
    Start({{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_STAGE_COUNTER", 5}, {"DATA_SPECIAL_STAGE_LIVES", 3}});
    EnterChallenge();
    // Read after entering, so that the later difference is what the win paid.
    const int coins = State()["coins"];
    ASSERT_TRUE(ClearLevel());
    EXPECT_TRUE(State()["level"]["special"].get<bool>());
    Seconds(1.0);
    // Counted after 1 s, while coins are still in the air; the balance is compared 4 s later, when
    // they have landed.
    const int flying = static_cast<int>(State()["pickups"]["coins"].size());
    EXPECT_GT(flying, 0) << "the reward flies in as coins";
    EXPECT_LE(flying, 100);
    Seconds(4.0);
    EXPECT_EQ(State()["coins"].get<int>(), coins + 250);
    EXPECT_TRUE(HasLabel("CHALLENGE 1\nCOMPLETED!"));
    EXPECT_TRUE(HasLabel("+250"));
    // The next challenge gets 5 lives where this one had 3, and the level counter starts again
    // from 0. The stored number counts from 0, so 1 means the second challenge.
    EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_LIVES"), 5);
    EXPECT_EQ(Stored("DATA_SPECIAL_STAGE_COUNTER", -1), 0);
    EXPECT_EQ(Stored("DATA_SPECIAL_LEVEL_NUMBER"), 1);
    ASSERT_TRUE(ClickWhenReady("SpecialView/SpecialNextButton"));
    Seconds(1.0);
    EXPECT_EQ(Screen(), "mainMenu");
    EXPECT_FALSE(State()["level"]["special"].get<bool>());
}

}  // namespace
