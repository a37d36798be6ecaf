/*
 * Checks the projection of an orthographic camera in both directions, from world to viewport or
 * screen and back, in a 540 by 960 window.
 */
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace {

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeightAndScreenPointsStartBottomLeft) {
    engine::Device::SetWindowSize(540, 960);
    engine::Scene scene("s");
    auto& object = scene.CreateObject("cam");
    object.transform().SetPosition({0, 10, 0});
    object.transform().SetEulerAngles({90, 0, 0});  // looking straight down, screen up is world +Z
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = 8.0f;

    // Half the visible height is 8, so z = 8 lies on the top edge. The returned z is the distance
    // from the camera, here its height of 10.
    const glm::vec3 top = camera.WorldToViewportPoint({0, 0, 8});
    EXPECT_NEAR(top.x, 0.5f, 1e-4f);
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    EXPECT_NEAR(top.z, 10.0f, 1e-4f);
    // Half the width is 8 * 540 / 960 = 4.5, so this is the bottom right corner.
    const glm::vec3 right = camera.WorldToScreenPoint({8.0f * 540 / 960, 0, -8});
    EXPECT_NEAR(right.x, 540.0f, 1e-2f);
    EXPECT_NEAR(right.y, 0.0f, 1e-2f);

    const glm::vec3 back = camera.ViewportToWorldPoint({1.0f, 1.0f, 10.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(back, glm::vec3(4.5f, 0.0f, 8.0f), 1e-3f)));
}

}  // namespace
