#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "ui/UIStyle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIButton;

// Where an element sits: a point of its parent (0,0 bottom-left .. 1,1 top-right), the offset of its
// centre from that point (+y up) and its size, in canvas units.
struct UIPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// What a button shows: its colour, an icon sprite (or none) and a label (or none).
struct UIButtonLook {
    ButtonColor color = ButtonColor::Green;
    std::string icon;
    std::string label;
};

// Builds the pieces every screen is made of, in the game's style, so the screens look alike.
class UIFactory {
public:
    // A new UI element under `parent`.
    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const UIPlace& place);
    // A new element that fills `parent`, less the insets (left, bottom, right, top).
    static engine::GameObject& Fill(engine::GameObject& parent, const std::string& name,
                                    const glm::vec4& insets = glm::vec4(0.0f));
    // An image of a content/ui sprite, sliced when the sprite has a border, tinted `color`.
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  const UIPlace& place, const glm::vec4& color = UIStyle::White);
    // A label centred in its rectangle: white with a navy outline, or navy ink on cards.
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                               const UIPlace& place, bool onCard = false);
    // A button that dips while held and runs `onClick`.
    static UIButton& Button(engine::GameObject& parent, const std::string& name, const UIButtonLook& look,
                            const UIPlace& place, std::function<void()> onClick);
    // A round button with an icon.
    static UIButton& RoundButton(engine::GameObject& parent, const std::string& name, ButtonColor color,
                                 const std::string& icon, const UIPlace& place, std::function<void()> onClick);
    // A white card with a soft shadow.
    static engine::GameObject& Card(engine::GameObject& parent, const std::string& name, const UIPlace& place);
    // A banner with folded tails and a title (its child "Text").
    static engine::GameObject& Ribbon(engine::GameObject& parent, const std::string& name, ButtonColor color,
                                      const std::string& text, const UIPlace& place);
    // A veil over the whole screen that also keeps taps from what lies below.
    static engine::Image& Veil(engine::GameObject& parent);

    // The text for a key of the localization tables.
    static std::string Localized(const std::string& key);
};
