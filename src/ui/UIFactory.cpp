/*
 * Assembles styled UI objects from a few basic steps. Element and Fill create the placed child,
 * Picture and Label add an image or text to it, and the buttons, cards and ribbons are built from
 * those. A button is an image face with its icon and label as children and a UIButton on the face
 * itself, so the whole scales as one when pressed.
 */
#include "ui/UIFactory.h"

#include <algorithm>

#include "platform/ads/AdService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UISprites.h"

namespace {

// The face of a button sits above the sprite's darker bottom edge: the wide ones keep the edge's
// height when sliced, the round ones scale it.
constexpr float WIDE_LIP = 7.0f;
// A fraction of the button's height: one 200 high lifts its icon by 5.
constexpr float ROUND_LIP = 0.025f;

// Content laid over a button: an icon left of the label, or either one alone, centred.
void ButtonContent(engine::GameObject& button, const UIButtonLook& look, const glm::vec2& size, float lip) {
    const bool both = !look.icon.empty() && !look.label.empty();
    // Capped by the height so that the icon fits low buttons: 50 high allows at most 31.
    const float iconSize = std::min(UIStyle::ICON, size.y * 0.62f);
    if (!look.icon.empty()) {
        // Next to a label, the icon's left edge lies one margin in from the button's left edge.
        const float x = both ? -size.x / 2.0f + UIStyle::MARGIN + iconSize / 2.0f : 0.0f;
        // The icon takes no raycasts, so taps on it reach the face.
        UIFactory::Picture(button, "Icon", look.icon, {{0.5f, 0.5f}, {x, lip}, glm::vec2(iconSize)}).raycastTarget = false;
    }
    if (!look.label.empty()) {
        const float left = both ? UIStyle::MARGIN + iconSize : 0.0f;
        // Beside an icon the label starts half a margin after it and ends half a margin before the
        // right edge, which puts its centre `left / 2` off the middle. With no icon `left` is 0
        // and it stays centred.
        UIFactory::Label(button, "Label", look.label, UIStyle::BUTTON,
                         {{0.5f, 0.5f}, {left / 2.0f, lip}, {size.x - left - UIStyle::MARGIN, size.y * 0.7f}});
    }
}

UIButton& MakeButton(engine::GameObject& object, std::function<void()> onClick) {
    auto& button = object.AddComponent<UIButton>();
    button.Animation = UIButtonAnimations::Scale;
    // ScaleDefault and Interaction keep their defaults, so the button returns to scale 1 and fires
    // its click on release.
    button.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
    button.AnimTime = UIStyle::PRESS_TIME;
    if (onClick) {
        button.OnClick.Subscribe(std::move(onClick));
    }
    return button;
}

}  // namespace

engine::GameObject& UIFactory::Element(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    engine::GameObject& object = parent.CreateChild(name);
    // One point serves as both anchors, so the size is the element's own and does not stretch with
    // the parent.
    engine::RectTransform::Ensure(object).Set(place.anchor, place.anchor, glm::vec2(0.5f), place.position, place.size);
    return object;
}

engine::GameObject& UIFactory::Fill(engine::GameObject& parent, const std::string& name, const glm::vec4& insets) {
    engine::GameObject& object = parent.CreateChild(name);
    engine::RectTransform::Ensure(object).Stretch(insets);
    return object;
}

engine::Image& UIFactory::Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  const UIPlace& place, const glm::vec4& color) {
    auto& image = Element(parent, name, place).AddComponent<engine::Image>();
    image.sprite = UISprites::Get(sprite);
    image.color = color;
    if (image.sprite && image.sprite->border() != glm::vec4(0.0f)) {
        image.type = engine::ImageType::Sliced;
    }
    return image;
}

engine::Text& UIFactory::Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                               const UIPlace& place, bool onCard) {
    auto& label = Element(parent, name, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = size;
    // Text that is too long shrinks to half its size at the least; a size of 45 gives 22, since
    // the division is whole.
    label.resizeTextMinSize = size / 2;
    if (onCard) {
        label.color = UIStyle::Ink;
    } else {
        label.color = UIStyle::White;
        label.effect = engine::TextEffect::Outline;
        label.effectColor = UIStyle::Outline;
        label.effectDistance = glm::vec2(3.0f, -3.0f);
    }
    return label;
}

UIButton& UIFactory::Button(engine::GameObject& parent, const std::string& name, const UIButtonLook& look,
                            const UIPlace& place, std::function<void()> onClick) {
    engine::Image& face = Picture(parent, name, UIStyle::ButtonSprite(look.color), place);
    ButtonContent(face.gameObject(), look, place.size, WIDE_LIP);
    return MakeButton(face.gameObject(), std::move(onClick));
}

UIButton& UIFactory::RoundButton(engine::GameObject& parent, const std::string& name, ButtonColor color,
                                 const std::string& icon, const UIPlace& place, std::function<void()> onClick) {
    engine::Image& face = Picture(parent, name, UIStyle::RoundSprite(color), place);
    // The empty label makes ButtonContent centre the icon.
    ButtonContent(face.gameObject(), {color, icon, ""}, place.size, place.size.y * ROUND_LIP);
    return MakeButton(face.gameObject(), std::move(onClick));
}

engine::GameObject& UIFactory::Card(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    engine::Image& card = Picture(parent, name, "panel", place);
    return card.gameObject();
}

engine::GameObject& UIFactory::Ribbon(engine::GameObject& parent, const std::string& name, ButtonColor color,
                                      const std::string& text, const UIPlace& place) {
    // At 200 by 100 the title gets a box 124 wide and 55 high, raised by 7.
    engine::Image& ribbon = Picture(parent, name, UIStyle::RibbonSprite(color), place);
    ribbon.raycastTarget = false;
    // The title sits on the band, which lies above the tails.
    Label(ribbon.gameObject(), "Text", text, UIStyle::HEADING,
          {{0.5f, 0.5f}, {0.0f, place.size.y * 0.07f}, {place.size.x * 0.62f, place.size.y * 0.55f}});
    return ribbon.gameObject();
}

engine::Image& UIFactory::Veil(engine::GameObject& parent) {
    // raycastTarget is left at its default here, unlike in Ribbon, because the veil has to catch
    // taps.
    auto& veil = Fill(parent, "Veil").AddComponent<engine::Image>();
    veil.color = UIStyle::Veil;
    return veil;
}

// Callers go through here, so they need not know that the texts come from the ad service.
std::string UIFactory::Localized(const std::string& key) { return engine::Ads().GetLocalizedText(key); }
