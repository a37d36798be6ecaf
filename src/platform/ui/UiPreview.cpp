/*
 * Ties an element's Image to a slot in the scene's PreviewAtlas. Awake prepares the image and
 * opens the slot, and LateUpdate then requests a picture size and reports whether the element can
 * be seen. The atlas answers through two callbacks: Placed points the image at its part of the
 * shared picture, and Lost forgets the slot. While atlas_ is null there is no slot, and the
 * methods fall back or do nothing.
 */
#include "platform/ui/UiPreview.h"

#include <cmath>

#include "platform/device/Device.h"
#include "platform/render/PreviewAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace engine {

// Only the base is copied. The members keep their defaults, so two previews never hold the same
// slot.
UiPreview::UiPreview(const UiPreview& other) : Behaviour(other) {}

void UiPreview::Awake() {
    image_ = gameObject().GetComponent<Image>();
    if (!image_) {
        image_ = &gameObject().AddComponent<Image>();
    }
    image_->raycastTarget = false;
    image_->SetEnabled(false);  // nothing to show before the first picture
    OpenSlot();
}

void UiPreview::OpenSlot() {
    // Slot 0 means none. An open slot is kept, which makes repeated calls harmless.
    if (slot_ || !gameObject().scene()) {
        return;
    }
    atlas_ = &PreviewAtlas::For(*gameObject().scene());
    // Both callbacks capture this object, which is why OnDestroy closes the slot.
    slot_ = atlas_->Open([this] { Placed(); }, [this] { Lost(); });
}

GameObject& UiPreview::Stage() {
    // Tries again in case the object had no scene in Awake or the slot has been lost since.
    OpenSlot();
    GameObject* stage = atlas_ ? atlas_->Stage(slot_) : nullptr;
    return stage ? *stage : gameObject();
}

glm::ivec2 UiPreview::PictureSize() const { return atlas_ ? atlas_->PlaceOf(slot_).size : glm::ivec2(0); }

void UiPreview::OnDisable() {
    shown_ = false;
    if (atlas_) {
        atlas_->SetShown(slot_, false);
    }
}

void UiPreview::OnDestroy() {
    if (atlas_) {
        atlas_->Close(slot_);
    }
    atlas_ = nullptr;
    slot_ = 0;
}

void UiPreview::Lost() {
    atlas_ = nullptr;
    slot_ = 0;
    shown_ = false;
    if (image_) {
        image_->sprite = nullptr;
        image_->SetEnabled(false);
    }
}

// The picture follows the element's size on screen, so it stays sharp.
void UiPreview::LateUpdate() {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || !atlas_) {
        return;
    }
    const glm::vec2 units = rect->size();
    // An element 100 units high that covers 200 pixels gives 2. A height of zero gives 0 instead
    // of a division by zero.
    const float pixelsPerUnit = units.y > 0.0f ? rect->ScreenRect().height() / units.y : 0.0f;
    if (pixelsPerUnit <= 0.0f) {
        atlas_->Request(slot_, glm::ivec2(0), 1.0f);
    } else {
        // Compared with the last accepted scale, not the last frame's, so slow changes add up. At
        // 2.0 the margin is 0.3: 2.25 keeps the old scale and 2.35 replaces it. The first positive
        // scale passes because the stored one starts at 0.
        if (std::abs(pixelsPerUnit - pixelsPerUnit_) > kResizeStep * pixelsPerUnit_) {
            pixelsPerUnit_ = pixelsPerUnit;
        }
        atlas_->Request(slot_, glm::ivec2(glm::ceil(units * pixelsPerUnit_)), pixelsPerUnit_);
    }
    shown_ = OnScreen(*rect);
    atlas_->SetShown(slot_, shown_);
}

// Some of the element lies inside the screen and every mask above it.
bool UiPreview::OnScreen(const RectTransform& rect) const {
    Rect visible = rect.ScreenRect().Intersect(
        {glm::vec2(0.0f), glm::vec2(static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight()))});
    // Starts at the parent, so a mask on the element itself is not counted, and stops once nothing
    // is left to see.
    for (const GameObject* object = gameObject().parent(); object && !visible.empty(); object = object->parent()) {
        const auto* mask = object->GetComponent<RectMask>();
        const auto* masked = object->GetComponent<RectTransform>();
        if (mask && mask->enabled() && masked) {
            visible = visible.Intersect(masked->ScreenRect());
        }
    }
    return !visible.empty();
}

void UiPreview::Placed() {
    if (!atlas_ || !image_) {
        return;
    }
    const PreviewAtlas::Place place = atlas_->PlaceOf(slot_);
    // Without a place or a target there is no picture to point at, so the image is hidden.
    if (place.size.x <= 0 || !atlas_->target()) {
        image_->SetEnabled(false);
        return;
    }
    image_->sprite = std::make_shared<Sprite>(atlas_->target()->texture(),
                                              Rect::FromSize(glm::vec2(place.min), glm::vec2(place.size)),
                                              glm::vec4(0.0f), 100.0f, "Preview");
    image_->SetEnabled(true);
}

}  // namespace engine
