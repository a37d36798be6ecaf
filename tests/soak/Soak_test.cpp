// The release soak (tools/soak.sh): one game played by the bot for SNOWSWEEP_SOAK_LEVELS levels (300 unless
// set) with SNOWSWEEP_SOAK_SEED, with deaths, every answer to the continue offer, upgrades, car purchases,
// daily rewards after moving the clocks, and challenges won and lost. Built with the Asan build type it is
// also the leak check: the sanitizer reports leaks when the game quits.
#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScratchFolder.h"
#include "support/SoakEnvironment.h"
#include "support/SoakRun.h"

namespace {

using testing_support::SoakEnvironment;
using testing_support::SoakRun;

constexpr int kEarlyLevel = 20;  // memory is compared against the game after this level
constexpr double kMemoryGrowth = 1.10;
// A run this long meets every event below; a shorter one (the leak check's) is checked for faults only.
constexpr int kEveryEventLevels = 100;

TEST(Soak, HundredsOfLevelsOnOneGameEndWellAndStayLean) {
    ScratchFolder data;
    const int levels = static_cast<int>(SoakEnvironment::Number("SNOWSWEEP_SOAK_LEVELS", 300));
    const auto seed = static_cast<std::uint64_t>(SoakEnvironment::Number("SNOWSWEEP_SOAK_SEED", 1));
    SoakRun::Options options;
    options.pilot.seed = seed;
    SoakRun run(data.Path(), options);
    const bool played = run.Play(levels, {kEarlyLevel, levels});
    const int exitCode = run.Quit();
    const std::string report = run.Report() + "exit code: " + std::to_string(exitCode) + "\n";
    std::cout << report;
    SoakEnvironment::Save("SNOWSWEEP_SOAK_REPORT", report);

    ASSERT_TRUE(played) << report;
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(run.UnexpectedErrors(), testing::IsEmpty());
    EXPECT_EQ(run.relaunches(), 0) << "one process all the way, or the memory figures say nothing";
    const auto& memory = run.memoryKilobytes();
    ASSERT_TRUE(memory.count(kEarlyLevel) && memory.count(levels));
    EXPECT_LE(memory.at(levels), memory.at(kEarlyLevel) * kMemoryGrowth);

    if (levels < kEveryEventLevels) {
        return;
    }
    for (const char* done : {"cars destroyed with W", "continue accepted", "continue declined",
                             "continue left to run out", "restart after game over", "upgrade video watched",
                             "upgrade video skipped", "car tiers gained", "cars unlocked", "clocks moved on 20 h or more",
                             "daily rewards claimed", "challenges won", "challenges lost (out of lives)"}) {
        EXPECT_GT(run.pilot().counted(done), 0) << "never happened: " << done;
    }
}

}  // namespace
