/*
 * Checks shuffling and random picking by their statistics and sizes, since the exact results are
 * random. It covers an even spread of orders, picks without repeats, and what an empty source
 * gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "util/EnumerableExtension.h"

namespace {

TEST(EnumerableExtension, ShuffleGivesEveryOrderAboutEquallyOften) {
    engine::Random::Seed(42);
    const std::array<int, 3> source{1, 2, 3};
    std::map<std::vector<int>, int> counts;
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        ++counts[EnumerableExtension::Shuffle(source)];
    }
    // Three elements have 3! = 6 orders, so 6000 runs give about 1000 each; the bounds below allow
    // 150 either way.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), source.begin()));
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(EnumerableExtension, PickRandomTakesDistinctElementsUpToTheSize) {
    const std::vector<int> source{1, 2, 3, 4, 5};
    auto two = EnumerableExtension::PickRandom(source, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // Asking for nine of five gives all five.
    EXPECT_EQ(EnumerableExtension::PickRandom(source, 9).size(), 5u);
    const int one = EnumerableExtension::PickRandom(source);
    EXPECT_TRUE(std::ranges::find(source, one) != source.end());
}

TEST(EnumerableExtension, PickRandomFromAnEmptySourceThrows) {
    // A single pick has no element to return and must throw, while the counted form can answer
    // with an empty list.
    EXPECT_THROW(EnumerableExtension::PickRandom(std::vector<int>{}), std::out_of_range);
    EXPECT_TRUE(EnumerableExtension::PickRandom(std::vector<int>{}, 3).empty());
}

}  // namespace
