/*
 * Tests how CameraFollow places and turns the rig from its target, per-axis distances and
 * strengths. The position is target plus distance, blended from the start position by the axis
 * strength, and the look-at rotation is scaled in the same spirit. The start position is taken on
 * the first frame, so what a test sets before that frame differs in effect from what it sets
 * later. Reposition applies the placement at once, without a frame.
 */
#include <gtest/gtest.h>

#include "platform/scene/Euler.h"
#include "vehicle/CameraRig.h"

namespace {

using cameratest::CameraRig;
using cameratest::ExpectNear;
using cameratest::kRigStart;

class CameraFollowTest : public CameraRig {
protected:
    // Same orientation whatever 0..360 form the angles are read back in.
    static void ExpectRotation(const glm::quat& actual, const glm::vec3& expectedDegrees) {
        const glm::quat expected = engine::Euler::ToQuat(expectedDegrees);
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f)
            << "read back " << engine::Euler::FromQuat(actual).x << ", " << engine::Euler::FromQuat(actual).y << ", "
            << engine::Euler::FromQuat(actual).z;
    }
};

TEST_F(CameraFollowTest, FullStrengthSitsAtTargetPlusDistanceEveryFrame) {
    Load();
    for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(3, 0.5f, 40), glm::vec3(-12, -2, 7)}) {
        car->transform().SetPosition(at);
        Frame();
        ExpectNear(rig->transform().position(), at + glm::vec3(0, 20, -15));
    }
}

TEST_F(CameraFollowTest, StrengthsAndSwitchedOffAxesMeasureFromTheStart) {
    Load();
    follow->FollowXStrength = 0.5f;
    follow->FollowYStrength = 0.0f;
    follow->FollowZ = false;
    rig->transform().SetPosition({2.0f, 30.0f, -15.0f});  // before the first frame: the start position
    Frame();
    EXPECT_EQ(follow->StartPosition, glm::vec3(2.0f, 30.0f, -15.0f));
    rig->transform().SetPosition({2.0f, 30.0f, -40.0f});  // an unfollowed axis keeps what it has now
    car->transform().SetPosition({10.0f, 6.0f, 50.0f});
    Frame();
    // X goes half way from the start at 2 to the target at 10, which is 6. Y has strength 0 and
    // stays at its start of 30. Z is switched off and keeps the -40 set just before, not its start
    // of -15.
    ExpectNear(rig->transform().position(), {6.0f, 30.0f, -40.0f});
}

// Angles are brought into the signed range before scaling: 300 degrees becomes -60 and half of it
// -30. Scaling 300 directly would give 150 and turn the rig nearly backwards.
TEST_F(CameraFollowTest, LookAtAnglesAreSignedThenScaled) {
    struct Case {
        float strength;
        glm::vec3 look;      // the rig's view of the car, degrees
        glm::vec3 applied;
    };
    const Case cases[] = {
        {1.0f, {40, 300, 0}, {40, 300, 0}},
        {0.5f, {40, 300, 0}, {20, -30, 0}},
        {0.5f, {0, 60, 0}, {0, 30, 0}},
        {0.0f, {40, 300, 0}, {0, 0, 0}},
    };
    Load();
    follow->LookAt = true;
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        const glm::vec3 towardsCar = engine::Euler::ToQuat(c.look) * glm::vec3(0, 0, 1);
        // Puts the rig 25 units back along the wanted view direction, so that looking at the car
        // yields exactly the case's angles.
        const glm::vec3 distance = -towardsCar * 25.0f;
        follow->DistanceX = distance.x;
        follow->DistanceY = distance.y;
        follow->DistanceZ = distance.z;
        follow->LookAtStrength = c.strength;
        Frame();
        ExpectRotation(rig->transform().rotation(), c.applied);
    }
}

TEST_F(CameraFollowTest, NoTargetOrADestroyedOneLeavesTheRigAlone) {
    Load();
    follow->LookAt = true;
    follow->Target = nullptr;
    Frame();
    follow->Reposition();
    EXPECT_EQ(rig->transform().position(), kRigStart);

    follow->Target = car;
    // Target still points at the car here, and no frame has run since, so Reposition has to notice
    // by itself that the object is destroyed.
    scene->Destroy(*car);
    follow->Reposition();
    EXPECT_EQ(rig->transform().position(), kRigStart);
}

TEST_F(CameraFollowTest, RecalculateTakesTheCurrentOffsetAndRepositionAppliesItAtOnce) {
    Load();
    Frame();
    car->transform().SetPosition({1.0f, 0.0f, 2.0f});
    rig->transform().SetPosition({4.0f, 10.0f, -6.0f});
    // Distance becomes rig minus car: (4 - 1, 10 - 0, -6 - 2) = (3, 10, -8).
    follow->Recalculate();
    EXPECT_EQ(glm::vec3(follow->DistanceX, follow->DistanceY, follow->DistanceZ), glm::vec3(3.0f, 10.0f, -8.0f));
    car->transform().SetPosition({-5.0f, 1.0f, 20.0f});
    // The new car position plus that distance gives (-5 + 3, 1 + 10, 20 - 8) = (-2, 11, 12).
    follow->Reposition();
    ExpectNear(rig->transform().position(), {-2.0f, 11.0f, 12.0f});
}

TEST_F(CameraFollowTest, ACopiedRigPointsIntoItsOwnCopy) {
    Load();
    engine::GameObject& holder = scene->CreateObject("Holder");
    // Car and rig go under one holder, so a single Instantiate copies both and the reference
    // between them lies inside the copied tree.
    car->transform().SetParent(&holder.transform());
    rig->transform().SetParent(&holder.transform());
    engine::GameObject& copy = scene->Instantiate(holder);
    auto* copiedFollow = copy.GetComponentInChildren<CameraFollow>();
    auto* copiedController = copy.GetComponentInChildren<CameraController>();
    engine::Transform* copiedCar = copy.transform().Find("Car");
    ASSERT_TRUE(copiedFollow && copiedController && copiedCar);
    // A reference copied as it stands would make the second rig follow the first car.
    EXPECT_EQ(copiedFollow->Target, &copiedCar->gameObject());
    EXPECT_EQ(copiedController->cameraFollow, copiedFollow);
    EXPECT_EQ(copiedController->mainCam, copy.GetComponentInChildren<engine::Camera>());
}

}  // namespace
