#pragma once
#include <functional>
#include <string>

#include "ui/UIFactory.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIButton;

// The frame every challenge popup shares: a veil over the game, a card in the middle with a ribbon title
// over its top edge. The ribbon and the close button are added last, so they lie over the card's edge.
class PopupFrame {
public:
    // The card a little above the middle, or `y` from it (a tall card lower, so its ribbon clears the coins).
    static engine::GameObject& Card(engine::GameObject& root, const glm::vec2& size, float y = 40.0f);
    // The title on its ribbon; returns the ribbon's label.
    static engine::Text& Title(engine::GameObject& card, ButtonColor color, const std::string& text);
    static UIButton& Close(engine::GameObject& card, std::function<void()> onClick);
    // The card's main action along its bottom edge.
    static UIButton& Action(engine::GameObject& card, const std::string& name, const UIButtonLook& look,
                            std::function<void()> onClick);
};
