/*
 * Drives small scene components through hand-run frames and checks the positions, rotations and
 * active flags they produce. Each test builds its objects, sets the components' fields, activates
 * the scene and only then runs a frame, so the components start with their final settings.
 * Platform, time and the development tools switch are global state that the fixture resets after
 * each test.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "util/ConstantRotation.h"
#include "util/DisableIfReleaseBuild.h"
#include "util/EnableAndroid.h"
#include "util/EnableIphone.h"
#include "util/FollowTransform.h"
#include "util/PlatformEnabledObjects.h"

namespace {

using engine::GameObject;

class SceneComponents : public ::testing::Test {
protected:
    // These settings outlive the scene; without the reset, a platform or switch set in one test
    // would decide the outcome of the next.
    void TearDown() override {
        engine::Device::Reset();
        engine::Time::Reset();
        DisableIfReleaseBuild::developmentToolsEnabled = false;
    }

    // One frame in order: starts come before the first update so that components can record their
    // starting state, late updates follow all updates, and destroyed objects go last.
    void Frame() {
        scene.RunPendingStarts();
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RemoveDestroyed();
    }

    engine::Scene scene{"components"};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// By default the follower's starting x and z serve as its distance from the target, while its y
// never changes.
TEST_F(SceneComponents, FollowTransformDefaultsKeepOwnHeightAndStopAtMinX) {
    GameObject& car = scene.CreateObject("car");
    car.transform().SetPosition({5, 7, 3});
    GameObject& camera = scene.CreateObject("camera");
    camera.transform().SetPosition({1, 2, -10});
    auto& follow = camera.AddComponent<FollowTransform>();
    follow.target = &car.transform();
    scene.Activate();

    Frame();
    // x is 1 + 5 = 6 and z is -10 + 3 = -7; the car's height of 7 is ignored.
    ExpectNear(camera.transform().position(), {6, 2, -7});
    // The car is now left of the limit, so x stops there while z still follows: -10 + 0.
    car.transform().SetPosition({-4, 100, 0});
    Frame();
    ExpectNear(camera.transform().position(), {1, 2, -10});  // x = minX + offset.x, own height kept
}

TEST_F(SceneComponents, FollowTransformCanFollowHeightAndKeepDepth) {
    GameObject& car = scene.CreateObject("car");
    car.transform().SetPosition({5, 7, 3});
    GameObject& shadow = scene.CreateObject("shadow");
    shadow.transform().SetPosition({1, 2, -10});
    auto& follow = shadow.AddComponent<FollowTransform>();
    follow.target = &car.transform();
    follow.offset = {0, 1, 0};
    follow.addStartingX = false;
    follow.addStartingZ = false;
    follow.dontFollowY = false;
    follow.dontFollowZ = true;
    follow.minX = 8;
    scene.Activate();

    Frame();
    // The car's x of 5 is raised to the limit 8, y is 7 plus the offset 1, and z stays at the
    // follower's own -10.
    ExpectNear(shadow.transform().position(), {8, 8, -10});
}

TEST_F(SceneComponents, ConstantRotationTurnsItsTargetByRateTimesFrameTime) {
    GameObject& own = scene.CreateObject("spinner");
    // No target is set here, so the component turns its own object; the second one names its
    // target explicitly.
    auto& spin = own.AddComponent<ConstantRotation>();
    spin.rotation = {0, 90, 0};
    GameObject& other = scene.CreateObject("coin");
    auto& remote = other.AddComponent<ConstantRotation>();
    remote.target = &other.transform();
    remote.rotation = {0, 0, 40};
    scene.Activate();

    // The frame time has to be set before the update reads it: 90 degrees a second for 0.5 s gives
    // 45, and 40 gives 20.
    engine::Time::BeginFrame(0.5f);
    Frame();
    ExpectNear(own.transform().localEulerAngles(), {0, 45, 0});
    ExpectNear(other.transform().localEulerAngles(), {0, 0, 20});
}

struct PlatformCase {
    engine::PlatformKind platform;
    bool androidActive;
    bool iosActive;
};

// Combines the scene fixture with a platform parameter, so the same scene is checked once per
// platform.
class PlatformSwitches : public SceneComponents, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformSwitches, ShowExactlyTheRunningPlatformsObjects) {
    const PlatformCase& c = GetParam();
    // The platform must be chosen before the frame in which the components look at it.
    engine::Device::SetPlatform(c.platform);
    GameObject& androidOnly = scene.CreateObject("androidOnly");
    GameObject& iosOnly = scene.CreateObject("iosOnly");
    // One object begins active and the other inactive, so the switch has to work in both
    // directions.
    iosOnly.SetActive(false);
    auto& objects = scene.CreateObject("switch").AddComponent<PlatformEnabledObjects>();
    objects.android = &androidOnly;
    objects.ios = &iosOnly;
    scene.CreateObject("onlyIos").AddComponent<PlatformEnabledObjects>().ios = &iosOnly;  // android unset
    GameObject& enableAndroid = scene.CreateObject("enableAndroid");
    enableAndroid.AddComponent<EnableAndroid>();
    GameObject& enableIphone = scene.CreateObject("enableIphone");
    enableIphone.AddComponent<EnableIphone>();
    scene.Activate();

    Frame();
    EXPECT_EQ(androidOnly.activeSelf(), c.androidActive);
    EXPECT_EQ(iosOnly.activeSelf(), c.iosActive);
    EXPECT_EQ(enableAndroid.activeSelf(), c.androidActive);
    EXPECT_EQ(enableIphone.activeSelf(), c.iosActive);

    // Put the object in the wrong state by hand: calling Check again must correct it, not just the
    // first start.
    androidOnly.SetActive(!c.androidActive);
    objects.Check();
    EXPECT_EQ(androidOnly.activeSelf(), c.androidActive);
}

INSTANTIATE_TEST_SUITE_P(All, PlatformSwitches,
                         ::testing::Values(PlatformCase{engine::PlatformKind::Desktop, false, false},
                                           PlatformCase{engine::PlatformKind::Android, true, false},
                                           PlatformCase{engine::PlatformKind::iOS, false, true}));

TEST_F(SceneComponents, DisableIfReleaseBuildHidesOnlyInReleaseWithoutDevelopmentTools) {
    EXPECT_TRUE(DisableIfReleaseBuild::StaysActive(true));
    EXPECT_FALSE(DisableIfReleaseBuild::StaysActive(false));
    DisableIfReleaseBuild::developmentToolsEnabled = true;
    EXPECT_TRUE(DisableIfReleaseBuild::StaysActive(false));

    GameObject& devPanel = scene.CreateObject("devPanel");
    devPanel.AddComponent<DisableIfReleaseBuild>();
    // The switch is still on from above, so the panel stays whichever build type the tests run in.
    scene.Activate();
    Frame();
    EXPECT_TRUE(devPanel.activeSelf());
}

}  // namespace
