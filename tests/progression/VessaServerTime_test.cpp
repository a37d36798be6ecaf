/*
 * Checks when a served configuration time counts as current and how live time is derived from it.
 * A time is fresh if it differs from the stored one; it is then stored and a static flag keeps the
 * rest of the run fresh. Tests imitate a restart by clearing that flag while the store stays.
 */
#include "progression/VessaServerTime.h"

#include <gtest/gtest.h>

#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Time.h"
#include "support/GameDataTest.h"

namespace {

class VessaServerTimeTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Static state survives between tests, so it is cleared before and after each one.
        VessaServerTime::configUpdated = false;
    }
    void TearDown() override {
        VessaServerTime::configUpdated = false;
        GameDataTest::TearDown();
    }

    // A new application run: the flag starts false again, the store is kept.
    void StartNewRun() { VessaServerTime::configUpdated = false; }
};

TEST_F(VessaServerTimeTest, AConfigurationTimeAlreadySeenInAnEarlierRunIsNotFresh) {
    Ads().SetTimestamp(1'700'000'000);
    ASSERT_TRUE(VessaServerTime::IsTimeFresh());
    EXPECT_EQ(engine::Prefs().GetInt("LAST_CONFIG_TIMESTAMP", 0), 1'700'000'000);

    StartNewRun();

    // Asked twice, because a refusal must not store anything or set the flag that would turn the
    // second answer true.
    EXPECT_FALSE(VessaServerTime::IsTimeFresh());
    EXPECT_FALSE(VessaServerTime::IsTimeFresh());
    Ads().SetTimestamp(1'700'003'600);
    EXPECT_TRUE(VessaServerTime::IsTimeFresh());
    EXPECT_EQ(engine::Prefs().GetInt("LAST_CONFIG_TIMESTAMP", 0), 1'700'003'600);
}

TEST_F(VessaServerTimeTest, OnceFreshTheRunStaysFresh) {
    Ads().SetTimestamp(1'700'000'000);
    ASSERT_TRUE(VessaServerTime::IsTimeFresh());

    // Stored and served time are now equal, which would mean stale in a new run; the flag decides
    // first.
    PersistentData::SaveLastConfigTimestamp(1'700'000'000);
    EXPECT_TRUE(VessaServerTime::IsTimeFresh());
    EXPECT_TRUE(VessaServerTime::configUpdated);
}

TEST_F(VessaServerTimeTest, NoConfigurationTimeYetIsNotFresh) {
    EXPECT_FALSE(VessaServerTime::IsTimeFresh());
    EXPECT_FALSE(VessaServerTime::configUpdated);
}

// Without a served time the stored one must survive, or the cached configuration arriving later
// would pass as new.
TEST_F(VessaServerTimeTest, ARunBeforeItsConfigurationIsServedKeepsTheStoredTime) {
    PersistentData::SaveLastConfigTimestamp(1'700'000'000);
    EXPECT_FALSE(VessaServerTime::IsTimeFresh());
    EXPECT_EQ(PersistentData::LoadLastConfigTimestamp(), 1'700'000'000);

    Ads().SetTimestamp(1'700'000'000);
    EXPECT_FALSE(VessaServerTime::IsTimeFresh()) << "the cached configuration arrives: still the old time";
}

TEST_F(VessaServerTimeTest, LiveTimeAddsTheWholeSecondsSinceStartUp) {
    Ads().SetTimestamp(1'700'000'000);
    EXPECT_EQ(VessaServerTime::GetLiveServerTime(), 1'700'000'000);

    engine::Time::BeginFrame(2.9f);
    EXPECT_EQ(VessaServerTime::GetLiveServerTime(), 1'700'000'002);
    engine::Time::BeginFrame(0.2f);
    EXPECT_EQ(VessaServerTime::GetLiveServerTime(), 1'700'000'003);
}

}  // namespace
