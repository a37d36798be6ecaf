/*
 * Builds the challenge button as a tree: a root with SpecialButton, a transparent face that takes
 * the press, and three looks that each fill the face. Whatever changes later is handed to
 * SpecialButton as pointers: the looks, their titles, the progress fill and text, and the timer.
 * Nothing here picks the look to show; that is left to SpecialButton.
 */
#include "ui/SpecialButtonLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/HudPieces.h"
#include "ui/SpecialButton.h"
#include "ui/UIButton.h"
#include "ui/UITextTimer.h"

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr float LIP = 7.0f;  // the face sits above the sprite's darker bottom edge
constexpr float ICON = 92.0f;
// The title's glyphs keep a clear gap above the progress pill.
constexpr float TITLE_Y = 36.0f;

// A look fills the face: the button sprite in its colour with an icon at the left; the text goes right.
engine::GameObject& Look(engine::GameObject& face, const std::string& name, ButtonColor color, const std::string& icon,
                         const glm::vec2& size) {
    engine::Image& look = HudPieces::Picture(face, name, UIStyle::ButtonSprite(color), {CENTRE, glm::vec2(0.0f), size});
    // Half the icon is added because the position is that of its centre, which leaves its left
    // edge one margin in.
    HudPieces::Picture(look.gameObject(), "Icon", icon, {{0.0f, 0.5f}, {UIStyle::MARGIN + ICON / 2.0f, LIP}, glm::vec2(ICON)});
    return look.gameObject();
}

// Centres the text in the room right of the icon. On a button 600 wide with a margin of, say, 20,
// the icon takes 20 to 112 and the text is 468 wide, centred 56 right of the middle. It then runs
// from 122 to 590, half a margin clear at both ends.
UIPlace TextPlace(const glm::vec2& size, float y, float height) {
    const float left = UIStyle::MARGIN + ICON;
    return {CENTRE, {left / 2.0f, y + LIP}, {size.x - left - UIStyle::MARGIN, height}};
}

}  // namespace

// The pulse scales the whole button and the press dips its face, so the two never fight over one scale.
SpecialButton& SpecialButtonLayout::Build(engine::GameObject& parent, const UIPlace& place, std::function<void()> onClick) {
    engine::GameObject& root = UIFactory::Element(parent, "SpecialLevelButton", place);
    auto& button = root.AddComponent<SpecialButton>();
    // Zero alpha keeps the face unseen, yet it takes the pointer over the button's full size.
    engine::Image& hit = HudPieces::Picture(root, "Face", "white", {CENTRE, glm::vec2(0.0f), place.size}, glm::vec4(0.0f));
    hit.raycastTarget = true;
    auto& press = hit.gameObject().AddComponent<UIButton>();
    press.Animation = UIButtonAnimations::Scale;
    press.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
    press.AnimTime = UIStyle::PRESS_TIME;
    // Interaction keeps its default, OnClickEnd, so this runs on release and not on press.
    press.OnClick.Subscribe(std::move(onClick));
    engine::GameObject& face = hit.gameObject();
    const glm::vec2 size = place.size;

    button.StateAvailable = &Look(face, "StateAvailable", ButtonColor::Green, "icon_star_filled", size);
    // Each look has a title of its own, so a new title text has to be written to every entry of
    // the list.
    button.titles.push_back(
        &UIFactory::Label(*button.StateAvailable, "Title", "", UIStyle::CAPTION, TextPlace(size, TITLE_Y, 50.0f)));
    UIFactory::Label(*button.StateAvailable, "Play", UIFactory::Localized("play"), UIStyle::BUTTON, TextPlace(size, -28.0f, 64.0f));

    button.StateUnavailable = &Look(face, "StateUnavailable", ButtonColor::Purple, "icon_star_empty", size);
    button.titles.push_back(
        &UIFactory::Label(*button.StateUnavailable, "Title", "", UIStyle::CAPTION, TextPlace(size, TITLE_Y, 50.0f)));
    // With LIP added the bar spans -49 to -5 from the middle and the title's box 18 to 68, a gap
    // of 23.
    const UIPlace bar = TextPlace(size, -34.0f, 44.0f);
    button.progressFill = &HudPieces::Bar(*button.StateUnavailable, "Progress", bar, UIStyle::Sun);
    // Hung on the fill's parent, so it is a sibling of the fill and not part of it.
    button.progressText = &UIFactory::Label(*button.progressFill->gameObject().parent(), "Text", "", UIStyle::CAPTION - 8,
                                            {CENTRE, {0.0f, 2.0f}, {bar.size.x - 20.0f, 44.0f}});

    button.StateDead = &Look(face, "StateDead", ButtonColor::Grey, "icon_lock", size);
    button.titles.push_back(&UIFactory::Label(*button.StateDead, "Title", "", UIStyle::CAPTION, TextPlace(size, TITLE_Y, 50.0f)));
    engine::Text& clock = UIFactory::Label(*button.StateDead, "Timer", "", UIStyle::BUTTON, TextPlace(size, -28.0f, 60.0f));
    button.timer = &clock.gameObject().AddComponent<UITextTimer>();
    return button;
}
