/*
 * Checks the curve that lowers points far from where the camera looks. ForCamera takes the centre
 * from the camera and the start and strength from global shader values, so those must be set
 * before the call; Apply then bends one point at a time. The base fixture clears the globals after
 * each test, so the second one finds them unset.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/Shader.h"
#include "platform/render/WorldCurve.h"

namespace {

using engine::Shader;
using engine::WorldCurve;

class WorldCurveTest : public rendertest::SceneTest {};

TEST_F(WorldCurveTest, TheGroundFallsAwayBeyondTheStartDistanceFromTheViewCentre) {
    auto& camera = TopDownCamera();
    camera.transform().SetPosition({0, 10, -10});
    camera.transform().SetEulerAngles({45, 0, 0});  // looks at the origin
    Shader::SetGlobalFloat(Shader::kWorldCurveStart, 60.0f);
    Shader::SetGlobalFloat(Shader::kWorldCurveStrength, 0.5f);
    const WorldCurve curve = WorldCurve::ForCamera(camera);
    EXPECT_NEAR(curve.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(curve.center.y, 0.0f, 1e-4f);
    EXPECT_EQ(curve.start, 60.0f);

    EXPECT_EQ(curve.Apply({30, 2, -40}), glm::vec3(30, 2, -40));  // 50 away: flat
    // 64 is 4 beyond the start of 60, and the drop is strength times the square of that: 0.5 * 16
    // = 8.
    EXPECT_NEAR(curve.Apply({0, 0, 64}).y, -0.5f * 16.0f, 1e-4f);
    EXPECT_NEAR(curve.Apply({-64, 1, 0}).y, 1.0f - 8.0f, 1e-4f);  // every direction alike
    EXPECT_EQ(curve.Apply({0, 0, 64}).z, 64.0f);
}

TEST_F(WorldCurveTest, WithoutTheGlobalValuesTheWorldIsFlatAndALevelCameraCentresOnItself) {
    auto& camera = TopDownCamera();
    camera.transform().SetPosition({5, 3, 7});
    camera.transform().SetEulerAngles({0, 0, 0});
    const WorldCurve curve = WorldCurve::ForCamera(camera);
    // A level view never meets the ground, so the camera's own x and z serve as the centre.
    EXPECT_EQ(curve.center, glm::vec2(5, 7));
    EXPECT_EQ(curve.Apply({500, 0, 500}), glm::vec3(500, 0, 500));
    EXPECT_EQ(Shader::GetGlobalFloat("_G_WorldCurveStrength"), 0.0f);
    Shader::SetGlobalFloat("_G_WorldCurveStrength", 2.0f);
    EXPECT_EQ(Shader::GetGlobalFloat(Shader::kWorldCurveStrength), 2.0f);
}

}  // namespace
