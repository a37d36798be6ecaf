// The long kill drill of the release checks (tools/soak.sh): SNOWSWEEP_KILLS kills (50 unless set) at random
// moments of play with SNOWSWEEP_SOAK_SEED, each followed by a restart on the same data folder.
#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/KillDrill.h"
#include "support/ScratchFolder.h"
#include "support/SoakEnvironment.h"

namespace {

using testing_support::KillDrill;
using testing_support::SoakEnvironment;

TEST(CrashSafetySoak, FiftyKillsAtRandomMomentsLoseNothingThatWasStored) {
    ScratchFolder data;
    const int kills = static_cast<int>(SoakEnvironment::Number("SNOWSWEEP_KILLS", 50));
    KillDrill drill(data.Path(), {.seed = static_cast<std::uint64_t>(SoakEnvironment::Number("SNOWSWEEP_SOAK_SEED", 1)),
                                  .kills = kills,
                                  .longestPlay = 3.0});
    drill.Run();
    const std::string report = drill.Report();
    std::cout << report;
    SoakEnvironment::Save("SNOWSWEEP_KILL_REPORT", report);
    EXPECT_EQ(drill.kills(), kills);
    EXPECT_THAT(drill.findings(), testing::IsEmpty()) << report;
}

}  // namespace
