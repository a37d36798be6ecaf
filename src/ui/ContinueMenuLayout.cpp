/*
 * Assembles the continue screen under the canvas and returns the menu component that runs it.
 * Build makes the root and its ContinueMenu first, then hands both to the helpers, which add their
 * elements to the root and store in the menu's public fields the pointers it works with later.
 * Taps travel the other way: the button callbacks hold a reference to the menu and call OnContinue
 * or OnNoThanks.
 */
#include "ui/ContinueMenuLayout.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ContinueButtonController.h"
#include "ui/ContinueMenu.h"
#include "ui/HudPieces.h"
#include "ui/ProgressBarLayout.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIGlow.h"
#include "ui/UIModelView.h"
#include "ui/UIMove.h"
#include "vehicle/WrenchController.h"

namespace {

// Anchor points as fractions of the parent, with y growing upwards: offsets from TOP are negative
// and those from BOTTOM positive.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr float RING = 330.0f;
// Shared by ring and button so that they stay concentric; the ring reaches (330 - 236) / 2 = 47
// units beyond the button on each side.
constexpr float BUTTON_Y = -390.0f;
constexpr float BUTTON = 236.0f;
// The car fills the middle of the screen.
constexpr float CAR_ZOOM = 1.7f;
constexpr glm::vec4 SMOKE{0.86f, 0.89f, 0.93f, 0.85f};

// Both views hold a progress bar at the same spot, so the bar keeps its place whichever view is
// shown. Only the special one has a row of lives.
void BuildViews(engine::GameObject& root, ContinueMenu& menu) {
    engine::GameObject& simple = UIFactory::Fill(root, "SimpleView");
    menu.SimpleView = &simple;
    menu.LevelProgress = &ProgressBarLayout::Build(simple, "LevelProgress", TOP, {0.0f, -520.0f});
    engine::GameObject& special = UIFactory::Fill(root, "SpecialView");
    menu.SpecialView = &special;
    menu.LevelProgressSpecial = &ProgressBarLayout::Build(special, "LevelProgressSpecial", TOP, {0.0f, -520.0f});
    menu.filledLives = &HudPieces::LivesRow(special, "Lives", {TOP, {0.0f, -650.0f}, {700.0f, 110.0f}}, 96.0f);
}

// Puffs that rise from the engine at the car's front and thin out, over and over.
engine::GameObject& BuildSmoke(engine::GameObject& root) {
    engine::GameObject& smoke = UIFactory::Element(root, "CarSmoke", {CENTRE, {110.0f, 150.0f}, {300.0f, 300.0f}});
    // x and y place the puff; z is no depth but the delay in seconds before it rises, which
    // staggers the three.
    const glm::vec3 puffs[] = {{-40.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 0.35f}, {-5.0f, 70.0f, 0.7f}};
    int n = 0;
    for (const glm::vec3& puff : puffs) {
        engine::Image& image = HudPieces::Picture(smoke, "Puff" + std::to_string(n++), "glow",
                                                  {CENTRE, {puff.x, puff.y}, glm::vec2(150.0f)}, SMOKE);
        auto& rise = image.gameObject().AddComponent<UIMove>();
        rise.deltaMove = glm::vec3(10.0f, 90.0f, 0.0f);
        rise.duration = 1.2f;
        rise.delay = puff.z;
        auto& thin = image.gameObject().AddComponent<UIGlow>();
        thin.targetAlpha = 0.15f;
        thin.duration = 0.6f;
    }
    return smoke;
}

void BuildCarScene(engine::GameObject& root, ContinueMenu& menu) {
    engine::GameObject& view = UIFactory::Element(root, "CarView", {CENTRE, {0.0f, 70.0f}, {1080.0f, 640.0f}});
    menu.carView = &view.AddComponent<UIModelView>();
    menu.carView->zoom = CAR_ZOOM;
    // Smoke and wrench are built on the root, not inside the view, so hiding the view alone would
    // leave them on the screen.
    menu.CarSmoke = &BuildSmoke(root);
    engine::Image& wrench = HudPieces::Picture(root, "Wrench", "icon_wrench",
                                               {CENTRE, {-330.0f, -10.0f}, glm::vec2(190.0f)}, UIStyle::SwitchOff);
    wrench.gameObject().AddComponent<WrenchController>();
    menu.ContinueCarWrench = &wrench.gameObject();
}

// The round button in its countdown ring, with the word under it; the button pops in and then breathes.
void BuildContinueButton(engine::GameObject& root, ContinueMenu& menu) {
    menu.timer = &HudPieces::TimerRing(root, "Timer", {CENTRE, {0.0f, BUTTON_Y}, glm::vec2(RING)});
    // The callback holds the menu by reference, so the menu must live as long as the button; both
    // belong to the same root.
    UIButton& button =
        UIFactory::RoundButton(root, "ContinueButton", ButtonColor::Green, "",
                               {CENTRE, {0.0f, BUTTON_Y}, glm::vec2(BUTTON)}, [&menu] { menu.OnContinue(); });
    engine::GameObject& b = button.gameObject();
    auto& icons = b.AddComponent<ContinueButtonController>();
    // One place for all three icons, so they would overlap if shown together.
    const UIPlace icon{CENTRE, {8.0f, 6.0f}, glm::vec2(UIStyle::ICON * 1.3f)};
    icons.no_ad_visual = &HudPieces::Picture(b, "no_ad_visual", "icon_play", icon).gameObject();
    icons.android_visual = &HudPieces::Picture(b, "android_visual", "icon_video", icon).gameObject();
    icons.ios_visual = &HudPieces::Picture(b, "ios_visual", "icon_video", icon).gameObject();
    // A child of the button, so it scales with it. The offset is -330 / 2 - 70 = -235, which is 70
    // units below the ring's lower edge.
    UIFactory::Label(b, "Label", UIFactory::Localized("continue_game"), UIStyle::TITLE,
                     {CENTRE, {0.0f, -RING / 2.0f - 70.0f}, {700.0f, 110.0f}});
    menu.ContinueButton = &b;
}

engine::CanvasGroup& BuildNoThanks(engine::GameObject& root, ContinueMenu& menu) {
    auto& area =
        UIFactory::Element(root, "NoThanks", {BOTTOM, {0.0f, 200.0f}, {560.0f, 130.0f}}).AddComponent<engine::Image>();
    // Fully transparent: the image gives the button its 560 by 130 area, while the player sees
    // only the text.
    area.color = glm::vec4(0.0f);
    area.gameObject().AddComponent<UIButton>().OnClick.Subscribe([&menu] { menu.OnNoThanks(); });
    UIFactory::Label(area.gameObject(), "Text", UIFactory::Localized("no_thanks"), UIStyle::BODY,
                     {CENTRE, {0.0f, 0.0f}, {560.0f, 100.0f}})
        .color = UIStyle::SwitchOff;
    // The group sits on the parent of the text, so one alpha value fades the whole element.
    return area.gameObject().AddComponent<engine::CanvasGroup>();
}

}  // namespace

ContinueMenu& ContinueMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "ContinueMenu");
    auto& menu = root.AddComponent<ContinueMenu>();
    UIFactory::Veil(root);
    UIFactory::Ribbon(root, "Title", ButtonColor::Red, UIFactory::Localized("continue_question"),
                      {TOP, {0.0f, -230.0f}, {860.0f, 250.0f}});
    menu.LevelText =
        &UIFactory::Label(root, "LevelText", "", UIStyle::HEADING, {TOP, {0.0f, -410.0f}, {800.0f, 100.0f}});
    menu.LevelText->color = UIStyle::Sun;
    BuildViews(root, menu);
    BuildCarScene(root, menu);
    BuildContinueButton(root, menu);
    menu.noThanks = &BuildNoThanks(root, menu);
    return menu;
}
