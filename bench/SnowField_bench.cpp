// The snow field's costs on a stage of about 40,000 tufts, and on the same stage twice as wide (about
// 160,000): laying it out, one frame's clearing pass with three volumes, and the memory held per tuft.
// Each fast path is measured beside the plain approach it replaces; the labels give the ratios.
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "snow/SnowAreaSampler.h"
#include "snow/SnowGridWalk.h"
#include "snow/TuftGrid.h"

namespace {

constexpr glm::vec2 kLimits{12.0f, 12.0f};  // at stage scale 1
constexpr float kSpacing = 0.1f;

// Seconds per iteration of the last run of each benchmark, for the ratios in later labels.
std::map<std::string, double>& Timings() {
    static std::map<std::string, double> timings;
    return timings;
}

// Runs the benchmark loop and records its time per iteration under `name`.
template <typename Body>
double TimedLoop(benchmark::State& state, const std::string& name, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double each = seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    Timings()[name] = each;
    return each;
}

std::string Format(double value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

// Mixed snow areas (boxes, some turned, spheres) with holes, all scaled by `scale` about the origin:
// about 40,000 tufts at scale 1 and four times as many at scale 2.
struct Stage {
    engine::Scene colliders{"stage"};
    float scale;

    explicit Stage(float stageScale) : scale(stageScale) {
        engine::Log::SetStderrEnabled(false);
        colliders.Activate();
        constexpr int grass = engine::Layers::kGrass;
        constexpr int hole = engine::Layers::kNoGrass;
        Box(grass, {0, 0, 0}, {18.7f, 1, 18.7f});
        Box(grass, {10, 0, -2}, {3, 1, 12}, 20);
        Box(grass, {-4, 0, 10}, {9, 1, 3}, -10);
        Box(grass, {-10, 0, -8}, {3, 1, 5}, 35);
        Sphere(grass, {-10, 0, 4}, 2.2f);
        Sphere(grass, {6, 0, 10}, 1.8f);
        Box(hole, {-3, 0, -3}, {4, 1, 2.5f}, 15);
        Box(hole, {4, 0, 3}, {2, 1, 2});
        Sphere(hole, {2, 0, -5}, 1.5f);
        Sphere(hole, {-6, 0, 4}, 1.0f);
    }

    glm::vec2 limits() const { return kLimits * scale; }

    engine::GameObject& Marker(int layer, const glm::vec3& centre, float yaw) {
        engine::GameObject& object = colliders.CreateObject("area");
        object.SetLayer(layer);
        object.transform().SetPosition(centre * scale);
        object.transform().SetRotation(engine::Euler::ToQuat({0.0f, yaw, 0.0f}));
        return object;
    }
    void Box(int layer, const glm::vec3& centre, const glm::vec3& size, float yaw = 0.0f) {
        // Only the ground plan grows; the boxes stay 1 m high.
        Marker(layer, centre, yaw).AddComponent<engine::BoxCollider>().SetSize(size * glm::vec3(scale, 1, scale));
    }
    void Sphere(int layer, const glm::vec3& centre, float radius) {
        Marker(layer, centre, 0.0f).AddComponent<engine::SphereCollider>().SetRadius(radius * scale);
    }
};

// A laid-out field on its stage, with three clearing volumes: a blade of two points and one higher up,
// driven over the field row by row like a car ploughing at 10 m/s, 60 frames a second.
struct Field {
    static constexpr float kStep = 10.0f / 60.0f;
    static constexpr float kRowGap = 2.0f;

    Stage stage;
    engine::Scene scene{"field"};
    GrassController* controller = nullptr;
    std::vector<GrassDestroyer*> blades;
    long long removedTufts = 0;

    explicit Field(float stageScale) : stage(stageScale) {
        scene.Activate();
        controller = &scene.CreateObject("GrassController").AddComponent<GrassController>();
        controller->worldLimits = stage.limits();
        controller->distance = kSpacing;
        controller->randomPositionOffset = kSpacing * 0.3f;
        engine::Random::Seed(1);  // the same field for every approach
        controller->SpawnGrassOnAreas();
        controller->OnGrassDestroyed.Subscribe([this](glm::vec3) { ++removedTufts; });
        const float heights[] = {0.0f, 0.0f, 0.4f};
        const float sqrRadii[] = {1.0f, 1.0f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            auto& blade = scene.CreateObject("blade").AddComponent<GrassDestroyer>();
            blade.transform().SetPosition({0.0f, heights[i], 0.0f});
            blade.sqrRadius = sqrRadii[i];
            controller->AddDestroyer(blade);
            blades.push_back(&blade);
        }
        scene.RunPendingStarts();
    }

    // Starts half-way, over snow, and wraps round.
    void Drive(long long frame) {
        const glm::vec2 limits = stage.limits();
        const long long frames = FramesPerPass(stage.scale);
        const float width = 2.0f * limits.x;
        const float along = static_cast<float>((frame + frames / 2) % frames) * kStep;
        const float row = std::floor(along / width);
        const float across = std::fmod(along, width) - limits.x;
        const float x = static_cast<int>(row) % 2 == 0 ? across : -across;
        const float z = row * kRowGap - limits.y;
        const float offsets[] = {-0.8f, 0.8f, 0.0f};
        for (std::size_t i = 0; i < blades.size(); ++i) {
            const glm::vec3 p = blades[i]->transform().position();
            blades[i]->transform().SetPosition({x, p.y, z + offsets[i]});
        }
    }

    // Frames for one drive over the whole field, row by row.
    static long long FramesPerPass(float stageScale) {
        const glm::vec2 limits = kLimits * stageScale;
        return std::llround(2.0f * limits.y / kRowGap) * std::llround(2.0f * limits.x / kStep);
    }

    // Runs `pass` once a frame along the drive.
    template <typename Pass>
    double Run(benchmark::State& state, const std::string& name, Pass&& pass) {
        long long frame = 0;
        const double each = TimedLoop(state, name, [&] {
            Drive(frame++);
            pass();
        });
        state.counters["tufts"] = controller->GetTotalObjects();
        state.counters["removed/frame"] = static_cast<double>(removedTufts) / static_cast<double>(frame);
        return each;
    }
};

float ScaleFor(const benchmark::State& state) { return state.range(0) == 160 ? 2.0f : 1.0f; }

// ---- Layout ----

void BM_Layout_PlainPerPointQuery(benchmark::State& state) {
    const Stage stage(1.0f);
    long long tufts = 0;
    TimedLoop(state, "layout/plain", [&] {
        tufts = 0;
        SnowGridWalk::ForEach(stage.limits(), kSpacing, [&](float x, float z) {
            tufts += SnowAreaSampler::IsSnowByQuery(glm::vec3(x, 0.0f, z)) ? 1 : 0;
        });
        benchmark::DoNotOptimize(tufts);
    });
    state.counters["tufts"] = static_cast<double>(tufts);
}
BENCHMARK(BM_Layout_PlainPerPointQuery)->Unit(benchmark::kMillisecond);

void BM_Layout_FastSelection(benchmark::State& state) {
    const Stage stage(1.0f);
    long long tufts = 0;
    const double each = TimedLoop(state, "layout/selection", [&] {
        tufts = 0;
        const SnowAreaSampler sampler(stage.limits());
        SnowGridWalk::ForEach(stage.limits(), kSpacing,
                              [&](float x, float z) { tufts += sampler.IsSnow(glm::vec3(x, 0.0f, z)) ? 1 : 0; });
        benchmark::DoNotOptimize(tufts);
    });
    state.counters["tufts"] = static_cast<double>(tufts);
    state.SetLabel("vs plain per-point query: " + Format(Timings()["layout/plain"] / each) + "x");
}
BENCHMARK(BM_Layout_FastSelection)->Unit(benchmark::kMillisecond);

// The whole layout: selection, matrices with their random draws, batches and clearing index.
void BM_Layout_SpawnGrassOnAreas(benchmark::State& state) {
    Field field(1.0f);
    const double each = TimedLoop(state, "layout/full", [&] { field.controller->SpawnGrassOnAreas(); });
    state.counters["tufts"] = field.controller->GetTotalObjects();
    // The plain layout is the plain selection plus the same matrix work.
    const double plain = Timings()["layout/plain"] + each - Timings()["layout/selection"];
    state.SetLabel("vs plain layout: " + Format(plain / each) + "x (target: <= 25 ms)");
}
BENCHMARK(BM_Layout_SpawnGrassOnAreas)->Unit(benchmark::kMillisecond);

// ---- Clearing: one frame's pass with three volumes ----

// The pass as plainly stated, over a copy of the field: every volume tests every remaining tuft.
struct PlainScan {
    std::vector<glm::mat4> matrices;
    std::vector<bool> removed;
    engine::Event<glm::vec3> onRemoved;

    PlainScan(const GrassController& field, long long& removedTufts) {
        const std::vector<glm::mat4>* m = nullptr;
        const std::vector<bool>* r = nullptr;
        field.GetMatricesAndRemovedIndices(m, r);
        matrices = *m;
        removed = *r;
        onRemoved.Subscribe([&removedTufts](glm::vec3) { ++removedTufts; });
    }

    void Pass(const std::vector<GrassDestroyer*>& blades) {
        for (const GrassDestroyer* blade : blades) {
            const glm::vec3 centre = blade->transform().position();
            for (std::size_t i = 0; i < matrices.size(); ++i) {
                const glm::vec3 tuft = TuftGrid::PositionOf(matrices[i]);
                if (!removed[i] && TuftGrid::Reaches(centre, blade->sqrRadius, tuft)) {
                    matrices[i] = glm::mat4(0.0f);
                    removed[i] = true;
                    onRemoved.Invoke(tuft);
                }
            }
        }
    }
};

void BM_Clearing_PlainScan(benchmark::State& state) {
    Field field(ScaleFor(state));
    PlainScan plain(*field.controller, field.removedTufts);
    field.Run(state, "clearing/plain/" + std::to_string(state.range(0)), [&] { plain.Pass(field.blades); });
}
// Each clearing benchmark drives once over the whole field, so both approaches remove the same tufts.
BENCHMARK(BM_Clearing_PlainScan)->Arg(40)->Iterations(Field::FramesPerPass(1.0f))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clearing_PlainScan)->Arg(160)->Iterations(Field::FramesPerPass(2.0f))->Unit(benchmark::kMicrosecond);

void BM_Clearing_CheckDestroyers(benchmark::State& state) {
    Field field(ScaleFor(state));
    const std::string size = std::to_string(state.range(0));
    // The controller's own frame: no mesh is set, so it only clears.
    const double each = field.Run(state, "clearing/fast/" + size, [&] { field.scene.RunUpdate(); });
    std::string label = "vs plain scan: " + Format(Timings()["clearing/plain/" + size] / each) + "x";
    if (state.range(0) == 160) {
        label += "; growth from 40k: " + Format(each / Timings()["clearing/fast/40"]) + "x (target: <= 2x)";
    } else {
        label += " (target: <= 0.1 ms)";
    }
    state.SetLabel(label);
}
BENCHMARK(BM_Clearing_CheckDestroyers)->Arg(40)->Iterations(Field::FramesPerPass(1.0f))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clearing_CheckDestroyers)->Arg(160)->Iterations(Field::FramesPerPass(2.0f))->Unit(benchmark::kMicrosecond);

// ---- Memory ----

void BM_Memory_BytesPerTuft(benchmark::State& state) {
    Field field(ScaleFor(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.controller->memoryBytes());
    }
    const double tufts = field.controller->GetTotalObjects();
    const double perTuft = static_cast<double>(field.controller->memoryBytes()) / tufts;
    state.counters["tufts"] = tufts;
    state.counters["bytes/tuft"] = perTuft;
    // The batches are views of the master array; kept as copies of their matrices they would hold each one twice.
    const double withCopies = perTuft + sizeof(glm::mat4);
    state.SetLabel("vs batches as copies (" + Format(withCopies) + " bytes/tuft): " + Format(withCopies / perTuft) +
                   "x less (target: <= 80)");
}
BENCHMARK(BM_Memory_BytesPerTuft)->Arg(40)->Arg(160)->Iterations(1);

}  // namespace
