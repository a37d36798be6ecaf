// A few kills in the middle of play; tests/soak has the long drill.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/KillDrill.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::KillDrill;

TEST(CrashSafety, AGameKilledAtRandomMomentsKeepsWholeProgressAndCarriesOnFromIt) {
    ScratchFolder data;
    KillDrill drill(data.Path(), {.seed = 3, .kills = 8, .longestPlay = 1.5});
    drill.Run();
    EXPECT_EQ(drill.kills(), 8);
    EXPECT_THAT(drill.findings(), testing::IsEmpty()) << drill.Report();
}

}  // namespace
