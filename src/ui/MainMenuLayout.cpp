/*
 * Builds the main menu's object tree under the canvas and fills in the pointers that MainMenu
 * works with. Later siblings lie over earlier ones, so the order of creation decides both what is
 * drawn on top and which button gets a tap. The button callbacks hold a reference to the menu
 * component, which sits on the root above all of them. Texts that depend on progress start empty
 * and are written by MainMenu.
 */
#include "ui/MainMenuLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MainMenu.h"
#include "ui/SpecialButton.h"
#include "ui/SpecialButtonLayout.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIGlow.h"
#include "ui/UIMove.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};

// The whole screen is the play button; the other buttons lie on top of it.
void BuildPlayArea(engine::GameObject& root, MainMenu& menu) {
    // The image is fully transparent and exists only to give the button a surface that catches
    // touches.
    auto& area = UIFactory::Fill(root, "PlayArea").AddComponent<engine::Image>();
    area.color = glm::vec4(0.0f);
    area.gameObject().AddComponent<UIButton>().OnClick.Subscribe([&menu] { menu.OnPlayButton(); });
}

// "Tap to play" breathes and the hand taps, so the way to start is plain on the first launch.
engine::Text& BuildTapToStart(engine::GameObject& root) {
    engine::GameObject& block = UIFactory::Element(root, "TapToStart", {BOTTOM, {0.0f, 480.0f}, {900.0f, 300.0f}});
    engine::Text& text = UIFactory::Label(block, "TapToStartText", UIFactory::Localized("tap_to_play"), UIStyle::TITLE,
                                          {TOP, {0.0f, -60.0f}, {900.0f, 120.0f}});
    text.gameObject().AddComponent<engine::CanvasGroup>();
    // The glow is attached to the text's own object and not to the block, so the hand beside it
    // keeps its own separate motion.
    auto& breathe = text.gameObject().AddComponent<UIGlow>();
    breathe.targetAlpha = 0.55f;
    breathe.duration = 0.8f;
    engine::Image& hand = UIFactory::Picture(block, "Hand", "icon_tap", {BOTTOM, {40.0f, 90.0f}, glm::vec2(150.0f)});
    // The hand lies over the play area, so it must let touches through or a tap right on it would
    // not start the game.
    hand.raycastTarget = false;
    auto& tap = hand.gameObject().AddComponent<UIMove>();
    tap.deltaMove = glm::vec3(0.0f, -28.0f, 0.0f);
    tap.duration = 0.45f;
    tap.delay = 0.35f;
    return text;
}

// The hint takes nearly the same spot as the logo, 420 against 430 below the top edge. They do not
// collide because MainMenu::SetMenuContent shows the hint only on the first level and the logo
// only after it.
engine::CanvasGroup& BuildFirstLevelHint(engine::GameObject& root) {
    engine::GameObject& hint = UIFactory::Element(root, "ClearAllSnow", {TOP, {0.0f, -420.0f}, {1000.0f, 300.0f}});
    auto& group = hint.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // Blue, so the flake stands out on the snow.
    UIFactory::Picture(hint, "Snowflake", "icon_snowflake", {TOP, {0.0f, -60.0f}, glm::vec2(140.0f)}, UIStyle::Sky)
        .raycastTarget = false;
    UIFactory::Label(hint, "Text", UIFactory::Localized("clear_all_snow"), UIStyle::TITLE,
                     {TOP, {0.0f, -200.0f}, {1000.0f, 130.0f}});
    return group;
}

}  // namespace

MainMenu& MainMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "MainMenu");
    auto& menu = root.AddComponent<MainMenu>();
    // This has to come before the other elements: built later, the full-screen area would cover
    // the buttons and take their taps.
    BuildPlayArea(root, menu);

    engine::Image& logo = UIFactory::Picture(root, "Logo", "logo", {TOP, {0.0f, -430.0f}, {760.0f, 397.0f}});
    logo.raycastTarget = false;
    menu.Logo = &logo.gameObject();
    menu.LevelText = &UIFactory::Label(root, "LevelText", "", UIStyle::HEADING, {TOP, {0.0f, -700.0f}, {800.0f, 110.0f}});
    menu.LevelText->color = UIStyle::Sun;
    menu.clearAllSnow = &BuildFirstLevelHint(root);
    menu.TapToStartText = &BuildTapToStart(root);

    // Top left: the coin balance takes the top right.
    menu.Settings = &UIFactory::RoundButton(root, "Settings", ButtonColor::Blue, "icon_settings",
                                            {{0.0f, 1.0f}, {140.0f, -140.0f}, glm::vec2(UIStyle::ROUND_BUTTON)},
                                            [&menu] { menu.OnSettingsButton(); })
                         .gameObject();
    // The challenge button, when there is one, sits left of the car shop (MainMenu moves the shop aside).
    UIButton& customize = UIFactory::Button(root, "Customize", {ButtonColor::Orange, "icon_car", UIFactory::Localized("cars")},
                                            {BOTTOM, {0.0f, 200.0f}, {470.0f, 170.0f}},
                                            [&menu] { menu.OnCustomizeButton(); });
    // MainMenu moves the shop by writing this transform's x, so the rect is kept here and not the
    // object. It starts centred at x 0, the place it has when there are no challenges.
    menu.Customize = customize.gameObject().GetComponent<engine::RectTransform>();
    // The offset mirrors the one MainMenu gives the shop: centres at -275 and 275 are 550 apart,
    // and with buttons 470 wide that leaves a gap of 80. A wider button or a smaller offset eats
    // into that gap.
    menu.SpecialLevelButton = &SpecialButtonLayout::Build(root, {BOTTOM, {-MainMenu::CUSTOMIZE_X_WITH_CHALLENGE, 200.0f}, {470.0f, 170.0f}},
                                                          [&menu] { menu.OnSpecialLevelButton(); })
                                   .gameObject();
    return menu;
}
