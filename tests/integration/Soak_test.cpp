// Twenty levels on one game with every kind of ending; tests/soak has the long run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScratchFolder.h"
#include "support/SoakEnvironment.h"
#include "support/SoakRun.h"

namespace {

using testing_support::SoakEnvironment;
using testing_support::SoakRun;

TEST(Soak, TwentyQuickLevelsWithDeathsAndEveryScreenEndWell) {
    ScratchFolder data;
    SoakRun::Options options;
    // A fixed seed, so the pilot draws the same random numbers in each run.
    options.pilot = {.seed = 5, .quickStages = true};
    SoakRun run(data.Path(), options);
    const bool played = run.Play(20);
    const std::string report = run.Report();
    // Saved before the first ASSERT, which would leave the test, so a failed run keeps its report
    // too.
    SoakEnvironment::Save("SNOWSWEEP_SOAK_REPORT", report);
    ASSERT_TRUE(played) << report;
    EXPECT_EQ(run.Quit(), 0) << report;
    EXPECT_THAT(run.UnexpectedErrors(), testing::IsEmpty()) << report;
    // Guards against a run that passes without having met these endings. The texts must match the
    // pilot's own counter names.
    for (const char* done : {"cars destroyed with W", "continue accepted", "restart after game over"}) {
        EXPECT_GT(run.pilot().counted(done), 0) << done << "\n" << report;
    }
}

}  // namespace
