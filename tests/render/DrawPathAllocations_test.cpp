// The draw path must not allocate once warm. Every operator new in this binary is seen here; the GL
// driver's own allocations (a software driver compiles shader variants as it meets new states) are told
// apart by the libraries on the call stack and left out.
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> ours{0};

bool CalledByTheDriver() {
    void* frames[48];
    const int n = backtrace(frames, 48);
    for (int i = 0; i < n; ++i) {
        Dl_info info;
        if (dladdr(frames[i], &info) && info.dli_fname &&
            (std::strstr(info.dli_fname, "/dri/") || std::strstr(info.dli_fname, "libLLVM") ||
             std::strstr(info.dli_fname, "libGLX") || std::strstr(info.dli_fname, "libgallium"))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void* operator new(std::size_t size) {
    if (counting.exchange(false)) {  // the check itself must not be counted
        if (!CalledByTheDriver()) {
            ++ours;
        }
        counting = true;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class DrawPath : public rendertest::GlRenderFixture {};

TEST_F(DrawPath, RenderingAWarmFrameAllocatesNothing) {
    TopDown(5.0f);
    Box({0, 0, 0}, {6, 0.1f, 6}, engine::Material::Create("ground"));
    Box({0, 1, 0}, {1, 1, 1}, Unlit({1, 1, 1, 0.5f}, engine::RenderMode::Transparent));
    auto& car = scene.CreateObject("car");
    auto& trail = car.AddComponent<engine::TrailRenderer>();
    trail.time = 1000.0f;
    trail.minVertexDistance = 0.1f;
    auto& smoke = car.AddComponent<engine::ParticleSystem>();
    smoke.emission.rateOverTime = 0.0f;
    smoke.startLifetime = 1000.0f;
    const auto tuft = engine::MeshFactory::Cone(0.1f, 0.2f, 5);
    const auto snow = Unlit({1, 1, 1, 1});
    std::vector<glm::mat4> matrices(3000, glm::mat4(1.0f));
    // A short tyre track and a puff of smoke.
    scene.RunPendingStarts();
    for (int i = 0; i < 4; ++i) {
        car.transform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
        scene.RunLateUpdate();
    }
    smoke.Emit(50);

    const auto frame = [&] {
        for (int first = 0; first < 3000; first += engine::Graphics::kMaxInstancesPerCall) {
            engine::Graphics::DrawMeshInstanced(tuft, snow, matrices.data() + first,
                                                std::min(engine::Graphics::kMaxInstancesPerCall, 3000 - first));
        }
        engine::Graphics::DrawMesh(tuft, glm::mat4(1.0f), snow);
        renderer->RenderFrame();
    };
    frame();
    void* warmBacktrace[4];
    backtrace(warmBacktrace, 4);  // its first call loads what it needs
    counting = true;
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    counting = false;
    EXPECT_EQ(ours.load(), 0);
    const engine::FrameStats& stats = renderer->stats();
    EXPECT_EQ(stats.instancedDrawCalls, 3 + 1);        // the snow and the smoke
    EXPECT_EQ(stats.drawCalls, 3 + 1 + 1 + 2 + 1);      // + the single tuft, two boxes, the track
}

}  // namespace
