/*
 * Builds a small scene with a car, a camera rig and the rig's child camera, and steps it by hand
 * at a fixed frame time. Load has to come first: it registers and loads the scene, and the build
 * step fills the object pointers that Frame, CameraLocal and the tests then use. Frame advances
 * the scene once and Run repeats it for a length of time. Scenes, tweens and the clock are shared
 * by the whole process, so they are reset before and after each test.
 */
#pragma once
#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "vehicle/CameraController.h"
#include "vehicle/CameraFollow.h"

namespace cameratest {

// 1/64 s: frame times that add up exactly.
inline constexpr float kFrame = 1.0f / 64.0f;
inline constexpr float kSize = 12.0f;
inline const glm::vec3 kRigStart{0.0f, 20.0f, -15.0f};
inline const glm::vec3 kCameraRest{0.0f, 1.0f, -5.0f};

// A camera rig as the game scene has it: the rig object with the controller and the follow component,
// its child "Main Camera", and a car to follow. Frames run in the engine loop's order.
class CameraRig : public ::testing::Test {
protected:
    using Build = std::function<void(engine::Scene&)>;

    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }

    // Builds the standard rig; `extra` may change it before the scene wakes.
    void Load(const Build& extra = {}) {
        // The registered callback outlives this call, so it holds `extra` by value. It also holds
        // `this`, so it must not run once the fixture is gone.
        engine::Scenes().Register("CameraRigTest", [this, extra] {
            return std::vector<engine::SceneManager::BuildStep>{[this, extra](engine::Scene& s) {
                BuildRig(s);
                if (extra) {
                    extra(s);
                }
            }};
        });
        engine::Scenes().LoadScene("CameraRigTest");
        engine::Scenes().Tick();
        scene = engine::Scenes().ActiveScene();
        // rig is set inside the build step, so this lookup relies on the build having finished
        // above; until then the pointer is null.
        controller = rig->GetComponent<CameraController>();
        follow = rig->GetComponent<CameraFollow>();
    }

    void Frame() {
        engine::Time::BeginFrame(kFrame);
        scene->RunPendingStarts();
        scene->RunUpdate();
        // Tweens advance between update and late update, so late-update code sees the values
        // tweened in this same frame.
        engine::Tweens().Update(kFrame, kFrame);
        scene->RunLateUpdate();
        scene->RemoveDestroyed();
        engine::Time::EndFrame();
    }

    void Run(float seconds) {
        // Rounds to whole frames: 0.5 s gives 32 frames, while 0.005 s is 0.32 of a frame and runs
        // none.
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) {
            Frame();
        }
    }

    glm::vec3 CameraLocal() const { return camera->transform().localPosition(); }

    engine::Scene* scene = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    CameraFollow* follow = nullptr;

private:
    static void ResetGlobals() {
        engine::Scenes().UnloadAll();
        engine::Tweens().KillAll();
        engine::Time::Reset();
    }

    void BuildRig(engine::Scene& s) {
        car = &s.CreateObject("Car");
        rig = &s.CreateObject("CameraRig");
        rig->transform().SetPosition(kRigStart);
        engine::GameObject& cameraObject = rig->CreateChild("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.transform().SetLocalPosition(kCameraRest);
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = kSize;
        rig->AddComponent<CameraController>();
        auto& rigFollow = rig->AddComponent<CameraFollow>();
        rigFollow.Target = car;
        rigFollow.LookAt = false;
        // The same numbers as the y and z of kRigStart, so for a car at the origin the rig already
        // starts at its follow offset.
        rigFollow.DistanceY = 20.0f;
        rigFollow.DistanceZ = -15.0f;
    }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace cameratest
