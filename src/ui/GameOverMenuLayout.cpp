/*
 * Builds the screen of a failed attempt under the canvas and fills in the pointers GameOverMenu
 * works with. One root holds a veil and two full-size views, one for normal levels and one for
 * challenges; they overlap, and the menu switches one on and the other off when it is shown. The
 * buttons call the menu's handlers through a captured reference, so the menu must outlive them; it
 * sits on the root above them.
 */
#include "ui/GameOverMenuLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GameOverMenu.h"
#include "ui/HudPieces.h"
#include "ui/ProgressBarLayout.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIGlow.h"
#include "ui/UIMove.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
// Shared by both views, so the title and the bar stay put whichever one shows. Down from the top
// edge come the title at 330, the level text at 510 and the bar at 640.
constexpr UIPlace TITLE_PLACE{TOP, {0.0f, -330.0f}, {860.0f, 250.0f}};
constexpr glm::vec2 BAR_POSITION{0.0f, -640.0f};

// The restart badge in the middle: only a picture, since the whole screen restarts.
void BuildRestartBadge(engine::GameObject& view) {
    engine::GameObject& badge = HudPieces::Picture(view, "RestartBadge", UIStyle::RoundSprite(ButtonColor::Orange),
                                                   {CENTRE, {0.0f, 60.0f}, glm::vec2(300.0f)})
                                    .gameObject();
    HudPieces::Picture(badge, "Icon", "icon_restart", {CENTRE, {0.0f, 8.0f}, glm::vec2(170.0f)});
}

// Returns the outer group, which the menu hides and fades in as one piece, text and hand together.
engine::CanvasGroup& BuildTapToRestart(engine::GameObject& view) {
    engine::CanvasGroup& hint = HudPieces::Group(view, "TapToRestart", {BOTTOM, {0.0f, 520.0f}, {900.0f, 300.0f}});
    engine::GameObject& block = hint.gameObject();
    engine::Text& text = UIFactory::Label(block, "Text", UIFactory::Localized("tap_to_restart"), UIStyle::TITLE,
                                          {TOP, {0.0f, -60.0f}, {900.0f, 120.0f}});
    // The text's pulse gets a group of its own, so it does not set the same alpha as the menu's
    // fade of the outer group.
    text.gameObject().AddComponent<engine::CanvasGroup>();
    auto& breathe = text.gameObject().AddComponent<UIGlow>();
    breathe.targetAlpha = 0.55f;
    breathe.duration = 0.8f;
    engine::Image& hand = HudPieces::Picture(block, "Hand", "icon_tap", {BOTTOM, {40.0f, 90.0f}, glm::vec2(150.0f)});
    auto& tap = hand.gameObject().AddComponent<UIMove>();
    tap.deltaMove = glm::vec3(0.0f, -28.0f, 0.0f);
    tap.duration = 0.45f;
    tap.delay = 0.35f;
    return hint;
}

void BuildSimpleView(engine::GameObject& root, GameOverMenu& menu) {
    engine::GameObject& view = UIFactory::Fill(root, "SimpleView");
    menu.SimpleView = &view;
    // The whole screen is the restart button; the home button lies on top of it.
    auto& area = UIFactory::Fill(view, "RestartButton").AddComponent<engine::Image>();
    // Fully transparent, but the image is still needed to give the button an area that can be
    // tapped.
    area.color = glm::vec4(0.0f);
    menu.RestartButton = &area.gameObject().AddComponent<UIButton>();
    menu.RestartButton->OnClick.Subscribe([&menu] { menu.OnRestartButton(); });
    UIFactory::Ribbon(view, "Title", ButtonColor::Red, UIFactory::Localized("level_failed"), TITLE_PLACE);
    menu.LevelProgress = &ProgressBarLayout::Build(view, "LevelProgress", TOP, BAR_POSITION);
    BuildRestartBadge(view);
    menu.tapToRestart = &BuildTapToRestart(view);
    // Made after the full-screen button, so a tap here goes home and does not restart.
    UIButton& home = UIFactory::RoundButton(view, "HomeButton", ButtonColor::Blue, "icon_home",
                                            {BOTTOM, {0.0f, 230.0f}, glm::vec2(UIStyle::ROUND_BUTTON)},
                                            [&menu] { menu.OnHomeButton(); });
    // A separate group lets the menu hide this button and block its taps without touching the rest
    // of the view.
    menu.homeButton = &home.gameObject().AddComponent<engine::CanvasGroup>();
}

void BuildSpecialView(engine::GameObject& root, GameOverMenu& menu) {
    engine::GameObject& view = UIFactory::Fill(root, "SpecialView");
    menu.SpecialView = &view;
    UIFactory::Ribbon(view, "Title", ButtonColor::Red, UIFactory::Localized("challenge_failed"), TITLE_PLACE);
    menu.LevelProgressSpecial = &ProgressBarLayout::Build(view, "LevelProgressSpecial", TOP, BAR_POSITION);
    menu.filledLives = &HudPieces::LivesRow(view, "Lives", {CENTRE, {0.0f, 160.0f}, {900.0f, 160.0f}}, 130.0f);
    // Try-again and the revive button share one place. They never show together: the first needs a
    // life left, the second needs none.
    const UIPlace action{CENTRE, {0.0f, -160.0f}, {640.0f, UIStyle::WideButton.y}};
    // Uses the same handler as the tap on the normal view; the menu keeps the object only to
    // switch it on and off.
    menu.TryAgainButton = &UIFactory::Button(view, "TryAgainButton",
                                             {ButtonColor::Green, "icon_restart", UIFactory::Localized("try_again")},
                                             action, [&menu] { menu.OnRestartButton(); })
                               .gameObject();
    const ReviveButton revive =
        HudPieces::Revive(view, "WatchAdButton", action, [&menu] { menu.OnSpecialReviveButton(); });
    // The menu needs both parts: the button to show or hide, and the text to write the number of
    // lives into.
    menu.WatchAdButton = revive.button;
    menu.LivesText = revive.livesText;
    // Not stored in the menu, which never hides it, so a challenge can be left even when neither
    // of the other buttons shows.
    UIFactory::Button(view, "GiveUpButton", {ButtonColor::Grey, "", UIFactory::Localized("give_up")},
                      {BOTTOM, {0.0f, 260.0f}, {460.0f, 140.0f}}, [&menu] { menu.OnGiveUpButton(); });
}

}  // namespace

GameOverMenu& GameOverMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "GameOverMenu");
    // Added before the views, because building them writes into its fields.
    auto& menu = root.AddComponent<GameOverMenu>();
    UIFactory::Veil(root);
    BuildSimpleView(root, menu);
    BuildSpecialView(root, menu);
    // On the root and not in a view, so one label serves both. It is made last to lie over them,
    // and stays empty until SetLevelNumber.
    menu.LevelText =
        &UIFactory::Label(root, "LevelText", "", UIStyle::HEADING, {TOP, {0.0f, -510.0f}, {800.0f, 100.0f}});
    menu.LevelText->color = UIStyle::Sun;
    return menu;
}
