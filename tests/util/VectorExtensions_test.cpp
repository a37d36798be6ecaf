/*
 * Checks the static vector helpers on hand-worked values, chiefly at the edge of the int range. A
 * result that just fits must come back exact, and one that does not must throw std::overflow_error
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "util/Vector2Extensions.h"
#include "util/Vector3Extensions.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Vector2Extensions, CrossAndSqrDistance) {
    EXPECT_FLOAT_EQ(Vector2Extensions::Cross({1, 0}, {0, 1}), 1.0f);
    EXPECT_FLOAT_EQ(Vector2Extensions::Cross({0, 1}, {1, 0}), -1.0f);
    EXPECT_FLOAT_EQ(Vector2Extensions::SqrDistance({1, 2}, {4, 6}), 25.0f);
}

TEST(Vector2Extensions, ManhattanDistanceUpToTheIntLimit) {
    EXPECT_EQ(Vector2Extensions::ManhattanDistance({1, -2}, {-3, 5}), 11);
    EXPECT_EQ(Vector2Extensions::ManhattanDistance({kMax, 0}, {0, 0}), kMax);
    // (kMax - 5) + 5 lands exactly on kMax, the largest sum that still fits.
    EXPECT_EQ(Vector2Extensions::ManhattanDistance({kMax - 5, 0}, {0, -5}), kMax);
}

TEST(Vector2Extensions, ManhattanDistanceOverflowIsReported) {
    // The distance here is 2^31, one more than kMax, because kMin has no positive counterpart in
    // int.
    EXPECT_THROW(Vector2Extensions::ManhattanDistance({kMin, 0}, {0, 0}), std::overflow_error);
    EXPECT_THROW(Vector2Extensions::ManhattanDistance({kMax, 1}, {0, 0}), std::overflow_error);
    EXPECT_THROW(Vector2Extensions::ManhattanDistance({kMax, kMax}, {kMin, kMin}), std::overflow_error);
}

TEST(Vector3Extensions, AreaIsTheProductAndReportsOverflow) {
    EXPECT_EQ(Vector3Extensions::Area({2, -3, 4}), -24);
    EXPECT_EQ(Vector3Extensions::Area({1 << 20, 1 << 20, 0}), 0);  // a large partial product is fine
    // 2^16 * 2^16 is 2^32, whose low 32 bits are zero, so a wrapped product would pass for an
    // empty area.
    EXPECT_THROW(Vector3Extensions::Area({1 << 16, 1 << 16, 1}), std::overflow_error);
    // 2^10 * 2^11 * 2^10 is 2^31, the smallest product that no longer fits.
    EXPECT_THROW(Vector3Extensions::Area({1 << 10, 1 << 11, 1 << 10}), std::overflow_error);
}

TEST(Vector3Extensions, SettersAndDivide) {
    EXPECT_EQ(Vector3Extensions::SetY({1, 2, 3}, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(Vector3Extensions::Divide({2, 9, -8}, {2, 3, 4}), glm::vec3(1, 3, -2));
}

}  // namespace
