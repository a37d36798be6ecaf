/*
 * Tests the camera rig: how CameraController finds its camera, shakes its position and size, and
 * pauses the follow. Load builds the rig, with an optional callback that alters the scene before
 * the components wake, and Frame or Run then advances it. Position shakes move the camera relative
 * to the rig while CameraFollow moves the rig itself, so the two are checked separately. Position
 * shakes are ranked by magnitude; size shakes simply replace one another. Both must end exactly at
 * the resting values, or errors would add up from shake to shake.
 */
#include <functional>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "vehicle/CameraRig.h"

namespace {

using cameratest::CameraRig;
using cameratest::ExpectNear;
using cameratest::kCameraRest;
using cameratest::kSize;

class CameraControllerTest : public CameraRig {};

TEST_F(CameraControllerTest, FindsTheRigCameraAndFollowAtCreation) {
    Load();
    EXPECT_EQ(controller->mainCam, camera);
    EXPECT_EQ(controller->cameraFollow, follow);
    EXPECT_EQ(controller->originalOrthoSize, kSize);
    // The shaken value starts at the original size on all axes, so the first size shake begins
    // without a jump.
    EXPECT_EQ(controller->orthographicShake, glm::vec3(kSize));
}

TEST_F(CameraControllerTest, FallsBackToTheMainCameraWhenTheRigHasNone) {
    engine::Camera* elsewhere = nullptr;
    Load([&](engine::Scene& s) {
        s.Destroy(*camera);  // before waking: the rig is left without a camera
        camera = nullptr;
        engine::GameObject& other = s.CreateObject("Main Camera");
        other.SetTag(engine::Camera::kMainCameraTag);
        elsewhere = &other.AddComponent<engine::Camera>();
        // Differs from the rig's usual size, so the check below proves the size was read from the
        // fallback camera.
        elsewhere->orthographicSize = 7.0f;
    });
    EXPECT_EQ(controller->mainCam, elsewhere);
    EXPECT_EQ(controller->originalOrthoSize, 7.0f);
}

TEST_F(CameraControllerTest, WithoutAnyCameraShakesAreRefusedWithAWarning) {
    // Opened before Load, because the missing camera is reported while the rig wakes.
    LogCapture log;
    Load([&](engine::Scene& s) {
        s.Destroy(*camera);
        camera = nullptr;
    });
    EXPECT_TRUE(log.Contains("CameraController on \"CameraRig\": no camera"));
    controller->HardShake();
    controller->ShakeOrthograpicSize({3.0f, 0.3f, 25, 90.0f});
    EXPECT_FALSE(controller->shakeSequence.IsActive());
    EXPECT_FALSE(controller->orthoShakeTween.IsActive());
    EXPECT_TRUE(log.Contains("position shake ignored"));
    Run(0.5f);
}

// Two shake requests in a row, and whether the second is expected to take over.
struct PriorityCase {
    const char* name;
    float first;
    float runBetween;  // seconds of the first shake before the second request
    float second;
    // Whether the first shake should still be going at the second request; checked as a
    // precondition, so a wrong timing cannot make a case pass by accident.
    bool firstRunning;
    bool secondPlays;
};

TEST_F(CameraControllerTest, AWeakerShakeNeverCutsAStrongerOneShort) {
    // The first shake lasts 1 s: after 0.2 s it is still running, after 1.2 s it is over and its
    // magnitude must no longer block a weaker one. Equal magnitudes count as strong enough to
    // restart.
    const PriorityCase cases[] = {
        {"weaker during stronger", 3.0f, 0.2f, 0.5f, true, false},
        {"stronger during weaker", 0.5f, 0.2f, 3.0f, true, true},
        {"equal restarts", 2.0f, 0.2f, 2.0f, true, true},
        {"weaker after stronger ended", 3.0f, 1.2f, 0.5f, false, true},
    };
    Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->Shake(c.first, 1.0f, 10, 90.0f);
        // Keeps hold of the first shake, since shakeSequence is overwritten if the second one
        // takes over.
        const engine::TweenHandle first = controller->shakeSequence;
        Run(c.runBetween);
        ASSERT_EQ(first.IsPlaying(), c.firstRunning);
        ASSERT_EQ(CameraLocal() != kCameraRest, c.firstRunning);
        // The different duration, 0.75 s against 1 s, tells the second shake from the first.
        controller->Shake(c.second, 0.75f, 10, 90.0f);
        if (c.secondPlays) {
            EXPECT_FALSE(first.IsActive());
            EXPECT_EQ(controller->shakeSequence.Duration(), 0.75f);
            EXPECT_EQ(controller->currentShakeMagnitude, c.second);
            EXPECT_EQ(CameraLocal(), kCameraRest) << "the new shake starts from the rest position";
        } else {
            EXPECT_TRUE(first.IsPlaying());
            // The same tween object, so the refused request did not even restart the running
            // shake.
            EXPECT_EQ(controller->shakeSequence.Lock(), first.Lock());
            EXPECT_EQ(controller->currentShakeMagnitude, c.first);
        }
        // Outlasts whichever shake is left, so the next case starts from rest with nothing
        // running.
        Run(1.2f);
        EXPECT_EQ(CameraLocal(), kCameraRest);
    }
}

