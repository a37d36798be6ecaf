// The game's window frame (updated, drawn and presented, no frame-rate cap, the car standing) on the content's
// largest stage: with all its snow, against the minimal program of TuftBaseline drawing the same tuft mesh for
// the same tufts from the same camera, and with 90 % of the snow cleared, at 540 x 960 and 1080 x 1920.
// Needs a display: run it under xvfb-run on a machine without one.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include "LargestStage.h"
#include "TuftBaseline.h"
#include "core/GameScenes.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace {

constexpr int kSettleFrames = 120;  // the stage's entry and whatever the clearing set off, out of the way
constexpr int kFrames = 240;

struct ScratchData {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("snowsweep-bench-snowwindow-" + std::to_string(getpid()));
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
ScratchData scratch;

// Per window width: the full-snow frame's median and the tufts it drew, for the baseline and the cleared frame.
std::map<int, double> fullSnowMs;
std::map<int, TuftBaseline::Tufts> drawnTufts;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string Ratio(double value) { return std::to_string(value).substr(0, 5) + "x"; }

// The game in a width x height window with the largest stage loaded and settled; null when it did not start.
std::unique_ptr<engine::Application> StartOnLargestStage(int width, int height, std::string& error) {
    engine::Log::SetStderrEnabled(false);
    std::filesystem::remove_all(scratch.path);
    engine::Options options;
    options.dataDir = scratch.path.string();
    options.seed = 1;
    options.windowWidth = width;
    options.windowHeight = height;
    auto app = std::make_unique<engine::Application>(options);
    GameScenes::Register(*app);
    if (!app->Start(error)) {
        return nullptr;
    }
    for (int frame = 0; frame < 600 && !(StaticHelper::levelController && StaticHelper::levelController->currentLevel);
         ++frame) {
        app->Step();
    }
    Level* level = StaticHelper::levelController ? StaticHelper::levelController->currentLevel : nullptr;
    engine::Scene* scene = engine::Scenes().ActiveScene();
    engine::GameObject* largest = level ? LargestStage(*level, *scene) : nullptr;
    if (!largest) {
        error = "no level or no stage in the content";
        return nullptr;
    }
    level->stages = {largest};
    level->stageNumber = 0;
    level->LoadNextStage();
    scene->RemoveDestroyed();
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        app->Step();
    }
    engine::Time::SetTargetFrameRate(0);
    return app;
}

double MeasureFrames(benchmark::State& state, engine::Application& app) {
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
    }
    const double median = Median(frames);
    state.counters["median_ms"] = median;
    state.counters["live_tufts"] = StaticHelper::grassController->GetRemainingObjects();
    state.counters["window_width"] = app.window() ? app.window()->width() : 0;
    state.counters["window_height"] = app.window() ? app.window()->height() : 0;
    return median;
}

TuftBaseline::Tufts LiveTufts(int width, int height) {
    const GrassController& grass = *StaticHelper::grassController;
    TuftBaseline::Tufts tufts{grass.mesh->vertices(), grass.mesh->normals(), grass.mesh->indices(), {}, {}, width,
                              height};
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    grass.GetMatricesAndRemovedIndices(matrices, removed);
    for (std::size_t i = 0; i < matrices->size(); ++i) {
        if (!(*removed)[i]) {
            tufts.matrices.push_back((*matrices)[i]);
        }
    }
    const engine::Camera* camera = engine::Camera::main();
    tufts.viewProjection = camera ? camera->projectionMatrix() * camera->viewMatrix() : glm::mat4(1.0f);
    return tufts;
}

void BM_SnowWindowFrameFull(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string error;
    auto app = StartOnLargestStage(width, height, error);
    if (!app) {
        state.SkipWithError(("the game did not start in a window (try xvfb-run): " + error).c_str());
        return;
    }
    drawnTufts[width] = LiveTufts(width, height);
    fullSnowMs[width] = MeasureFrames(state, *app);
    state.SetLabel(StaticHelper::levelController->currentLevel->stages.front()->name() + " (goal: median <= 16.7 ms)");
}
BENCHMARK(BM_SnowWindowFrameFull)->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The share of the baseline's pixels that are not its clear colour: shows that it drew the tufts.
double CoveredShare(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::size_t covered = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        covered += pixels[i + 2] != 242 ? 1 : 0;  // the clear colour's blue, 0.95 of 255
    }
    return static_cast<double>(covered) / static_cast<double>(width * height);
}

void BM_TuftBaselineFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    if (!drawnTufts.contains(width)) {
        state.SkipWithError("the game's full-snow frame did not run, so there are no tufts to draw");
        return;
    }
    TuftBaseline baseline;
    std::string error;
    if (!baseline.Open(drawnTufts[width], error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    baseline.Frame();
    glFinish();
    state.counters["covered_share"] = CoveredShare(width, static_cast<int>(state.range(1)));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        baseline.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
    }
    const double median = Median(frames);
    state.counters["median_ms"] = median;
    state.counters["tufts"] = static_cast<double>(drawnTufts[width].matrices.size());
    state.SetLabel("the game's full-snow frame over this: " + Ratio(fullSnowMs[width] / median) + " (goal: <= 1.2x)");
}
BENCHMARK(BM_TuftBaselineFrame)->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// Nine tufts of every ten, spread over the whole field, so every draw batch keeps a few; then the bursts
// they set off die down.
void ClearNineOfTen(engine::Application& app) {
    GrassController& grass = *StaticHelper::grassController;
    for (int i = 0; i < grass.GetTotalObjects(); ++i) {
        if (i % 10 != 0) {
            grass.DestroyGrass(i);
        }
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        app.Step();
    }
}

void BM_SnowWindowFrameCleared90(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    std::string error;
    auto app = StartOnLargestStage(width, static_cast<int>(state.range(1)), error);
    if (!app) {
        state.SkipWithError(("the game did not start in a window (try xvfb-run): " + error).c_str());
        return;
    }
    ClearNineOfTen(*app);
    const double median = MeasureFrames(state, *app);
    if (fullSnowMs.contains(width)) {
        state.SetLabel("over the full-snow frame: " + Ratio(median / fullSnowMs[width]) + " (goal: <= 0.3x)");
    }
}
BENCHMARK(BM_SnowWindowFrameCleared90)->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The same stage with its snow laid out densely, about as many tufts as the snow benchmarks' field: there the
// snow is most of the frame, so what clearing saves shows. Third argument 1: nine tufts of ten cleared.
constexpr int kDenseTufts = 40000;
double denseFullMs = 0.0;

void BM_SnowWindowFrameDense(benchmark::State& state) {
    const bool cleared = state.range(2) != 0;
    std::string error;
    auto app = StartOnLargestStage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), error);
    if (!app) {
        state.SkipWithError(("the game did not start in a window (try xvfb-run): " + error).c_str());
        return;
    }
    GrassController& grass = *StaticHelper::grassController;
    grass.distance *= std::sqrt(static_cast<float>(grass.GetTotalObjects()) / kDenseTufts);
    grass.SpawnGrassOnAreas();
    if (cleared) {
        ClearNineOfTen(*app);
    } else {
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            app->Step();
        }
    }
    const double median = MeasureFrames(state, *app);
    if (!cleared) {
        denseFullMs = median;
    } else if (denseFullMs > 0.0) {
        state.SetLabel("over the dense full-snow frame: " + Ratio(median / denseFullMs) + " (goal: <= 0.3x)");
    }
}
BENCHMARK(BM_SnowWindowFrameDense)->Args({540, 960, 0})->Args({540, 960, 1})->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
