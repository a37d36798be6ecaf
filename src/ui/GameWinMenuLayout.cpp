/*
 * Builds the object tree of the level-complete screen in code and fills in the pointers that
 * GameWinMenu works with. Build creates the root and the menu first, then each builder adds one
 * section, stores its parts in the menu and connects taps to the menu's handlers. Some parts have
 * no field and are found by name at run time, so their names and their places in the tree must
 * match the paths used in GameWinMenu. The offers share one spot, and the menu decides at each
 * show which of them is on.
 */
#include "ui/GameWinMenuLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CoinMultiplierButton.h"
#include "ui/GameWinMenu.h"
#include "ui/HudPieces.h"
#include "ui/ProgressBarLayout.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIProgressStars.h"
#include "ui/UISprites.h"

namespace {

// Anchors are fractions of the parent with y pointing up, so offsets from TOP are negative to go
// down.
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 TOP{0.5f, 1.0f};
// Everything sits around the podium, which the camera puts a little below the middle of the screen.
constexpr glm::vec2 RIBBON_SIZE{940.0f, 300.0f};
// Heights count from the middle of the screen, up being positive.
constexpr float CHALLENGE_Y = 200.0f;
constexpr float REWARD_Y = 390.0f;
// The offer covers y -465 to -655 and the no-thanks link -693 to -803, which leaves a gap of 38
// between two tap areas that do opposite things.
constexpr float OFFER_Y = -560.0f;
constexpr glm::vec2 OFFER_SIZE{640.0f, 190.0f};
constexpr float NO_THANKS_Y = -748.0f;
// The home corner; the next button mirrors it at x 370. A corner button ends 275 from the middle
// and the no-thanks link 240, so they stay apart although their heights overlap.
constexpr glm::vec2 CORNER{-370.0f, -800.0f};
constexpr float CORNER_BUTTON = 190.0f;
constexpr glm::vec4 STARS_BACK{0.075f, 0.157f, 0.298f, 0.55f};

engine::CanvasGroup& Group(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    return UIFactory::Element(parent, name, place).AddComponent<engine::CanvasGroup>();
}

// Fills its parent, so offsets inside a group are still measured from the middle of the screen and
// the whole section can be faded as one.
engine::CanvasGroup& FullGroup(engine::GameObject& parent, const std::string& name) {
    return UIFactory::Fill(parent, name).AddComponent<engine::CanvasGroup>();
}

// Hangs from its top edge at the ribbon's resting height, so the drop moves it by its anchored position.
engine::CanvasGroup& RibbonSlot(engine::GameObject& root, const std::string& name) {
    engine::GameObject& slot = root.CreateChild(name);
    // With the pivot on the top edge, the slot hangs from y 801 down to 501.
    engine::RectTransform::Ensure(slot).Set(CENTRE, CENTRE, TOP, {0.0f, GameWinMenu::RIBBON_END_Y}, RIBBON_SIZE);
    return slot.AddComponent<engine::CanvasGroup>();
}

// A gold ribbon with room for two lines of title on its band.
engine::Text& TitleRibbon(engine::GameObject& slot, ButtonColor color, const std::string& text) {
    // An offset of half the height, 150, puts the ribbon's centre where its top edge meets the
    // slot's, so it fills the slot exactly.
    engine::GameObject& ribbon = UIFactory::Ribbon(slot, "Ribbon", color, text, {TOP, {0.0f, -RIBBON_SIZE.y / 2.0f}, RIBBON_SIZE});
    // Relies on the ribbon having a child named Text with a text component; neither is checked.
    auto* title = ribbon.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    // The box is about 602 by 186 and sits 24 above the centre. Together with the tighter line
    // spacing it holds the title and the line below it.
    title->gameObject().GetComponent<engine::RectTransform>()->Set(
        CENTRE, CENTRE, glm::vec2(0.5f), {0.0f, RIBBON_SIZE.y * 0.08f}, {RIBBON_SIZE.x * 0.64f, RIBBON_SIZE.y * 0.62f});
    title->lineSpacing = 0.9f;
    return *title;
}

// One title serves both views: the challenge view's ribbon text is the same line.
void BuildRibbon(engine::GameObject& root, GameWinMenu& menu) {
    engine::CanvasGroup& slot = RibbonSlot(root, "RibbonGroup");
    // The ribbon is only for show and must not catch taps meant for something behind it.
    slot.SetBlocksRaycasts(false);
    menu.RibbonGroup = &slot;
    menu.RibbonText = &TitleRibbon(slot.gameObject(), ButtonColor::Orange, "");
    menu.SpecialRibbonText = menu.RibbonText;
}

// After a watched video: the car's new tier as stars under the ribbon.
void BuildUpgradeRibbon(engine::GameObject& root, GameWinMenu& menu) {
    // Takes the same place as the first ribbon, so only one of them may be visible; the menu keeps
    // this one off until an upgrade has been shown.
    engine::CanvasGroup& slot = RibbonSlot(root, "UpgradeRibbonGroup");
    slot.SetBlocksRaycasts(false);
    menu.UpgradeRibbonGroup = &slot;
    TitleRibbon(slot.gameObject(), ButtonColor::Orange, UIFactory::Localized("car_upgraded"));
    // The centre lies 390 below the slot's top and the panel is 170 high, so it begins 5 below the
    // ribbon's lower edge.
    engine::GameObject& panel =
        HudPieces::Picture(slot.gameObject(), "Stars", "pill", {TOP, {0.0f, -RIBBON_SIZE.y - 90.0f}, {560.0f, 170.0f}}, STARS_BACK)
            .gameObject();
    auto& stars = panel.AddComponent<UIProgressStars>();
    // The row is left empty here; whatever is put into it is centred with gaps of 14.
    stars.starTarget = &UIFactory::Element(panel, "Row", {TOP, {0.0f, -55.0f}, {460.0f, 80.0f}});
    auto& row = stars.starTarget->AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 14.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    stars.starFilled = UISprites::Get("icon_star_filled");
    stars.starEmpty = UISprites::Get("icon_star_empty");
    stars.levelLabel = &UIFactory::Label(panel, "Tier", "", UIStyle::CAPTION, {{0.5f, 0.0f}, {0.0f, 38.0f}, {480.0f, 56.0f}});
    menu.upgradeData = &stars;
}

// The count toward the next challenge; tapping it starts the challenge once it is ready.
void BuildChallengeProgress(engine::GameObject& root, GameWinMenu& menu) {
    engine::Image& back = UIFactory::Picture(root, "SpecialStageRibbon", "pill", {CENTRE, {0.0f, CHALLENGE_Y}, {760.0f, 150.0f}},
                                             STARS_BACK);
    engine::GameObject& ribbon = back.gameObject();
    // One group on the background fades the icon, the texts and the bar together.
    menu.SpecialStageRibbon = &ribbon.AddComponent<engine::CanvasGroup>();
    // The button is live even while the count is incomplete, because the handler itself checks
    // whether the challenge can be entered.
    ribbon.AddComponent<UIButton>().OnClick.Subscribe([&menu] { menu.OnEnterSpecialLevel(); });
    HudPieces::Picture(ribbon, "Icon", "icon_star_filled", {{0.0f, 0.5f}, {85.0f, 0.0f}, glm::vec2(110.0f)}, UIStyle::Sun);
    menu.specialLevelGoal =
        &UIFactory::Label(ribbon, "Goal", "", UIStyle::CAPTION, {CENTRE, {55.0f, 32.0f}, {560.0f, 56.0f}});
    engine::Image& fill = HudPieces::Bar(ribbon, "ProgressBar", {CENTRE, {55.0f, -30.0f}, {540.0f, 56.0f}}, UIStyle::Sun);
    // Empty until the menu writes the last saved count at the first show.
    fill.SetFillAmount(0.0f);
    // Added to the fill's parent, next to the fill, because the menu looks for it at
    // "ProgressBar/Text".
    UIFactory::Label(*fill.gameObject().parent(), "Text", "", UIStyle::CAPTION, {CENTRE, {0.0f, 2.0f}, {520.0f, 52.0f}});
}

// The upgrade button pops in on its own parent; the no-thanks link comes much later.
void BuildUpgradeView(engine::GameObject& root, GameWinMenu& menu) {
    engine::CanvasGroup& view = FullGroup(root, "UpgradeView");
    menu.UpgradeView = &view;
    // The height is set on this parent and the button sits at its centre, so scaling the parent
    // makes the button grow from its own middle.
    engine::GameObject& pop = UIFactory::Element(view.gameObject(), "UpgradeButtonRoot", {CENTRE, {0.0f, OFFER_Y}, OFFER_SIZE});
    UIButton& upgrade = UIFactory::Button(pop, "UpgradeButton", {ButtonColor::Purple, "icon_video", UIFactory::Localized("upgrade")},
                                          {CENTRE, glm::vec2(0.0f), OFFER_SIZE}, [&menu] { menu.OnUpgradeButton(); });
    engine::GameObject& button = upgrade.gameObject();
    engine::GameObject& android = button.transform().Find("Icon")->gameObject();
    // The button's own icon becomes the Android one and a second picture with the same place and
    // size is added for iOS. The menu finds both by these names and shows one, so they may
    // overlap.
    android.SetName("Android");
    const auto* place = android.GetComponent<engine::RectTransform>();
    HudPieces::Picture(button, "iOS", "icon_video", {CENTRE, place->anchoredPosition, place->size()});
    menu.UpgradeButton = &button;

    // Must be a direct child of the view under this name, since that is how the menu finds it.
    auto& area = UIFactory::Element(view.gameObject(), "NoThanks", {CENTRE, {0.0f, NO_THANKS_Y}, {480.0f, 110.0f}})
                     .AddComponent<engine::Image>();
    // A fully transparent picture gives the link a tap area larger than its words.
    area.color = glm::vec4(0.0f);
    area.gameObject().AddComponent<UIButton>().OnClick.Subscribe([&menu] { menu.OnNoThanks(); });
    // A group of its own lets the link stay hidden and deaf while the upgrade button beside it is
    // already in use.
    area.gameObject().AddComponent<engine::CanvasGroup>();
    UIFactory::Label(area.gameObject(), "Text", UIFactory::Localized("no_thanks"), UIStyle::BODY,
                     {CENTRE, glm::vec2(0.0f), {480.0f, 90.0f}})
        .color = UIStyle::SwitchOff;
}

void BuildNewCarOffer(engine::GameObject& root, GameWinMenu& menu) {
    // Sits exactly where the upgrade and the large next button are; the menu hides it at the start
    // of each show and brings it back only for this offer.
    engine::CanvasGroup& group = FullGroup(root, "GetNewCarButtonGroup");
    menu.GetNewCarButtonGroup = &group;
    menu.GetNewCarButton = &UIFactory::Button(group.gameObject(), "GetNewCarButton",
                                              {ButtonColor::Orange, "icon_car", UIFactory::Localized("new_car")},
                                              {CENTRE, {0.0f, OFFER_Y}, OFFER_SIZE}, [&menu] { menu.OnGetNewCarButton(); })
                                .gameObject();
}

// The challenge's reward, paid as the coins fly to the balance, and its own way home.
void BuildSpecialView(engine::GameObject& group, GameWinMenu& menu) {
    // Lies inside the next button group, so the reward and the home button disappear and return
    // with that group.
    engine::GameObject& view = UIFactory::Fill(group, "SpecialView");
    menu.SpecialView = &view;
    engine::CanvasGroup& reward = Group(view, "SpecialRibbonGroup", {CENTRE, {0.0f, REWARD_Y}, {640.0f, 250.0f}});
    reward.SetBlocksRaycasts(false);
    menu.SpecialRibbonGroup = &reward;
    engine::GameObject& card =
        HudPieces::Picture(reward.gameObject(), "Card", "panel", {TOP, {0.0f, -85.0f}, {520.0f, 170.0f}}).gameObject();
    HudPieces::Picture(card, "Coin", "icon_coin", {CENTRE, {-105.0f, 4.0f}, glm::vec2(100.0f)});
    // The menu searches for this name at any depth and writes the configured amount once; until
    // then the label is empty.
    engine::Text& amount = UIFactory::Label(card, "RewardLabel", "", UIStyle::TITLE, {CENTRE, {85.0f, 4.0f}, {260.0f, 120.0f}});
    amount.color = UIStyle::Sun;
    amount.alignment = engine::TextAnchor::MiddleLeft;
    // Written only while the challenge counter is shown.
    UIFactory::Label(reward.gameObject(), "Text", "", UIStyle::CAPTION, {{0.5f, 0.0f}, {0.0f, 30.0f}, {640.0f, 56.0f}});
    // Uses the same corner as the normal view's home button, which is possible because the two
    // views are never on together.
    UIButton& home = UIFactory::RoundButton(view, "SpecialNextButton", ButtonColor::Blue, "icon_home",
                                            {CENTRE, CORNER, glm::vec2(CORNER_BUTTON)}, [&menu] { menu.OnSpecialGameWin(); });
    // The group exists so that the menu can fade this button in on its own during a challenge's
    // entrance.
    menu.SpecialNextButton = &home.gameObject().AddComponent<engine::CanvasGroup>();
}

// The way on: the next button where the offers sit, with home and next in the corners below. The corner
// next stays when an offer takes the middle, so every way through the screen ends with a way on.
void BuildNextButtons(engine::GameObject& root, GameWinMenu& menu) {
    engine::CanvasGroup& group = FullGroup(root, "NextButtonGroup");
    menu.NextButtonGroup = &group;
    // The menu keeps the button object apart from its group, so an offer can hide this one button
    // while the corner buttons stay.
    menu.NextButton = &UIFactory::Button(group.gameObject(), "NextButton",
                                         {ButtonColor::Green, "icon_arrow", UIFactory::Localized("next")},
                                         {CENTRE, {0.0f, OFFER_Y}, OFFER_SIZE}, [&menu] { menu.OnNextButton(); })
                           .gameObject();
    // Placed outside both views, so it serves normal levels and challenges alike; its handler
    // tells them apart.
    UIFactory::RoundButton(group.gameObject(), "ContinueButton", ButtonColor::Green, "icon_arrow",
                           {CENTRE, {-CORNER.x, CORNER.y}, glm::vec2(CORNER_BUTTON)}, [&menu] { menu.OnNextButton(); });
    // Holds only what belongs to a normal level, here the home button that moves on to the next
    // level.
    engine::GameObject& simple = UIFactory::Fill(group.gameObject(), "SimpleView");
    menu.SimpleView = &simple;
    UIFactory::RoundButton(simple, "HomeButton", ButtonColor::Blue, "icon_home", {CENTRE, CORNER, glm::vec2(CORNER_BUTTON)},
                           [&menu] { menu.OnHomeButton(); });
    BuildSpecialView(group.gameObject(), menu);
}

// A running coin multiplier in the corner across from the balance: its look and the minutes left. With
// no multiplier it shows nothing; the screen reads it each time it has come up.
void BuildCoinMultiplier(engine::GameObject& root, GameWinMenu& menu) {
    // Anchored to the top left corner and centred 150 in from the side, so its 240 width leaves a
    // margin of 30.
    engine::GameObject& corner = UIFactory::Element(root, "CoinMultiplierButton", {{0.0f, 1.0f}, {150.0f, -110.0f}, {240.0f, 170.0f}});
    auto& button = corner.AddComponent<CoinMultiplierButton>();
    // The looks are added in rising order, X1 first, and X1 has no content, so showing it shows
    // nothing.
    button.multiplierViews.push_back(&UIFactory::Element(corner, "X1", {TOP, {0.0f, -50.0f}, {240.0f, 100.0f}}));
    // Gives X2 and X3, which land at positions 1 and 2 of the list, each one below its multiplier.
    for (int multiplier = 2; multiplier <= 3; ++multiplier) {
        const std::string name = "X" + std::to_string(multiplier);
        engine::GameObject& look = UIFactory::Element(corner, name, {TOP, {0.0f, -50.0f}, {240.0f, 100.0f}});
        HudPieces::Picture(look, "Coin", "icon_coin", {CENTRE, {-55.0f, 0.0f}, glm::vec2(96.0f)});
        UIFactory::Label(look, "Text", "x" + std::to_string(multiplier), UIStyle::HEADING, {CENTRE, {45.0f, 0.0f}, {120.0f, 90.0f}})
            .color = UIStyle::Sun;
        button.multiplierViews.push_back(&look);
    }
    engine::GameObject& field = UIFactory::Element(corner, "TimerField", {TOP, {0.0f, -135.0f}, {240.0f, 60.0f}});
    // The field and its label are handed over separately, so the timer can be hidden as a whole or
    // just rewritten.
    button.timerField = &field;
    button.timerLabel = &UIFactory::Label(field, "Text", "", UIStyle::CAPTION, {CENTRE, glm::vec2(0.0f), {240.0f, 56.0f}});
    // The callback keeps a reference to the button; both it and the menu hang under the same root.
    menu.AddOnShown([&button] { button.Setup(); });
}

}  // namespace

GameWinMenu& GameWinMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "GameWinMenu");
    // The menu has to exist before the builders run, because they write into it and their tap
    // handlers keep a reference to it.
    auto& menu = root.AddComponent<GameWinMenu>();
    // Starts empty; the menu writes the title when the screen is shown.
    menu.LevelText = &UIFactory::Label(root, "LevelText", "", UIStyle::HEADING, {TOP, {0.0f, -510.0f}, {800.0f, 100.0f}});
    menu.LevelText->color = UIStyle::Sun;
    menu.LevelProgress = &ProgressBarLayout::Build(root, "LevelProgress", TOP, {0.0f, -640.0f});
    BuildChallengeProgress(root, menu);
    BuildRibbon(root, menu);
    BuildUpgradeRibbon(root, menu);
    BuildUpgradeView(root, menu);
    BuildNewCarOffer(root, menu);
    BuildNextButtons(root, menu);
    BuildCoinMultiplier(root, menu);
    return menu;
}
