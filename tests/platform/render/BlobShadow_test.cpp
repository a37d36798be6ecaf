/*
 * Creates blob shadows under scene objects and checks two things: that fading one leaves the
 * others and the shared material alone, and that a frame step puts the shadow flat on the ground
 * below its parent.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

namespace {

using engine::BlobShadow;

class BlobShadowTest : public rendertest::SceneTest {};

TEST_F(BlobShadowTest, ACreatedShadowIsATransparentQuadChildThatFadesOnItsOwn) {
    auto& car = scene.CreateObject("car");
    auto& other = scene.CreateObject("coin");
    BlobShadow& shadow = BlobShadow::Create(car, 2.0f, 0.8f);
    BlobShadow& coinShadow = BlobShadow::Create(other, 1.0f, 0.45f);
    EXPECT_EQ(shadow.gameObject().name(), "Shadow");
    EXPECT_EQ(shadow.transform().parent(), &car.transform());
    const auto* renderer = shadow.gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->sharedMaterial()->transparent());
    // Having its own material is what lets SetAlpha below change one shadow only.
    EXPECT_NE(renderer->sharedMaterial(), BlobShadow::SharedMaterial());

    shadow.SetAlpha(0.5f);
    EXPECT_EQ(shadow.alpha(), 0.5f);
    EXPECT_EQ(coinShadow.alpha(), 0.45f);
    EXPECT_EQ(BlobShadow::SharedMaterial()->color().a, 0.45f);
}

TEST_F(BlobShadowTest, ItStaysFlatOnTheGroundUnderItsParentTurningWithItsYawOnly) {
    auto& car = scene.CreateObject("car");
    BlobShadow& shadow = BlobShadow::Create(car, 1.0f, 0.5f);
    car.transform().SetPosition({3, 1.5f, -2});
    // The yaw of 90 has to survive, while the pitch of 20 and the roll of 10 have to disappear.
    car.transform().SetEulerAngles({20, 90, 10});
    Frame();
    const glm::vec3 p = shadow.transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, shadow.groundHeight, 1e-4f);
    EXPECT_NEAR(p.z, -2.0f, 1e-4f);
    EXPECT_NEAR(shadow.transform().up().y, 1.0f, 1e-4f);
    // Pitch shortens the horizontal part of the car's forward to about 0.94, so it is scaled back
    // to length one before comparing.
    EXPECT_NEAR(shadow.transform().forward().x, car.transform().forward().x /
                    glm::length(glm::vec2(car.transform().forward().x, car.transform().forward().z)), 1e-3f);

    shadow.stickToGround = false;
    car.transform().SetPosition({0, 5, 0});
    Frame();
    EXPECT_GT(shadow.transform().position().y, 1.0f) << "left where its parent takes it";
}

}  // namespace
