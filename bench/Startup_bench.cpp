// Headless start-up: from starting the game process to its first state answer in the game scene, against
// the 100 ms goal; on a fresh data folder (the first launch makes the store) and on the folder an earlier
// launch left (a returning player). The driver steps the loading scene a tenth of a second at a time:
// its frames count as they run, without the real-time waits of a window, and few round trips are added.
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

constexpr const char* kGameScene = "SampleScene";
constexpr int kStepFrames = 6;
constexpr int kMostFrames = 600;  // ten seconds of the loading scene: far past any real start-up

void BM_HeadlessStartup(benchmark::State& state) {
    const bool firstLaunch = state.range(0) == 0;
    const ScratchFolder scratch("snowsweep-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch.Path());
    for (auto _ : state) {
        if (firstLaunch) {
            std::filesystem::remove_all(scratch.Path());
            std::filesystem::create_directories(scratch.Path());
        }
        const auto start = std::chrono::steady_clock::now();
        GameProcess game(scratch.Path(), {"--seed", "1"}, {false, scratch.Path() / "stderr.log"});
        int frames = 0;
        while (game.State({"scene"}).value("scene", "") != kGameScene && frames < kMostFrames) {
            game.Frames(kStepFrames);
            frames += kStepFrames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frames >= kMostFrames) {
            state.SkipWithError("the game scene did not come within ten seconds of frames");
            break;
        }
        state.SetIterationTime(wall);
        state.counters["frames"] = frames;
        game.Wait();
    }
    state.SetLabel(std::string(firstLaunch ? "first launch" : "returning player") + " (goal: median <= 100 ms)");
}
BENCHMARK(BM_HeadlessStartup)->ArgName("returning")->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

}  // namespace
