// What 40,000 instanced snow tufts cost a frame: an off-screen 540 x 960 frame of a stage with its snow
// against the same frame without it, measured side by side in one run (GPU work included).
// Needs a display: run it under xvfb-run on a machine without one.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kTufts = 40000;
// The square of kSide must equal kTufts (200 * 200 = 40,000). LayOutSnow fills kSide * kSide
// matrices while Frame reads kTufts of them, so raising kTufts alone would read past the end of
// the array.
constexpr int kSide = 200;  // tufts per row, 0.1 apart: a 20 x 20 arena

// A stage: ground, a few obstacles and a car, seen by the game's tilted orthographic camera.
class SnowStage {
public:
    // The order matters: the GL backend needs the context that Create makes, and the renderer
    // takes ownership of the backend. On failure it returns false with the reason in error, before
    // any of the scene is built.
    bool Start(std::string& error) {
        if (!context_.Create(error)) {
            return false;
        }
        auto gl = std::make_unique<engine::GlRenderBackend>();
        if (!gl->ok()) {
            error = "the GL backend did not start";
            return false;
        }
        renderer_ = std::make_unique<engine::Renderer>(std::move(gl));
        scene_.Activate();
        BuildScene();
        LayOutSnow();
        return true;
    }

    // Returns the frame's wall time in seconds. The snow has to be submitted anew for each frame
    // that shows it, and before RenderFrame, so that its submission is part of the measured cost.
    double Frame(bool withSnow) {
        const auto start = std::chrono::steady_clock::now();
        if (withSnow) {
            // Splits the tufts into runs no longer than one call accepts, the last taking what is
            // left. If the limit were 1,023, that would make 39 full calls and one of 103.
            for (int first = 0; first < kTufts; first += engine::Graphics::kMaxInstancesPerCall) {
                const int count = std::min(engine::Graphics::kMaxInstancesPerCall, kTufts - first);
                engine::Graphics::DrawMeshInstanced(tuft_, snow_, matrices_.data() + first, count);
            }
        }
        renderer_->RenderFrame();
        // Waits until the GPU has finished; without it the clock would stop once the commands were
        // issued, and leftover work could spill into the next frame's time.
        glFinish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const engine::FrameStats& stats() const { return renderer_->stats(); }

private:
    void Add(const glm::vec3& position, const glm::vec3& size, const std::shared_ptr<engine::Material>& material) {
        auto& object = scene_.CreateObject("part");
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(size);
        object.AddComponent<engine::MeshRenderer>(cube_, material);
    }

    void BuildScene() {
        auto& cameraObject = scene_.CreateObject("camera");
        cameraObject.transform().SetPosition({0, 30, -25});
        cameraObject.transform().SetEulerAngles({50, 0, 0});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = 12.0f;
        camera.SetTargetTexture(std::make_shared<engine::RenderTarget>(540, 960));
        Add({0, -0.5f, 0}, {21, 1, 21}, engine::Material::Create("ground", {0.55f, 0.75f, 0.95f, 1}));
        const auto rock = engine::Material::Create("rock", {0.9f, 0.45f, 0.35f, 1});
        for (int i = 0; i < 8; ++i) {
            Add({-8.0f + 2.2f * i, 0.5f, 6.0f - 1.5f * i}, {1, 1, 1}, rock);
        }
        Add({0, 0.4f, -4}, {1, 0.8f, 2}, engine::Material::Create("car", {0.95f, 0.8f, 0.2f, 1}));
    }

    void LayOutSnow() {
        snow_->enableInstancing = true;
        matrices_.reserve(kTufts);
        for (int x = 0; x < kSide; ++x) {
            for (int z = 0; z < kSide; ++z) {
                const glm::vec3 at(-10.0f + 0.1f * x, 0.0f, -10.0f + 0.1f * z);
                // Read right to left: a tuft is scaled, turned about its own vertical axis, then
                // moved, so neither scale nor turn shifts its position. The angle, in radians,
                // comes from the grid indices instead of a random draw, so every run draws the
                // same field: x = 1, z = 2 gives 0.7 * 65 = 45.5.
                const glm::mat4 m = glm::translate(glm::mat4(1.0f), at) *
                                    glm::rotate(glm::mat4(1.0f), 0.7f * (x * 31 + z * 17), glm::vec3(0, 1, 0));
                matrices_.push_back(glm::scale(m, glm::vec3(0.12f)));
            }
        }
    }

    // Declared first so that it is destroyed last: the renderer, scene, meshes and materials below
    // all go while the context still exists.
    engine::GlContext context_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Scene scene_{"bench"};
    std::shared_ptr<engine::Mesh> cube_ = engine::MeshFactory::Box();
    std::shared_ptr<engine::Mesh> tuft_ = engine::MeshFactory::Cone(0.6f, 1.0f, 6);  // a low-poly tuft
    std::shared_ptr<engine::Material> snow_ = engine::Material::Create("snow");
    std::vector<glm::mat4> matrices_;
};

// Sorts its own copy, leaving the caller's samples in order. For an even count it takes the upper
// of the two middle values: {1, 2, 3, 4} gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_RenderSnowFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    SnowStage stage;
    std::string error;
    if (!stage.Start(error)) {
        state.SkipWithError(("needs a display with OpenGL 3.3 (try xvfb-run): " + error).c_str());
        return;
    }
    stage.Frame(true);  // uploads and shader variants out of the way
    stage.Frame(false);
    std::vector<double> snow;
    std::vector<double> baseline;
    int snowCalls = 0;
    int otherCalls = 0;
    for (auto _ : state) {
        // Bare and snowy frames alternate, so a slow drift in machine speed affects both medians
        // alike. The draw counts are read straight after the frame they belong to.
        baseline.push_back(stage.Frame(false));
        otherCalls = stage.stats().drawCalls;
        const double seconds = stage.Frame(true);
        snow.push_back(seconds);
        snowCalls = stage.stats().instancedDrawCalls;
        // Only the snowy frame counts as iteration time, so the baseline frames make the benchmark
        // run longer than its reported total.
        state.SetIterationTime(seconds);
    }
    const double snowMs = Median(snow) * 1000.0;
    const double baselineMs = Median(baseline) * 1000.0;
    state.counters["snow_median_ms"] = snowMs;
    state.counters["baseline_median_ms"] = baselineMs;
    state.counters["snow_over_baseline"] = baselineMs > 0.0 ? snowMs / baselineMs : 0.0;
    state.counters["snow_draw_calls"] = snowCalls;
    state.counters["other_draw_calls"] = otherCalls;
}
BENCHMARK(BM_RenderSnowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
