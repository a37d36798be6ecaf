/*
 * Draws 3D models into a UI image through an orthographic camera of its own. Awake prepares the
 * image and builds the studio; LateUpdate then fits the render target to the element and switches
 * camera and image on. Disabling releases the picture, and LateUpdate makes a new one after
 * enabling. The studio is a separate scene object, so OnDestroy has to destroy it explicitly.
 */
#include "ui/UIModelView.h"

#include <cmath>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/UIObjects.h"

namespace {

constexpr int SAMPLES = 4;
// Only counts up, so places are not reused: the third studio stands at 5000 + 2 * 100 = 5200.
int studiosBuilt = 0;

}  // namespace

void UIModelView::Awake() {
    image_ = gameObject().GetComponent<engine::Image>();
    if (!image_) {
        image_ = &gameObject().AddComponent<engine::Image>();
    }
    image_->raycastTarget = false;
    image_->SetEnabled(false);  // nothing to show before the first picture
    BuildStudio();
}

void UIModelView::BuildStudio() {
    engine::Scene* scene = gameObject().scene();
    if (!scene) {
        return;
    }
    studio_ = &scene->CreateObject("ModelView " + gameObject().name());
    studio_->transform().SetPosition({STUDIO_X + STUDIO_SPACING * static_cast<float>(studiosBuilt++), 0.0f, 0.0f});
    anchor_ = &studio_->CreateChild("Anchor");
    engine::GameObject& eye = studio_->CreateChild("Camera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
    camera_ = &eye.AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->nearClipPlane = 0.1f;
    camera_->farClipPlane = 2.0f * CAMERA_DISTANCE;
    camera_->clearFlags = engine::CameraClear::SolidColor;
    camera_->backgroundColor = glm::vec4(0.0f);  // the UI behind shows through
    camera_->SetEnabled(false);  // until it has a picture to draw into
}

engine::GameObject& UIModelView::Anchor() {
    // Tries again when Awake found no scene. If there is still none, the view's own object stands
    // in, as a reference cannot be null.
    if (!anchor_) {
        BuildStudio();
    }
    return anchor_ ? *anchor_ : gameObject();
}

void UIModelView::OnEnable() {
    // OnDisable empties target_, so after a disable the camera waits for FitPicture.
    if (camera_ && target_) {
        camera_->SetEnabled(true);
    }
}

void UIModelView::OnDisable() { ReleasePicture(); }

void UIModelView::ReleasePicture() {
    // Camera and sprite let go of the picture first, so that resetting target_ can free it.
    if (camera_) {
        camera_->SetEnabled(false);
        camera_->SetTargetTexture(nullptr);
    }
    if (image_) {
        image_->sprite = nullptr;
        image_->SetEnabled(false);
    }
    target_.reset();
}

void UIModelView::OnDestroy() {
    UIObjects::Destroy(studio_);
    studio_ = nullptr;
    anchor_ = nullptr;
    camera_ = nullptr;
}

void UIModelView::LateUpdate() { FitPicture(); }

// The picture follows the element's size on screen, so it stays sharp; the camera sees exactly the
// element's rectangle at the anchor's scale.
void UIModelView::FitPicture() {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !camera_ || !image_ || !anchor_) {
        return;
    }
    const glm::vec2 pixels = rect->ScreenRect().size();
    const glm::ivec2 size(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    // Allocates only when the pixel size changes, not every frame.
    if (!target_ || target_->size() != size) {
        target_ = std::make_shared<engine::RenderTarget>(size.x, size.y, SAMPLES);
        camera_->SetTargetTexture(target_);
        image_->sprite = engine::Sprite::FromTexture(target_->texture(), "ModelView");
        image_->SetEnabled(true);
        camera_->SetEnabled(true);
    }
    // This is half the view's height in world units: an element 300 canvas units high gives 1.5.
    // With zoom 1 the anchor's scale of 0.01 then makes one local unit one canvas unit.
    camera_->orthographicSize = rect->size().y * 0.5f / UNITS_PER_METRE;
    anchor_->transform().SetLocalScale(glm::vec3(zoom / UNITS_PER_METRE));
}
