// Moving to the next stage in the running game, headless: the old stage unloaded, the largest stage of the
// content built, scaled and synced into the physics world, the car placed, its snow laid out and the stage
// set up, down to the removal of the old stage at the end of the frame. The plain load chooses the snow's grid
// points with one physics query each; the label gives the ratio.
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "LargestStage.h"
#include "core/GameScenes.h"
#include "core/StaticHelper.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/LevelLoaderData.h"
#include "levels/Stage.h"
#include "levels/StageTests.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "snow/GrassController.h"
#include "snow/SnowAreaSampler.h"
#include "snow/SnowGridWalk.h"
#include "support/ScratchFolder.h"
#include "vehicle/Player.h"

namespace {

// The benchmarks' data folder, removed when the program ends.
const ScratchFolder scratch("snowsweep-bench-stageload-" + std::to_string(getpid()));


std::string Format(double value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

// The game scene with its first level up; null when the game did not start.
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
    for (int frame = 0; frame < 600 && !(StaticHelper::levelController && StaticHelper::levelController->currentLevel);
         ++frame) {
        app->Step();
    }
    return StaticHelper::levelController && StaticHelper::levelController->currentLevel ? std::move(app) : nullptr;
}

struct Setup {
    std::unique_ptr<engine::Application> app;
    Level* level = nullptr;
    engine::Scene* scene = nullptr;

    explicit Setup(benchmark::State& state) : app(StartGame()) {
        if (!app) {
            state.SkipWithError("the game did not start a level");
            return;
        }
        level = StaticHelper::levelController->currentLevel;
        scene = engine::Scenes().ActiveScene();
        engine::GameObject* largest = LargestStage(*level, *scene);
        if (!largest) {
            state.SkipWithError("no stage in the content");
            return;
        }
        level->stages = {largest};
        state.SetLabel(largest->name());
    }
    bool ok() const { return level != nullptr && !level->stages.empty(); }
};

template <typename Body>
double TimedLoop(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// One selection of the grid points that get snow on the loaded stage: by the sampler the layout uses, or by
// one physics query per grid point. The plain load is the stage load with the second in place of the first.
double SelectionSeconds(bool plain) {
    constexpr int kPasses = 20;
    const GrassController& grass = *StaticHelper::grassController;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
        long long tufts = 0;
        const SnowAreaSampler sampler(grass.worldLimits);
        SnowGridWalk::ForEach(grass.worldLimits, grass.distance, [&](float x, float z) {
            const glm::vec3 point(x, 0.0f, z);
            tufts += (plain ? SnowAreaSampler::IsSnowByQuery(point) : sampler.IsSnow(point)) ? 1 : 0;
        });
        benchmark::DoNotOptimize(tufts);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kPasses;
}

void BM_StageLoad(benchmark::State& state) {
    Setup setup(state);
    if (!setup.ok()) {
        return;
    }
    const double each = TimedLoop(state, [&] {
        setup.level->LoadNextStage();
        setup.scene->RemoveDestroyed();
    });
    state.counters["tufts"] = StaticHelper::grassController->GetTotalObjects();
    const double plainLoad = each - SelectionSeconds(false) + SelectionSeconds(true);
    state.SetLabel(setup.level->stages.front()->name() + ", vs plain load: " + Format(plainLoad / each) +
                   "x (target: median <= 30 ms)");
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
