/*
 * Checks the weighted pick, the random draw that removes items from a list, and the timestamp
 * helper. The weighted cases pass the draw in, so they are exact; the others seed the shared
 * generator and assert what must hold for whatever is drawn. The timestamp test moves the global
 * clock and has to put it back.
 */
#include "util/BMUtils.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "platform/random/Random.h"
#include "platform/time/Clock.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// One weighted pick: `r` is the draw handed in, `expected` the value it must select from 10, 20
// and 30.
struct WeightedCase {
    std::vector<float> chances;
    float r;
    int expected;
};

// Chances 0.2, 0.3 and 0.5 give running sums 0.2, 0.5 and 1.0, so a draw of 0.21 passes the first
// and stops at 20. A draw of 0 is reached by a first chance of 0 as well, which is why that case
// gives 10.
TEST(BMUtilsTest, WeightedRandomPicksTheFirstValueWhoseRunningSumReachesTheDraw) {
    const std::vector<int> values = {10, 20, 30};
    const std::vector<WeightedCase> cases = {
        {{0.2f, 0.3f, 0.5f}, 0.1f, 10},  {{0.2f, 0.3f, 0.5f}, 0.2f, 10},  // the sum reached exactly counts
        {{0.2f, 0.3f, 0.5f}, 0.21f, 20}, {{0.2f, 0.3f, 0.5f}, 1.0f, 30},
        {{0.0f, 1.0f, 0.0f}, 0.0f, 10},  {{0.0f, 1.0f, 0.0f}, 1e-6f, 20}, {{0.0f, 1.0f, 0.0f}, 1.0f, 20},
        {{0.2f, 0.3f, 0.0f}, 0.9f, 10},  // a shortfall falls to the first value
        {{0.5f, 0.5f}, 0.7f, 10},        // mismatched lengths
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BMUtils::WeightedRandom(values, c.chances, c.r), c.expected)
            << "r " << c.r << " with " << ::testing::PrintToString(c.chances);
    }
}

TEST(BMUtilsTest, WeightedRandomOfNothingIsTheEmptyValue) {
    EXPECT_EQ(BMUtils::WeightedRandom(std::vector<int>{}, {}), 0);
    EXPECT_EQ(BMUtils::WeightedRandom(std::vector<const std::string*>{}, {1.0f}), nullptr);
}

TEST(BMUtilsTest, WeightedRandomChoosesBetweenObjectsByPointer) {
    const std::string easy = "easy";
    const std::string hard = "hard";
    engine::Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        // With chances 0 and 1 only a draw of exactly 0 could pick `easy`.
        EXPECT_EQ(BMUtils::WeightedRandom(std::vector<const std::string*>{&easy, &hard}, {0.0f, 1.0f}), &hard);
    }
}

TEST(BMUtilsTest, ExtractingFromAOneItemListKeepsItOnlyWithKeepOne) {
    std::vector<int> kept = {5};
    EXPECT_EQ(BMUtils::ExtractRandomValue(kept, true), 5);
    EXPECT_EQ(BMUtils::ExtractRandomValue(kept, true), 5);
    EXPECT_THAT(kept, ElementsAre(5));

    std::vector<int> drained = {5};
    EXPECT_EQ(BMUtils::ExtractRandomValue(drained, false), 5);
    EXPECT_THAT(drained, IsEmpty());
}

TEST(BMUtilsTest, ExtractingNeverRepeatsAnItemUntilOnlyTheLastIsLeft) {
    engine::Random::Seed(11);
    std::vector<int> pool = {1, 2, 3, 4, 5};
    std::vector<int> drawn;
    // Four draws from five items leave one, which keepOne then refuses to remove.
    for (int i = 0; i < 4; ++i) {
        drawn.push_back(BMUtils::ExtractRandomValue(pool, true));
    }
    ASSERT_THAT(pool, SizeIs(1));
    int last = pool[0];
    drawn.push_back(BMUtils::ExtractRandomValue(pool, true));
    drawn.push_back(BMUtils::ExtractRandomValue(pool, true));

    EXPECT_EQ(drawn[4], last);
    EXPECT_EQ(drawn[5], last);
    // Only the first five draws are sorted: together they must be the whole pool, while the sixth
    // is a repeat of the last item.
    std::sort(drawn.begin(), drawn.begin() + 5);
    EXPECT_THAT(std::vector<int>(drawn.begin(), drawn.begin() + 5), ElementsAre(1, 2, 3, 4, 5));
}

TEST(BMUtilsTest, ExtractingFromAnEmptyListGivesTheEmptyValueAndAnError) {
    LogCapture log;
    std::vector<const std::string*> empty;

    EXPECT_EQ(BMUtils::ExtractRandomValue(empty, true), nullptr);
    EXPECT_THAT(log.Texts(engine::LogKind::Error), SizeIs(1));
}

TEST(BMUtilsTest, TimestampIsTheDeviceClockInWholeSeconds) {
    engine::Clock::Reset();
    engine::Clock::UseSimulated(1'700'000'000);
    engine::Clock::ShiftDevice(25);
    engine::Clock::ShiftServer(1000);  // the server clock plays no part

    EXPECT_EQ(BMUtils::GetTimestamp(), 1'700'000'025);
    // The clock is global, so a simulated time left here would reach later tests.
    engine::Clock::Reset();
}

}  // namespace
