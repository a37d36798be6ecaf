/*
 * Runs whole frames through the renderer and checks what reaches the backend and what the
 * statistics count. Scene renderers, queued draws, trails, particles and overlays go in;
 * RenderFrame sorts them into passes, which a recording backend keeps for inspection. Most tests
 * share a fixture with an active scene, a box mesh and that recorder. The draw queue, the
 * installed renderer and the state registry are reached through static calls, so tests that alter
 * them also put them back.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "RecordingBackend.h"
#include "RenderTestScene.h"
#include "platform/app/Engine.h"
#include "platform/app/StateRegistry.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::Graphics;
using engine::Material;
using engine::MeshFactory;
using engine::MeshRenderer;
using engine::RenderMode;

// Adds a renderer and short helpers to the stepped scene. The tests name each material after its
// object, so the recorded material names tell which objects were drawn and in what order.
class RendererTest : public rendertest::SceneTest {
protected:
    std::shared_ptr<Material> Opaque(const char* name, bool instancing = false) {
        auto m = Material::Create(name);
        m->enableInstancing = instancing;
        return m;
    }
    std::shared_ptr<Material> Transparent(const char* name) {
        return Material::Create(name, glm::vec4(1, 1, 1, 0.5f), RenderMode::Transparent);
    }
    // Gives each object the same box mesh and returns the component, so a caller can go on to
    // disable it or change its object.
    MeshRenderer& Object(const char* name, const glm::vec3& position, std::shared_ptr<Material> material) {
        auto& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(box, std::move(material));
    }
    rendertest::RecordingBackend& Recorder() { return *recorder; }

    std::shared_ptr<engine::Mesh> box = MeshFactory::Box();
    // Not owned by this pointer: the next member hands it to the renderer, which deletes it. It
    // must stay declared before renderer, since members are initialised in declaration order.
    rendertest::RecordingBackend* recorder = new rendertest::RecordingBackend;
    engine::Renderer renderer{std::unique_ptr<engine::RenderBackend>(recorder)};
};

TEST_F(RendererTest, SnowOfFortyThousandTuftsTakesFortyInstancedCallsAndStatsCountEverything) {
    TopDownCamera();
    Object("ground", {0, -1, 0}, Opaque("ground"));
    Object("car", {0, 0, 0}, Opaque("car"));
    const auto tuft = MeshFactory::Cone(0.1f, 0.2f, 5);
    const auto snow = Opaque("snow", true);
    std::vector<glm::mat4> matrices(40000, glm::mat4(1.0f));
    Frame();
    // Steps by the largest batch and trims the last one: 39 calls of 1023 cover 39897 tufts, and
    // the fortieth takes the remaining 103.
    for (int first = 0; first < 40000; first += Graphics::kMaxInstancesPerCall) {
        const int count = std::min(Graphics::kMaxInstancesPerCall, 40000 - first);
        Graphics::DrawMeshInstanced(tuft, snow, matrices.data() + first, count);
    }
    renderer.RenderFrame();

    const engine::FrameStats& stats = renderer.stats();
    EXPECT_EQ(stats.instancedDrawCalls, 40);  // ceil(40000 / 1023)
    // The 40 batches plus ground and car. A plain draw counts as one instance, hence 40002 below.
    EXPECT_EQ(stats.drawCalls, 42);
    EXPECT_EQ(stats.instances, 40002);
    EXPECT_EQ(stats.triangles, 40000LL * tuft->triangleCount() + 2 * box->triangleCount());
    EXPECT_EQ(stats.cameras, 1);

    // The queue is this frame's only: the next frame draws just the scene's renderers.
    Frame();
    renderer.RenderFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_EQ(renderer.stats().instancedDrawCalls, 0);
}

TEST_F(RendererTest, InstancedDrawsOutsideTheLimitsAreRefusedWithAnError) {
    TopDownCamera();
    const auto snow = Opaque("snow", true);
    const auto plain = Opaque("plain", false);
    std::vector<glm::mat4> matrices(1024, glm::mat4(1.0f));
    // Must exist before the draws, because refusals are logged while it listens.
    LogCapture log;
    // One above the limit. The array really holds 1024 matrices, so only the count is at fault.
    Graphics::DrawMeshInstanced(box, snow, matrices.data(), 1024);
    Graphics::DrawMeshInstanced(box, plain, matrices.data(), 10);
    Graphics::DrawMeshInstanced(box, snow, matrices.data(), -1);
    Graphics::DrawMeshInstanced(box, snow, matrices.data(), 0);  // an empty last batch is fine
    Graphics::DrawMeshInstanced(box, snow, matrices.data(), 1023);
    renderer.RenderFrame();

    const auto errors = log.Texts(engine::LogKind::Error);
    // The three errors are for 1024 instances, the plain material and the negative count; the
    // empty batch logs nothing and adds no draw call.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("1024 instances"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("does not allow instancing"), std::string::npos) << errors[1];
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().instances, 1023);
}

TEST_F(RendererTest, TransparentDrawsComeAfterOpaqueOnesFromFarToNear) {
    TopDownCamera();  // at height 20 looking down: lower is farther
    // From height 20 the distances are 15 for the near glass, 20 for the middle and 25 for the far
    // one. They are created in another order, so creation order alone cannot give the expected
    // result.
    Object("near glass", {0, 5, 0}, Transparent("near glass"));
    Object("wall", {0, 0, 0}, Opaque("wall"));
    Object("far glass", {0, -5, 0}, Transparent("far glass"));
    Object("middle glass", {0, 0, 0}, Transparent("middle glass"));
    Object("floor", {0, -6, 0}, Opaque("floor"));
    Frame();
    renderer.RenderFrame();

    // Opaque ones keep the order they were added in.
    EXPECT_EQ(Recorder().MaterialOrder(),
              (std::vector<std::string>{"wall", "floor", "far glass", "middle glass", "near glass"}));
}

TEST_F(RendererTest, OnlyEnabledActiveRenderersOnTheCamerasLayersAreDrawn) {
    auto& camera = TopDownCamera();
    // Only bit 0 is set, so layer 5, which is bit 5, is hidden from this camera.
    camera.cullingMask = 1 << 0;
    Object("shown", {0, 0, 0}, Opaque("shown"));
    Object("disabled", {0, 0, 0}, Opaque("disabled")).SetEnabled(false);
    Object("inactive", {0, 0, 0}, Opaque("inactive")).gameObject().SetActive(false);
    Object("other layer", {0, 0, 0}, Opaque("other layer")).gameObject().SetLayer(5);
    auto& destroyed = Object("destroyed", {0, 0, 0}, Opaque("destroyed"));
    // No Frame() follows, so RemoveDestroyed has not run when the frame is rendered. The renderer
    // itself has to skip the destroyed object.
    scene.Destroy(destroyed.gameObject());
    // Queued draws carry their layer as the last argument and pass through the same mask as scene
    // objects.
    Graphics::DrawMesh(box, glm::mat4(1.0f), Opaque("queued on 5"), 5);
    Graphics::DrawMesh(box, glm::mat4(1.0f), Opaque("queued on 0"), 0);
    renderer.RenderFrame();

    auto drawn = Recorder().MaterialOrder();
    // Sorted because this test is about which draws appear, not about their order.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"queued on 0", "shown"}));
}

TEST_F(RendererTest, CamerasWithTargetsDrawFirstThenScreenCamerasByDepth) {
    // Creation order and depth both differ from the expected order. The preview has the highest
    // depth, 10, yet goes first because it has a target; then come back at -1 and front at 5.
    auto& front = TopDownCamera(5.0f, "front");
    front.depth = 5;
    front.clearFlags = engine::CameraClear::DepthOnly;
    auto& back = TopDownCamera(5.0f, "back");
    back.depth = -1;
    auto& preview = TopDownCamera(5.0f, "preview");
    preview.depth = 10;
    preview.SetTargetTexture(std::make_shared<engine::RenderTarget>(64, 32));
    Object("thing", {0, 0, 0}, Opaque("thing"));
    renderer.RenderFrame();

    const auto& passes = Recorder().passes;
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].target, preview.targetTexture().get());
    // The size comes from the target, while a camera without one uses the window, as the last pass
    // shows.
    EXPECT_EQ(passes[0].size, glm::ivec2(64, 32));
    EXPECT_EQ(passes[1].target, nullptr);
    EXPECT_EQ(passes[1].clear, engine::CameraClear::SolidColor);  // "back"
    EXPECT_EQ(passes[2].clear, engine::CameraClear::DepthOnly);   // "front"
    EXPECT_EQ(passes[2].size, glm::ivec2(540, 960));
    EXPECT_EQ(renderer.stats().cameras, 3);
    // A single object seen by three cameras gives three draw calls.
    EXPECT_EQ(renderer.stats().drawCalls, 3);
}

TEST_F(RendererTest, TrailsAndParticlesAreDrawnAsTransparentGeometryWithTheParticlesOwnColours) {
    TopDownCamera();
    Object("ground", {0, -1, 0}, Opaque("ground"));
    auto& car = scene.CreateObject("car");
    auto& trail = car.AddComponent<engine::TrailRenderer>();
    // With no minimum distance, the one-unit move between the two frames is enough for the single
    // ribbon quad counted at the end.
    trail.minVertexDistance = 0.0f;
    auto& smoke = car.AddComponent<engine::ParticleSystem>();
    // Stopped so that the particles come from Emit(7) alone and the count is exact.
    smoke.Stop();
    smoke.startColor = engine::MinMaxGradient(glm::vec4(1, 0, 0, 0.5f));
    Frame();
    car.transform().SetPosition({1, 0, 0});
    Frame();
    // Follows the colour setting, which applies to particles as they start, and the last Frame(),
    // so none of the seven ages before it is drawn.
    smoke.Emit(7);
    renderer.RenderFrame();

    const auto& draws = Recorder().draws;
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].material, "ground");
    EXPECT_EQ(draws[1].mesh, "Trail");
    EXPECT_FALSE(draws[1].instanced);
    EXPECT_EQ(draws[2].material, "Particle");
    EXPECT_TRUE(draws[2].instanced);
    // All seven particles share one instanced call, with one colour per instance.
    EXPECT_EQ(draws[2].count, 7);
    EXPECT_EQ(draws[2].colors, std::vector<glm::vec4>(7, glm::vec4(1, 0, 0, 0.5f)));
    EXPECT_EQ(renderer.stats().triangles, 12 + 2 + 7 * 2);  // the ground, one ribbon quad, seven quads
}

TEST_F(RendererTest, OverlaysDrawOnTheScreenAfterTheCamerasInTheirOrder) {
    TopDownCamera();
    Object("scene", {0, 0, 0}, Opaque("scene"));
    const auto quad = MeshFactory::Quad();
    const auto later = Material::Create("later");
    const auto earlier = Material::Create("earlier");
    // Filled in by a callback that runs during RenderFrame, so this variable has to outlive that
    // call.
    glm::ivec2 seenSize{0, 0};
    // Registered as 20, 15 and 10, so the expected result comes from the order number and not from
    // the order of registration.
    renderer.AddOverlay(20, [&](engine::OverlayContext& ui) { ui.DrawMesh(*quad, *later, glm::mat4(1.0f)); });
    const int removed = renderer.AddOverlay(15, [&](engine::OverlayContext& ui) {
        ui.DrawMesh(*quad, *later, glm::mat4(1.0f));
    });
    renderer.AddOverlay(10, [&](engine::OverlayContext& ui) {
        seenSize = ui.screenSize();
        ui.DrawMesh(*quad, *earlier, glm::mat4(1.0f));
    });
    // The id returned by AddOverlay selects the entry. Had the overlay stayed, "later" would
    // appear twice in the recorded order.
    renderer.RemoveOverlay(removed);
    renderer.RenderFrame();

    EXPECT_EQ(Recorder().MaterialOrder(), (std::vector<std::string>{"scene", "earlier", "later"}));
    // One pass for the camera and a single one, without depth test, shared by both overlays.
    ASSERT_EQ(Recorder().passes.size(), 2u);
    EXPECT_FALSE(Recorder().passes[1].depthTest);
    EXPECT_EQ(seenSize, glm::ivec2(540, 960));
    EXPECT_EQ(renderer.stats().drawCalls, 3);
}

TEST_F(RendererTest, WhereNothingDrawsInstancedDrawsAreCountedWithoutCopyingTheirMatrices) {
    TopDownCamera();
    // Used in place of the fixture's renderer, whose recorder would need the matrices.
    engine::Renderer headless{std::make_unique<engine::NullRenderBackend>()};
    auto& queue = engine::DrawQueue::Instance();
    // The queue is a shared instance, so this setting outlasts the test unless it is turned back
    // on below.
    queue.SetKeepsInstanceMatrices(false);
    const auto tuft = MeshFactory::Cone(0.1f, 0.2f, 5);
    auto snow = Material::Create("snow");
    snow->enableInstancing = true;
    const std::vector<glm::mat4> matrices(3000, glm::mat4(1.0f));
    std::vector<std::uint32_t> first(1000), second(600);
    std::iota(first.begin(), first.end(), 0u);
    std::iota(second.begin(), second.end(), 2000u);
    // Spans only view the two vectors, which must stay alive and unchanged while picks is in use.
    // The values are positions in matrices, 0 to 999 and 2000 to 2599, all below its size of 3000.
    const std::vector<std::span<const std::uint32_t>> picks = {first, second};
    Frame();
    // Batches run across the lists: 1600 picks become 1023 + 577, two calls, where splitting at
    // the limit within one list would never be needed.
    Graphics::DrawMeshInstanced(tuft, snow, matrices.data(), picks);
    Graphics::DrawMeshInstanced(tuft, snow, matrices.data(), 10);
    // Two draws are queued by now, yet no matrix was stored; the statistics below come from the
    // counts.
    EXPECT_TRUE(queue.matrices().empty());
    headless.RenderFrame();
    // Restored before the checks, so even a failing one leaves the queue as other tests expect it.
    queue.SetKeepsInstanceMatrices(true);

    EXPECT_EQ(headless.stats().instancedDrawCalls, 3) << "1600 picked take two calls, the 10 one";
    EXPECT_EQ(headless.stats().instances, 1610);
    EXPECT_EQ(headless.stats().triangles, 1610LL * tuft->triangleCount());
}

// Works without the fixture, so it has to undo its own changes to static state at the end.
TEST(RendererInstall, TheEngineRendersEachFrameAndTheStateDumpReportsTheStatistics) {
    engine::Engine loop;
    engine::Scene scene("installed");
    scene.Activate();
    auto& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    scene.CreateObject("box").AddComponent<MeshRenderer>(MeshFactory::Box(), Material::Create("box"));
    // The argument true asks for the headless backend, which explains the error expected from
    // ReadPixels below.
    engine::Renderer& renderer = engine::Renderer::Install(loop, engine::Renderer::CreateBackend(true));
    EXPECT_EQ(engine::Renderer::Current(), &renderer);

    loop.Render();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    const auto state = engine::StateRegistry::Collect();
    ASSERT_TRUE(state.contains("render"));
    // The dump must agree with the renderer's own statistics: one box, 12 triangles.
    EXPECT_EQ(state["render"]["drawCalls"], 1);
    EXPECT_EQ(state["render"]["triangles"], 12);

    std::string error;
    engine::CapturedImage image;
    camera.SetTargetTexture(std::make_shared<engine::RenderTarget>(8, 8));
    renderer.RenderCamera(camera);
    // Rendering into a target works without a display, but there are no pixels to read, so the
    // call returns false and gives the reason in error.
    EXPECT_FALSE(renderer.ReadPixels(*camera.targetTexture(), image, error));
    EXPECT_NE(error.find("headless"), std::string::npos);

    engine::Renderer::Uninstall();
    EXPECT_EQ(engine::Renderer::Current(), nullptr);
    loop.Render();  // the engine's render system outlives the renderer harmlessly
    // Removed by name, so that the static registry keeps no "render" entry for the tests that
    // follow.
    engine::StateRegistry::Remove("render");
}

}  // namespace
