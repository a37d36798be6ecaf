#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/TrailRenderer.h"

namespace {

using engine::TrailRenderer;

class TrailTest : public rendertest::SceneTest {
protected:
    TrailTest() {
        trail.time = 1.0f;
        trail.minVertexDistance = 0.5f;
    }
    // Moves the car by `step` along X each frame of 0.25 s.
    void Drive(int frames, float step = 1.0f) {
        for (int i = 0; i < frames; ++i) {
            car.transform().SetPosition(car.transform().position() + glm::vec3(step, 0, 0));
            Frame(0.25f);
        }
    }

    engine::GameObject& car = scene.CreateObject("car");
    TrailRenderer& trail = car.AddComponent<TrailRenderer>();
};

TEST_F(TrailTest, PointsAreDroppedAsTheObjectMovesAndDieAfterTheirTime) {
    Drive(3);
    EXPECT_EQ(trail.positionCount(), 3);
    Drive(2, 0.3f);  // the first step is under minVertexDistance from the last point, the second not
    EXPECT_EQ(trail.positionCount(), 4);
    trail.emitting = false;
    Drive(2);
    EXPECT_EQ(trail.positionCount(), 2) << "the two oldest are older than a second";
    Drive(3);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailTest, ALongLifetimeKeepsThePaintedPathAndClearEmptiesIt) {
    Drive(3);
    trail.time = 1000000.0f;
    trail.emitting = false;
    Drive(20);
    EXPECT_EQ(trail.positionCount(), 3);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailTest, TheRibbonEndsAtTheObjectAndFadesFromStartToEndColourWithAge) {
    trail.startColor = {1, 1, 1, 1};
    trail.endColor = {1, 1, 1, 0};
    trail.startWidth = 0.4f;
    trail.endWidth = 0.0f;
    trail.alignment = engine::TrailAlignment::Ground;
    Drive(2);  // points at x = 1 (0.25 s old) and x = 2 (new)
    car.transform().SetPosition({2.3f, 0, 0});  // the head, not yet a point
    const engine::Mesh* ribbon = trail.BuildMesh({0, -1, 0});
    ASSERT_NE(ribbon, nullptr);
    ASSERT_EQ(ribbon->vertexCount(), 6);
    EXPECT_EQ(ribbon->triangleCount(), 4);
    EXPECT_NEAR(ribbon->colors()[0].a, 0.75f, 1e-4f);
    EXPECT_NEAR(ribbon->colors()[5].a, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(ribbon->vertices()[0], ribbon->vertices()[1]), 0.3f, 1e-4f);
    EXPECT_NEAR(ribbon->vertices()[4].x, 2.3f, 1e-4f);
    // Lying flat and facing up: every triangle's winding normal points up.
    for (int t = 0; t < ribbon->triangleCount(); ++t) {
        const auto& v = ribbon->vertices();
        const auto& i = ribbon->indices();
        EXPECT_GT(glm::cross(v[i[3 * t + 1]] - v[i[3 * t]], v[i[3 * t + 2]] - v[i[3 * t]]).y, 0.0f);
        EXPECT_EQ(v[i[3 * t]].y, 0.0f);
    }
}

TEST_F(TrailTest, NothingToDrawWithoutTwoPoints) {
    EXPECT_EQ(trail.BuildMesh({0, 0, 1}), nullptr);
    Drive(1);
    trail.emitting = false;
    EXPECT_EQ(trail.BuildMesh({0, 0, 1}), nullptr);
}

}  // namespace
