/*
 * Assembles the in-game widgets from UIFactory elements and hands back the parts that change
 * later, such as a fill image, a lives text or a canvas group. Everything hangs under the parent
 * the caller passes in, and no state is kept between calls. Most pieces go through Picture, which
 * turns off touch on the image, so a new piece built another way has to do that for itself.
 */
#include "ui/HudPieces.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIElementFill.h"

namespace {

constexpr float SHADOW_DROP = 7.0f;
constexpr float BAR_INSET = 8.0f;
constexpr glm::vec4 RING_BACK{0.075f, 0.157f, 0.298f, 0.45f};

}  // namespace

// The two labels are separate Text objects holding the same string, so a later change of wording
// has to be written to both or the shadow shows the old text.
ShadowedLabel HudPieces::Shadowed(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  int size, const UIPlace& place) {
    UIPlace below = place;
    // Screen y grows upward, so the subtraction moves the copy down: a label placed at y -60 gets
    // its shadow at -67.
    below.position.y -= SHADOW_DROP;
    ShadowedLabel label;
    label.shadow = &UIFactory::Label(parent, name + "S", text, size, below);
    // Letter and effect share one colour, which makes the copy a flat silhouette with no edge of
    // its own.
    label.shadow->color = UIStyle::Outline;
    label.shadow->effectColor = UIStyle::Outline;
    label.top = &UIFactory::Label(parent, name + "T", text, size, place);
    return label;
}

engine::CanvasGroup& HudPieces::Group(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    auto& group = UIFactory::Element(parent, name, place).AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    return group;
}

engine::Image& HudPieces::Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  const UIPlace& place, const glm::vec4& color) {
    engine::Image& image = UIFactory::Picture(parent, name, sprite, place, color);
    image.raycastTarget = false;
    return image;
}

UIElementFill& HudPieces::LivesRow(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                                   float heart) {
    engine::GameObject& row = UIFactory::Element(parent, name, place);
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    // The gap follows the heart size: hearts of 104 stand 20.8 apart.
    layout.spacing = heart * 0.2f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& fill = row.AddComponent<UIElementFill>();
    // The templates stay hidden; the row shows their copies.
    const UIPlace one{glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(heart)};
    fill.FilledElement = &Picture(row, "Life", "icon_heart", one, Life).gameObject();
    fill.EmptyElement = &Picture(row, "NoLife", "icon_heart", one, UIStyle::SwitchOff).gameObject();
    fill.FilledElement->SetActive(false);
    fill.EmptyElement->SetActive(false);
    return fill;
}

engine::Image& HudPieces::TimerRing(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    engine::Image& back = Picture(parent, name, "ring", place, RING_BACK);
    // The fill is a centred child of the pale ring with the same size, so the two cover each other
    // exactly and move together. Only the fill is returned, since it is the part that changes.
    engine::Image& fill =
        Picture(back.gameObject(), "Fill", "ring", {glm::vec2(0.5f), glm::vec2(0.0f), place.size}, UIStyle::Sun);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = 2;  // the top
    return fill;
}

ReviveButton HudPieces::Revive(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                               std::function<void()> onClick) {
    UIButton& watch = UIFactory::Button(
        parent, name, {ButtonColor::Purple, "icon_video", UIFactory::Localized("revive")}, place, std::move(onClick));
    engine::GameObject& badge =
        Picture(watch.gameObject(), "Badge", "pill", {{1.0f, 1.0f}, {-30.0f, -6.0f}, {190.0f, 84.0f}}, UIStyle::Navy)
            .gameObject();
    // Offsets are from the centre of the 190 wide badge: the heart's box spans -78 to -12 and the
    // text's -20 to 80, so both stay within the 95 on either side. The text starts empty, and the
    // screen that owns the button writes the number of lives.
    Picture(badge, "Heart", "icon_heart", {glm::vec2(0.5f), {-45.0f, 0.0f}, glm::vec2(66.0f)}, Life);
    engine::Text& lives =
        UIFactory::Label(badge, "LivesText", "", UIStyle::CAPTION, {glm::vec2(0.5f), {30.0f, 0.0f}, {100.0f, 70.0f}});
    return {&watch.gameObject(), &lives};
}

engine::Image& HudPieces::Bar(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                              const glm::vec4& color) {
    engine::GameObject& track = Picture(parent, name, "progress_frame", place).gameObject();
    // A little more room at the ends, where the track rounds off.
    const glm::vec4 insets(BAR_INSET + 4.0f, BAR_INSET, BAR_INSET + 4.0f, BAR_INSET);
    // This image is added directly and not through Picture, so its touch has to be turned off
    // here. The insets come to 12 at the ends and 8 above and below.
    auto& fill = UIFactory::Fill(track, "Fill", insets).AddComponent<engine::Image>();
    fill.color = color;
    fill.raycastTarget = false;
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    return fill;
}
