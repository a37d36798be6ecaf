#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "PlayThrough.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class CountersInGame : public PlayThrough {};

// Near the top a coin burst once showed and stored a negative balance, and completing the top level
// stored a negative level.
TEST_F(CountersInGame, TheBalanceAndTheLevelStopAtTheTopInsteadOfWrapping) {
    Start({{"LEVEL_NUMBER", kMax}, {"CURRENCY", kMax - 100}});
    EXPECT_EQ(State()["level"]["index"], kMax - 1) << "the top level's number, index + 1, still fits";
    Press("B");
    Seconds(4.0);
    EXPECT_EQ(State()["coins"], kMax);
    EXPECT_EQ(Stored("CURRENCY"), kMax);
    ASSERT_TRUE(ClearLevel());
    Seconds(1.0);
    EXPECT_EQ(Stored("LEVEL_NUMBER"), kMax - 1) << "the top level is played again";
    EXPECT_EQ(State()["coins"], kMax);
    EXPECT_EQ(Stored("CURRENCY"), kMax);
}

}  // namespace
