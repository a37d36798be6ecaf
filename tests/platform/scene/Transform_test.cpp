/*
 * Pins down the axis and angle conventions of transforms with worked positions. Forward is +Z,
 * right is +X and up is +Y, angles are in degrees, and a child's world place comes from its local
 * one by scale, rotation and then translation. The tests also cover reparenting, aiming at a point
 * and finding children by path; results that went through rotations are compared with a tolerance.
 */
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/scene/Euler.h"
#include "platform/scene/Scene.h"

namespace {

using engine::GameObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(Transform, PositiveYawTurnsForwardToTheRight) {
    auto o = GameObject::CreateTemplate("o");
    o->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(o->transform().forward(), {1, 0, 0});
    ExpectNear(o->transform().right(), {0, 0, -1});
}

TEST(Transform, EulerAnglesComposeRollPitchYawAndReadBackIn0To360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    for (const Case& c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}}, Case{{-10, 0, 0}, {350, 0, 0}},
                          Case{{0, 360, 0}, {0, 0, 0}}}) {
        ExpectNear(engine::Euler::FromQuat(engine::Euler::ToQuat(c.in)), c.out);
    }
    // Roll first, then pitch, then yaw: +X rolls to +Y, pitches to +Z, yaws to +X.
    // Any other order lands elsewhere.
    const glm::quat q = engine::Euler::ToQuat({90, 90, 90});
    ExpectNear(q * glm::vec3(1, 0, 0), {1, 0, 0});
    // Roll takes +Y to -X, pitch about X leaves that alone, and yaw turns -X to +Z.
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 0, 1});
}

TEST(Transform, ChildrenFollowParentsAndKeepTheirWorldPlaceWhenReparented) {
    engine::Scene scene("s");
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2));
    GameObject& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) doubles to (0, 0, 2), the 90 degree yaw turns it to (2, 0, 0), and the
    // parent's 10 is added.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().lossyScale(), glm::vec3(2));
    EXPECT_EQ(scene.rootCount(), 2);

    // With false the local values are kept instead of the world place, so the 12 now counts in the
    // parent's turned and scaled space.
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {12, 0, 0});
    EXPECT_EQ(parent.transform().Find("child"), &child.transform());
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    auto o = GameObject::CreateTemplate("o");
    o->transform().SetPosition({1, 2, 3});
    o->transform().LookAt({1, 2, 10});
    ExpectNear(o->transform().forward(), {0, 0, 1});
    o->transform().LookAt({-5, 2, 3});
    ExpectNear(o->transform().forward(), {-1, 0, 0});
    ExpectNear(o->transform().up(), {0, 1, 0});
}

TEST(Transform, FindWalksRelativePathsAndRefusesCycles) {
    engine::Scene scene("s");
    GameObject& a = scene.CreateObject("a");
    GameObject& b = a.CreateChild("b");
    GameObject& c = b.CreateChild("c");
    EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
    // Only direct children are matched at each part of the path; c is a grandchild.
    EXPECT_EQ(a.transform().Find("c"), nullptr);
    EXPECT_EQ(a.transform().Find("b/x"), nullptr);
    a.transform().SetParent(&c.transform());
    EXPECT_EQ(a.parent(), nullptr) << "an object cannot go under its own child";
}

}  // namespace
