#pragma once
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Shader.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace rendertest {

// An active scene stepped frame by frame, as the engine loop would, with repeatable random numbers.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::Time::Reset();
        engine::Random::Seed(1234);
        engine::Device::SetWindowSize(540, 960);
        scene.Activate();
    }
    ~SceneTest() override {
        engine::Time::Reset();
        engine::Shader::ClearGlobals();
        engine::DrawQueue::Instance().Clear();
    }

    void Frame(float dt = 1.0f / 60.0f) {
        engine::Time::BeginFrame(dt);
        scene.RunPendingStarts();
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RemoveDestroyed();
        engine::Time::EndFrame();
    }

    // An orthographic camera high above the origin looking straight down (screen up is world +Z).
    engine::Camera& TopDownCamera(float size = 5.0f, const char* name = "Camera") {
        auto& object = scene.CreateObject(name);
        object.transform().SetPosition({0, 20, 0});
        object.transform().SetEulerAngles({90, 0, 0});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        return camera;
    }

    engine::Scene scene{"render test"};
};

}  // namespace rendertest