TEST_F(CameraControllerTest, PositionShakeMovesTheCameraAgainstTheMovingRigAndEndsAtRest) {
    Load();
    controller->Shake(2.0f, 0.5f, 10, 90.0f);
    bool moved = false;
    for (int i = 0; i < 24; ++i) {
        car->transform().SetPosition({i * 0.5f, 0.0f, i * 1.0f});
        Frame();
        moved = moved || glm::length(CameraLocal() - kCameraRest) > 0.1f;
        // The rig must keep its exact offset from the car: the shake may move only the camera
        // inside it.
        ExpectNear(rig->transform().position(), car->transform().position() + glm::vec3(0, 20, -15));
        // With up to 2 units on each of three axes the furthest corner is 2 * sqrt(3), about 3.46,
        // from rest.
        EXPECT_LE(glm::length(CameraLocal() - kCameraRest), 2.0f * std::sqrt(3.0f) + 1e-4f);
    }
    EXPECT_TRUE(moved);
    // Rest is compared exactly, not within a tolerance, as leftovers would pile up over many
    // shakes.
    Run(0.2f);
    EXPECT_FALSE(controller->shakeSequence.IsActive());
    EXPECT_EQ(CameraLocal(), kCameraRest);
}

TEST_F(CameraControllerTest, ShakeRecordNeedsAPositiveMagnitude) {
    Load();
    // Zero and negative magnitudes are both ignored and start no tween.
    controller->Shake(ScreenShake{0.0f, 1.0f, 10, 90.0f});
    controller->Shake(ScreenShake{-1.0f, 1.0f, 10, 90.0f});
    EXPECT_FALSE(controller->shakeSequence.IsActive());
    controller->Shake(CameraController::ScreenShake{0.5f, 0.7f, 25, 90.0f});
    EXPECT_TRUE(controller->shakeSequence.IsPlaying());
    EXPECT_EQ(controller->shakeSequence.Duration(), 0.7f);
    EXPECT_EQ(controller->currentShakeMagnitude, 0.5f);
}

TEST_F(CameraControllerTest, PresetShakes) {
    struct Preset {
        const char* name;
        std::function<void(CameraController&)> shake;
        float magnitude;
        float duration;
    };
    const Preset presets[] = {
        {"small", [](CameraController& c) { c.SmallShake(); }, 0.25f, 0.1f},
        {"medium", [](CameraController& c) { c.MediumShake(); }, 2.0f, 0.3f},
        {"hard", [](CameraController& c) { c.HardShake(); }, 3.0f, 0.5f},
        {"test", [](CameraController& c) { c.TestShake(); }, 1.5f, 0.2f},
    };
    Load();
    // TestShake takes its magnitude and duration from these two fields, where the other presets
    // use fixed values.
    controller->magni = 1.5f;
    controller->dura = 0.2f;
    for (const auto& p : presets) {
        SCOPED_TRACE(p.name);
        p.shake(*controller);
        EXPECT_EQ(controller->currentShakeMagnitude, p.magnitude);
        EXPECT_EQ(controller->shakeSequence.Duration(), p.duration);
        // Each shake must be over before the next preset: the test shake of 1.5 would be refused
        // while the hard one of 3.0 was still running.
        Run(p.duration + cameratest::kFrame);
        EXPECT_FALSE(controller->shakeSequence.IsActive());
    }
}

