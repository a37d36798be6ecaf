// What an idle frame of the game scene costs headless, and a simulated minute of play.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/GameScenes.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "support/ScratchFolder.h"

namespace {

// The benchmarks' data folder, removed when the program ends.
const ScratchFolder scratch("snowsweep-bench-" + std::to_string(getpid()));

std::unique_ptr<engine::Application> StartGame() {
    engine::Log::SetStderrEnabled(false);
    engine::Options options;
    options.headless = true;
    options.dataDir = scratch.Path().string();
    auto app = std::make_unique<engine::Application>(options);
    GameScenes::Register(*app);
    std::string error;
    if (!app->Start(error)) {
        return nullptr;
    }
    while (!engine::Scenes().ActiveScene() || engine::Scenes().ActiveScene()->name() != "SampleScene") {
        app->Step();
    }
    return app;
}

void BM_IdleGameSceneFrame(benchmark::State& state) {
    auto app = StartGame();
    if (!app) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        app->Step();
    }
}
BENCHMARK(BM_IdleGameSceneFrame);

// 3600 frames of 1/60 s: a minute of play.
void BM_SimulatedMinute(benchmark::State& state) {
    auto app = StartGame();
    if (!app) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        // One iteration is the whole batch of 3600 steps, so the reported time is per simulated
        // minute rather than per frame. The game is not restarted between iterations: each minute
        // carries on from where the last one ended.
        for (int i = 0; i < 3600; ++i) {
            app->Step();
        }
    }
    state.SetLabel("simulated seconds per iteration: 60");
}
BENCHMARK(BM_SimulatedMinute)->Unit(benchmark::kMillisecond);

}  // namespace
