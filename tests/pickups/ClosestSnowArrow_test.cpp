/*
 * Checks where the snow arrow sits on the screen's border and when it shows, fades and looks for
 * snow. The placement cases call PlaceOnBorder with plain numbers and need no scene. The others
 * run frames in a PickupRig scene, where Build must come before arrow() is used and CheckEnable
 * follows a change to the remote values, the level or the field. Snow distances here are squared.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "pickups/ClosestSnowArrow.h"
#include "pickups/PickupRig.h"
#include "platform/ui/RectTransform.h"

namespace {

// fromCentre matters only as a direction, so its length differs freely between cases. An anchor of
// 0.5 is the centre, and angle is in degrees, counter-clockwise from the right.
struct BorderCase {
    const char* name;
    glm::vec2 fromCentre;
    glm::vec2 anchor;
    float angle;
};

class ArrowBorder : public ::testing::TestWithParam<BorderCase> {};

TEST_P(ArrowBorder, SitsOnTheInsetRectangleInTheDirectionOfTheSnow) {
    const BorderCase& c = GetParam();
    ClosestSnowArrow::Placement placement;
    ASSERT_TRUE(ClosestSnowArrow::PlaceOnBorder(c.fromCentre, 0.5625f, placement));
    EXPECT_NEAR(placement.anchor.x, c.anchor.x, 1e-5f);
    EXPECT_NEAR(placement.anchor.y, c.anchor.y, 1e-5f);
    EXPECT_NEAR(placement.angle, c.angle, 1e-4f);
}

// The inset rectangle reaches 0.425 sideways and 0.35 up or down from the centre. UpRight
// therefore meets the right side at a height of 0.5 + 0.5625 * 0.35 = 0.696875, the same value as
// the sum written in its case.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowBorder,
    ::testing::Values(BorderCase{"Right", {300, 0}, {0.925f, 0.5f}, 0.0f},
                      BorderCase{"Up", {0, 10}, {0.5f, 0.85f}, 90.0f},
                      BorderCase{"Left", {-1, 0}, {0.075f, 0.5f}, 180.0f},
                      BorderCase{"Down", {0, -400}, {0.5f, 0.15f}, -90.0f},
                      // The height is squeezed by the aspect, so a diagonal meets the side, not the corner.
                      BorderCase{"UpRight", {50, 50}, {0.925f, 0.15f + (0.5625f + 1.0f) * 0.35f}, 45.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowBorder, ADirectionOfNothingLeavesThePlacementAlone) {
    ClosestSnowArrow::Placement placement;
    EXPECT_FALSE(ClosestSnowArrow::PlaceOnBorder({0, 0}, 0.5625f, placement));
}

class ArrowInPlay : public PickupRig {
protected:
    void SetUp() override {
        PickupRig::SetUp();
        SetRemote({{"closest_snow_arrow", 1}, {"closest_snow_arrow_distance", 100.0}});
        // A small field around the origin, its nearest tuft 18 units ahead of the car.
        Build(1, {2.0f, 2.0f}, 1.0f);
        car().transform().SetPosition({0.0f, 0.0f, -20.0f});
        // This comes last because it switches the arrow's object on and sets its range from the
        // remote values, so both must already exist.
        arrow().CheckEnable();
    }

    ClosestSnowArrow& arrow() { return *StaticHelper::closestSnowArrow; }
};

TEST_F(ArrowInPlay, PointsAtTheNearestTuftAndFadesInWhenItIsFar) {
    EXPECT_TRUE(arrow().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(arrow().min, 100.0f);
    EXPECT_FLOAT_EQ(arrow().max, 300.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(arrow().closestPosition, glm::vec3(0.0f, 0.0f, -2.0f));
    // 18 units squared. That lies beyond max, so the target is full alpha.
    EXPECT_FLOAT_EQ(arrow().closestDistance, 324.0f);
    EXPECT_FLOAT_EQ(arrow().targetAlpha, 1.0f);
    // Fading in takes half a second.
    const float alpha = arrow().currentAlpha;
    // Alpha rises by 2 a second, so 0.1 seconds add 0.2. Starting below 0.7 keeps the sum under 1,
    // where the end of the fade would cut the difference short.
    ASSERT_LT(alpha, 0.7f);
    RunSeconds(0.1f);
    EXPECT_NEAR(arrow().currentAlpha - alpha, 0.2f, 1e-4f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(arrow().currentAlpha, 1.0f);

    // The picture's tip, its right edge, points from the holder's centre towards the tuft on screen.
    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec3 tuft = camera.WorldToScreenPoint(arrow().smoothedClosestPosition);
    const glm::vec3 centre(glm::vec2(camera.pixelSize()) * 0.5f, 0.0f);
    const glm::mat4 toScreen = arrow().arrowParent->ScreenMatrix();
    // Subtracting the transformed origin removes the translation and leaves only the direction of
    // the right edge.
    const glm::vec2 tip = glm::vec2(toScreen * glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)) -
                          glm::vec2(toScreen * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec2 towardsTuft = glm::vec2(tuft) - glm::vec2(centre);
    // A dot product of 0.999 allows an error of about 2.6 degrees.
    EXPECT_GT(glm::dot(glm::normalize(tip), glm::normalize(towardsTuft)), 0.999f);
}

TEST_F(ArrowInPlay, FadesOutWhenTheCarIsDestroyed) {
    RunSeconds(2.0f);
    ASSERT_FLOAT_EQ(arrow().currentAlpha, 1.0f);
    car().dead = true;
    RunSeconds(0.25f);
    EXPECT_NEAR(arrow().currentAlpha, 0.5f, 0.03f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(arrow().currentAlpha, 0.0f);
}

// A scan that finds no snow stops the scans; the next stage's field must still be tracked.
TEST_F(ArrowInPlay, LooksForSnowAgainOnTheNextStage) {
    RunSeconds(1.0f);
    field().DestroyAllGrass();
    RunSeconds(1.0f);
    EXPECT_EQ(arrow().closestDistance, ClosestSnowArrow::NO_SNOW);
    EXPECT_FALSE(arrow().ShouldShowArrow());

    field().SpawnGrassOnAreas();
    // Respawning the tufts is not enough by itself: this call starts the stopped scans again.
    arrow().CheckEnable();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(arrow().closestDistance, 324.0f);
    EXPECT_TRUE(arrow().ShouldShowArrow());
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(arrow().currentAlpha, 1.0f);
}

TEST_F(ArrowInPlay, SpecialLevelsAlwaysShowItWithTheirOwnRange) {
    SetRemote({{"closest_snow_arrow", 0}, {"closest_snow_arrow_distance", 100.0}});
    arrow().CheckEnable();
    EXPECT_FALSE(arrow().gameObject().activeSelf());
    // The flag wins over the remote switch, which is still 0, and the range starts at 500 instead
    // of the remote 100.
    level->specialLevel = true;
    arrow().CheckEnable();
    EXPECT_TRUE(arrow().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(arrow().min, 500.0f);
    EXPECT_FLOAT_EQ(arrow().max, 700.0f);
}

}  // namespace
