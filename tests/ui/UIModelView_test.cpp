/*
 * Checks a view that shows 3D models inside a canvas element through a camera of its own. One test
 * places models under the view's anchor and projects them with that camera; the other follows the
 * picture's size and lifetime as the window changes and the element is hidden, shown and
 * destroyed.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/UIFactory.h"
#include "ui/UIModelView.h"

namespace {

class UIModelViewTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        element = &UIFactory::Element(*canvasObject, "View", {glm::vec2(0.5f), {100.0f, 200.0f}, {800.0f, 600.0f}});
        view = &element->AddComponent<UIModelView>();
        // A frame runs here because the picture test reads the sprite before running any of its
        // own.
        Frames(1);
    }
    // The rig's scene holds no other camera, so the first one belongs to the view, and null means
    // that the view has none active.
    static engine::Camera* ViewCamera() {
        const auto cameras = engine::Camera::allCameras();
        return cameras.empty() ? nullptr : cameras.front();
    }

    engine::GameObject* element = nullptr;
    UIModelView* view = nullptr;
};

// Models are placed in the element's own canvas units, from its centre, scaled by the zoom.
TEST_F(UIModelViewTest, AModelShowsAtItsPlaceInTheElement) {
    struct Case {
        float zoom;
        glm::vec3 place;
        glm::vec2 viewport;
    } cases[] = {{1.0f, {100.0f, -60.0f, -200.0f}, {0.625f, 0.4f}}, {2.0f, {100.0f, -60.0f, 0.0f}, {0.75f, 0.3f}}};
    // The element is 800 by 600 units. At zoom 1, 100 right and 60 down give 0.5 + 100/800 = 0.625
    // and 0.5 - 60/600 = 0.4; zoom 2 doubles both offsets, giving 0.75 and 0.3.
    for (const Case& c : cases) {
        view->zoom = c.zoom;
        Frames(1);
        engine::GameObject& model = view->Anchor().CreateChild("Model");
        model.transform().SetLocalPosition(c.place);
        engine::Camera* camera = ViewCamera();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 at = camera->WorldToViewportPoint(model.transform().position());
        EXPECT_NEAR(at.x, c.viewport.x, 1e-3f) << c.zoom;
        EXPECT_NEAR(at.y, c.viewport.y, 1e-3f) << c.zoom;
        EXPECT_GT(at.z, camera->nearClipPlane) << "in front of the camera";
        EXPECT_LT(at.z, camera->farClipPlane);
    }
}

TEST_F(UIModelViewTest, ThePictureFollowsTheElementOnScreenAndIsDrawnOnlyWhileItShows) {
    auto* image = element->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->size(), glm::vec2(400.0f, 300.0f)) << "half a pixel per canvas unit on this screen";
    EXPECT_FALSE(image->raycastTarget);
    // The window now matches the 1080 by 1920 canvas, one pixel per unit, so the picture doubles
    // to 800 by 600.
    engine::Device::SetWindowSize(1080, 1920);
    Frames(1);
    EXPECT_EQ(image->sprite->size(), glm::vec2(800.0f, 600.0f));

    element->SetActive(false);
    EXPECT_EQ(ViewCamera(), nullptr);
    EXPECT_EQ(image->sprite, nullptr) << "a hidden view lets its picture go";
    element->SetActive(true);
    Frames(1);
    EXPECT_NE(ViewCamera(), nullptr);
    ASSERT_NE(image->sprite, nullptr) << "and makes it again when shown";
    EXPECT_EQ(image->sprite->size(), glm::vec2(800.0f, 600.0f));
    scene().Destroy(*element);
    Frames(1);
    EXPECT_EQ(ViewCamera(), nullptr) << "the view takes its camera and models with it";
}

}  // namespace
