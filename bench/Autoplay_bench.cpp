// Levels 1 to 25 from a fresh start, played headless by the autoplay bot with the menus clicked through by the
// tests' pilot (no deaths caused): the wall time against the goal of 45 s, and how many times faster than
// real time the game ran. The game binary runs as its own process, driven through its automation driver.
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/SoakPilot.h"

namespace {

using testing_support::GameLaunch;
using testing_support::GameProcess;
using testing_support::SoakPilot;

constexpr int kLevels = 25;
constexpr double kGoalSeconds = 45.0;

void BM_AutoplayLevels1To25(benchmark::State& state) {
    const ScratchFolder scratch("snowsweep-bench-autoplay-" + std::to_string(getpid()));
    const std::filesystem::path& data = scratch.Path();
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto start = std::chrono::steady_clock::now();
        GameProcess game(data, {"--seed", "1"}, GameLaunch{false, data / "stderr.log"});
        SoakPilot pilot({.seed = 1, .quickStages = false, .causeDeaths = false});
        while (pilot.levelsCompleted() < kLevels && pilot.Step(game)) {
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (pilot.levelsCompleted() < kLevels) {
            state.SkipWithError(("stopped after " + std::to_string(pilot.levelsCompleted()) +
                                 " levels: " + pilot.problem()).c_str());
            break;
        }
        const double simulated = pilot.state().value("unscaledTime", 0.0);
        state.SetIterationTime(wall);
        state.counters["wall_s"] = wall;
        state.counters["simulated_s"] = simulated;
        state.counters["times_real_time"] = simulated / wall;
        state.counters["bot_deaths"] = pilot.counted("deaths of the bot's own");
        state.counters["stages_cleared_by_key"] = pilot.counted("stages cleared with E after the bot stalled") +
                                                  pilot.counted("stages cleared with E on a level the bot kept failing");
        state.SetLabel("wall time vs the 45 s goal: " + std::to_string(wall / kGoalSeconds).substr(0, 4) + "x");
    }
}
BENCHMARK(BM_AutoplayLevels1To25)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
