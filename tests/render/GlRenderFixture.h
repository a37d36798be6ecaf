/*
 * Lets a test build a small scene, draw it through real OpenGL and check the bytes that come out.
 * SetUp makes the context, then the backend and renderer on top of it, and activates the scene
 * that the camera and box helpers add objects to. Capture draws one frame and reads back one
 * camera's target; Pixel, Near and Count then judge the image. Shader globals and the draw queue
 * live outside the fixture, so TearDown resets them between tests.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace rendertest {

// A real GL renderer on a hidden window's context, drawing an active scene into off-screen targets that
// the tests read back.
class GlRenderFixture : public ::testing::Test {
protected:
    static constexpr glm::vec4 kSky{0.2f, 0.4f, 0.8f, 1.0f};

    void SetUp() override {
        std::string error;
        // The backend works on this context, so it comes first. A failed assertion ends SetUp, and
        // googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(context.Create(error)) << error;
        auto gl = std::make_unique<engine::GlRenderBackend>();
        ASSERT_TRUE(gl->ok());
        renderer = std::make_unique<engine::Renderer>(std::move(gl));
        engine::Time::Reset();
        scene.Activate();
    }
    void TearDown() override {
        engine::Shader::ClearGlobals();
        engine::DrawQueue::Instance().Clear();
    }

    // An orthographic camera drawing into a fresh target of `size` pixels.
    engine::Camera& CameraAt(const glm::vec3& position, const glm::vec3& euler, float orthoSize,
                             glm::ivec2 size = {64, 64}, int samples = 1) {
        auto& object = scene.CreateObject("camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = orthoSize;
        camera.backgroundColor = kSky;
        camera.SetTargetTexture(std::make_shared<engine::RenderTarget>(size.x, size.y, samples));
        return camera;
    }
    // From 20 units up and pitched 90 degrees down, size 5 is half the view's height: 10 x 10
    // units on 64 x 64 pixels, or 6.4 pixels per unit.
    engine::Camera& TopDown(float orthoSize = 5.0f) { return CameraAt({0, 20, 0}, {90, 0, 0}, orthoSize); }

    std::shared_ptr<engine::Material> Unlit(const glm::vec4& color,
                                            engine::RenderMode mode = engine::RenderMode::Opaque) {
        auto m = engine::Material::Create("unlit", color, mode);
        // Without lighting the colour reaches the target unchanged, so tests can compare exact
        // bytes.
        m->lit = false;
        m->enableInstancing = true;
        return m;
    }
    engine::MeshRenderer& Box(const glm::vec3& position, const glm::vec3& size,
                              std::shared_ptr<engine::Material> material) {
        auto& object = scene.CreateObject("box");
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(size);
        return object.AddComponent<engine::MeshRenderer>(cube, std::move(material));
    }

    // Renders the frame and reads the camera's target back (top row first).
    engine::CapturedImage Capture(const engine::Camera& camera) {
        renderer->RenderFrame();
        engine::CapturedImage image;
        std::string error;
        // EXPECT rather than ASSERT, as the fatal macros need a void function and this one returns
        // an image.
        EXPECT_TRUE(renderer->ReadPixels(*camera.targetTexture(), image, error)) << error;
        return image;
    }
    // The pixel at (x, y) from the bottom-left corner, as 0..255 values.
    static glm::ivec3 Pixel(const engine::CapturedImage& image, int x, int y) {
        // Rows are stored top first, three bytes a pixel, so y is flipped: in a 64-row image y = 2
        // is row 61.
        const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 3;
        return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
    }
    static glm::ivec3 Rgb(const glm::vec4& color) { return glm::ivec3(glm::round(glm::vec3(color) * 255.0f)); }
    static bool Near(const glm::ivec3& a, const glm::ivec3& b, int tolerance = 3) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(tolerance)));
    }
    // How many pixels are within `tolerance` of `color`.
    static int Count(const engine::CapturedImage& image, const glm::ivec3& color, int tolerance = 3) {
        int n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                n += Near(Pixel(image, x, y), color, tolerance) ? 1 : 0;
            }
        }
        return n;
    }

    // Members are destroyed in reverse order, so the context, declared first, goes last, after the
    // scene, the mesh and the renderer.
    engine::GlContext context;
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<engine::Mesh> cube = engine::MeshFactory::Box();
    engine::Scene scene{"pixels"};
};

}  // namespace rendertest
