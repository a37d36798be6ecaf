/*
 * Writes a counter, lives and a moment of death into the preferences and checks which state the
 * special challenge derives from them. The counter is judged first against the goal, then the
 * lives, then the lock measured on the device clock. Reading the state changes nothing, while
 * Press may refill the lives. The cases share one store, so each overwrites all three values
 * before it asks.
 */
#include <gtest/gtest.h>

#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Clock.h"
#include "progression/SpecialLevelState.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace {

using Status = SpecialLevelState::Status;
using Entry = SpecialLevelState::Entry;

// The stored challenge with the default goal 5, lives 3 and lock of 20 s.
class SpecialLevelStateTest : public GameDataTest {
protected:
    // `diedAgo` < 0: the lives never ran out (no moment stored).
    void Store(int counter, int lives, int diedAgo) {
        // The moment is stored as device time, diedAgo seconds before the test clock's start; 0
        // stands for no moment.
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_COUNTER, counter);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_LIVES, lives);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_DIESTAMP,
                               diedAgo < 0 ? 0 : static_cast<int>(kStart - diedAgo));
    }
};

// With lives at 0 the lock holds at 19 seconds and is over at exactly 20. Without a stored moment
// even -2 lives don't lock. In the last case the counter is 0, so the answer is NotReady although
// the lock still runs and lives are unavailable.
TEST_F(SpecialLevelStateTest, TheStateFollowsCounterLivesAndTheLockOnTheDeviceClock) {
    struct Case {
        int counter, lives, diedAgo;
        Status status;
        bool livesAvailable;
    } cases[] = {
        {4, 3, -1, Status::NotReady, true},  {5, 3, -1, Status::Ready, true},  {7, 1, 5, Status::Ready, true},
        {5, 0, 10, Status::Locked, false},   {5, 0, 19, Status::Locked, false}, {5, 0, 20, Status::Ready, true},
        {5, 0, 25, Status::Ready, true},     {5, -2, -1, Status::Ready, true},  {0, 0, 3, Status::NotReady, false},
    };
    for (const Case& c : cases) {
        Store(c.counter, c.lives, c.diedAgo);
        EXPECT_EQ(SpecialLevelState::Current(), c.status) << c.counter << " " << c.lives << " " << c.diedAgo;
        EXPECT_EQ(SpecialLevelState::LivesAvailable(), c.livesAvailable) << c.counter << " " << c.lives << " " << c.diedAgo;
    }
    // Ten of the 20 seconds are gone. Setting the clock back by 30 makes the elapsed time -20, and
    // 20 minus -20 leaves 40.
    Store(5, 0, 10);
    EXPECT_EQ(SpecialLevelState::LockSecondsLeft(), 10);
    engine::Clock::ShiftDevice(-30);  // a clock set back makes the wait longer
    EXPECT_EQ(SpecialLevelState::LockSecondsLeft(), 40);
}

// A counter of 2 meets the first goal of 2. Once the level number is 1 the regular goal 4 applies,
// and the same counter falls short.
TEST_F(SpecialLevelStateTest, TheFirstChallengeHasItsOwnGoal) {
    SetRemote({{"special_level_goal_first", 2}, {"special_level_goal", 4}});
    Store(2, 3, -1);
    EXPECT_EQ(SpecialLevelState::Current(), Status::Ready);
    engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_NUMBER, 1);
    EXPECT_EQ(SpecialLevelState::Goal(), 4);
    EXPECT_EQ(SpecialLevelState::Current(), Status::NotReady);
}

// The logged flags say whether the goal is reached, whether lives are left and whether lives are
// available. A refill needs the first and third while the second is false: the fourth case goes
// from 0 to the configured 4, but the fifth stays at 0 because its goal is not reached.
TEST_F(SpecialLevelStateTest, APressRefillsTheLivesOnlyOnceTheLockHasRunOut) {
    SetRemote({{"special_level_lives", 4}});
    struct Case {
        int counter, lives, diedAgo;
        Entry entry;
        int livesAfter;
        const char* log;
    } cases[] = {
        {3, 3, -1, Entry::GoalPopup, 3, "[ false, true, true ]"},
        {5, 2, -1, Entry::Start, 2, "[ true, true, true ]"},
        {5, 0, 10, Entry::OutOfLives, 0, "[ true, false, false ]"},
        {5, 0, 20, Entry::Start, 4, "[ true, false, true ]"},
        {2, 0, 30, Entry::GoalPopup, 0, "[ false, false, true ]"},
    };
    for (const Case& c : cases) {
        Store(c.counter, c.lives, c.diedAgo);
        // A new capture for each case keeps an earlier line from satisfying the check.
        LogCapture log;
        EXPECT_EQ(SpecialLevelState::Press(), c.entry) << c.log;
        EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), c.livesAfter) << c.log;
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
    }
}

// The third case is the difference from Press: its lock ended long ago, but the lives are still 0
// and nothing refills them here.
TEST_F(SpecialLevelStateTest, TheWinScreenEntersOnlyAReadyChallengeWithLivesLeft) {
    struct Case {
        int counter, lives, diedAgo;
        bool enters;
    } cases[] = {{5, 3, -1, true}, {4, 3, -1, false}, {5, 0, 100, false}, {6, 1, -1, true}};
    for (const Case& c : cases) {
        Store(c.counter, c.lives, c.diedAgo);
        EXPECT_EQ(SpecialLevelState::CanEnterFromWin(), c.enters) << c.counter << " " << c.lives;
    }
}

}  // namespace
