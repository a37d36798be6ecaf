// What a frame of the game costs in a window (540 x 960, drawn and presented, no frame-rate cap) while the
// autoplay bot drives, against the same game's frames headless (simulated, nothing drawn) in the same run.
// Needs a display: run it under xvfb-run on a machine without one.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bot/AutoplayBot.h"
#include "core/GameScenes.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "support/ScratchFolder.h"

namespace {

constexpr int kWarmUpFrames = 300;  // past the main menu (the bot taps it away) and into the drive

double headlessMedianMs = 0.0;

// The benchmarks' data folder, removed when the program ends.
const ScratchFolder scratch("snowsweep-bench-window-" + std::to_string(getpid()));

std::unique_ptr<engine::Application> StartGame(bool window, std::string& error) {
    engine::Log::SetStderrEnabled(false);
    std::filesystem::remove_all(scratch.Path());
    engine::Options options;
    options.headless = !window;
    options.dataDir = scratch.Path().string();
    options.seed = 1;
    auto app = std::make_unique<engine::Application>(options);
    GameScenes::Register(*app);
    if (!app->Start(error)) {
        return nullptr;
    }
    AutoplayBot::SetOn(true);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        app->Step();
    }
    engine::Time::SetTargetFrameRate(0);  // every frame as fast as it goes (after the game set its own)
    return app;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

double MeasureFrames(benchmark::State& state, bool window) {
    std::string error;
    auto app = StartGame(window, error);
    if (!app) {
        state.SkipWithError((std::string("the game did not start") + (window ? " in a window (try xvfb-run): " : ": ") + error).c_str());
        return 0.0;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app->Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
    }
    AutoplayBot::SetOn(false);
    const double median = Percentile(frames, 0.5);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["max_ms"] = Percentile(frames, 1.0);
    return median;
}

void BM_GameFrameHeadless(benchmark::State& state) { headlessMedianMs = MeasureFrames(state, false); }
BENCHMARK(BM_GameFrameHeadless)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

void BM_GameFrameInWindow(benchmark::State& state) {
    const double median = MeasureFrames(state, true);
    if (median > 0.0 && headlessMedianMs > 0.0) {
        state.SetLabel("median vs headless: " + std::to_string(median / headlessMedianMs).substr(0, 4) +
                       "x; frames per second at the median: " + std::to_string(1000.0 / median).substr(0, 5));
    }
}
BENCHMARK(BM_GameFrameInWindow)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
