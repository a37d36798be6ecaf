/*
 * Builds the shared pieces of a popup by handing fixed anchors, offsets and sizes to UIFactory.
 * Card comes first, since the title, close and action pieces take its object as their parent, and
 * each call returns the piece for the caller to fill or wire up.
 */
#include "ui/PopupFrame.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/UIButton.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 RIBBON{820.0f, 250.0f};
constexpr float CLOSE = 130.0f;

}  // namespace

engine::GameObject& PopupFrame::Card(engine::GameObject& root, const glm::vec2& size, float y) {
    // Added before the card, so that the card is the later sibling and lies over the veil.
    UIFactory::Veil(root);
    return UIFactory::Card(root, "Card", {CENTRE, {0.0f, y}, size});
}

engine::Text& PopupFrame::Title(engine::GameObject& card, ButtonColor color, const std::string& text) {
    engine::GameObject& ribbon = UIFactory::Ribbon(card, "Title", color, text, {TOP, {0.0f, 30.0f}, RIBBON});
    // Relies on the ribbon having a child named "Text" that carries a Text component.
    return *ribbon.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
}

UIButton& PopupFrame::Close(engine::GameObject& card, std::function<void()> onClick) {
    return UIFactory::RoundButton(card, "Close", ButtonColor::Red, "icon_close", {{1.0f, 1.0f}, {-20.0f, -20.0f}, glm::vec2(CLOSE)},
                                  std::move(onClick));
}

UIButton& PopupFrame::Action(engine::GameObject& card, const std::string& name, const UIButtonLook& look,
                             std::function<void()> onClick) {
    return UIFactory::Button(card, name, look, {{0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, UIStyle::WideButton.y}},
                             std::move(onClick));
}