TEST_F(CameraControllerTest, SizeShakeFollowsTheShakenValueAndEndsExactlyAtTheOriginalSize) {
    Load();
    camera->orthographicSize = 23.0f;  // what an unloaded level leaves behind
    controller->ShakeOrthograpicSize({3.0f, 0.3f, 25, 90.0f});
    bool changed = false;
    // The frame limit keeps a tween that does not finish from hanging the test.
    for (int frame = 0; frame < 64 && controller->orthoShakeTween.IsPlaying(); ++frame) {
        Frame();
        // Asked again because the frame just run may have ended the shake and put the original
        // size back.
        if (controller->orthoShakeTween.IsPlaying()) {
            EXPECT_EQ(camera->orthographicSize, controller->orthographicShake.x);
            EXPECT_EQ(controller->orthographicShake.z, kSize) << "z is never shaken";
            changed = changed || std::abs(camera->orthographicSize - kSize) > 0.05f;
        }
    }
    EXPECT_TRUE(changed);
    EXPECT_FALSE(controller->orthoShakeTween.IsActive());
    EXPECT_EQ(camera->orthographicSize, kSize);
    // One more frame shows that nothing writes a shaken size after the end.
    Frame();
    EXPECT_EQ(camera->orthographicSize, kSize);
}

TEST_F(CameraControllerTest, ASizeShakeReplacedMidwayStillEndsCentredOnTheOriginalSize) {
    Load();
    controller->ShakeOrthograpicSize({3.0f, 1.0f, 10, 90.0f});
    const engine::TweenHandle first = controller->orthoShakeTween;
    Run(0.3f);
    // Makes sure the replacement arrives while the value is off centre, which is the case under
    // test.
    ASSERT_NE(controller->orthographicShake, glm::vec3(kSize));
    // Weaker than the running shake, yet it takes over: size shakes have no ranking by magnitude.
    // It must centre on the original size, not on the shaken value it finds.
    controller->ShakeOrthograpicSize({2.0f, 0.3f, 10, 90.0f});
    EXPECT_FALSE(first.IsActive());
    Run(0.5f);
    EXPECT_EQ(camera->orthographicSize, kSize);
    EXPECT_EQ(controller->orthographicShake, glm::vec3(kSize));
}

TEST_F(CameraControllerTest, DisabledFollowKeepsTheRigStillUntilEnabledAgain) {
    Load();
    Frame();
    controller->DisableFollow();
    const glm::vec3 held = rig->transform().position();
    // Moves the car well away, so a follow that was still active would show at once.
    car->transform().SetPosition({4.0f, -8.0f, 30.0f});
    Run(0.25f);
    EXPECT_EQ(rig->transform().position(), held);
    controller->EnableFollow();
    Frame();
    // Car position plus the offset (0, 20, -15): the rig catches up within one frame, with no
    // easing.
    ExpectNear(rig->transform().position(), glm::vec3(4.0f, 12.0f, 15.0f));
}

TEST_F(CameraControllerTest, DestroyingTheRigTakesItsShakesAlong) {
    Load();
    controller->HardShake();
    controller->ShakeOrthograpicSize({3.0f, 0.3f, 25, 90.0f});
    scene->Destroy(*rig);
    Frame();
    EXPECT_EQ(engine::Tweens().ActiveCount(), 0);
    // Runs past the length of both shakes, so a surviving callback would touch the destroyed
    // camera here.
    Run(0.5f);
}

TEST_F(CameraControllerTest, StateReportsTheCameraAndWhetherItFollows) {
    EXPECT_TRUE(CameraController::StateJson().is_null()) << "no rig loaded";
    Load();
    Frame();
    controller->DisableFollow();
    camera->orthographicSize = 9.5f;
    const auto state = CameraController::StateJson();
    // The world position is reported, unlike the local one that the shake tests read.
    const glm::vec3 p = camera->transform().position();
    EXPECT_EQ(state["position"], nlohmann::json({p.x, p.y, p.z}));
    EXPECT_EQ(state["orthographicSize"], 9.5f);
    EXPECT_EQ(state["follow"], false);
    ExpectNear(p, rig->transform().position() + kCameraRest);
}

}  // namespace
