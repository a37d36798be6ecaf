/*
 * Lays a tinted, sliced frame image over a button's face and returns it, so the caller can change
 * its colour later.
 */
#include "ui/UIOutline.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/UIFactory.h"

namespace {

// Inset by the face's darker lower edge, so the line runs round the face.
constexpr glm::vec4 FACE_INSETS{6.0f, 13.0f, 6.0f, 6.0f};

// The sprite is built on first use and then shared by every outline, which differ only in their
// image's colour.
const std::shared_ptr<engine::Sprite>& FrameSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::RoundedFrame({112, 112}, 44, 7, "ButtonOutline");
    return sprite;
}

}  // namespace

engine::Image& UIOutline::Add(engine::GameObject& button, const glm::vec4& color) {
    auto& outline = UIFactory::Fill(button, "Outline", FACE_INSETS).AddComponent<engine::Image>();
    outline.sprite = FrameSprite();
    outline.type = engine::ImageType::Sliced;
    outline.color = color;
    // Pointer hits pass through the line to the button beneath.
    outline.raycastTarget = false;
    return outline;
}
