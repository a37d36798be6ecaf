/*
 * Builds the daily reward popup's object tree in code and hands its parts to the DailyRewardPopup
 * component. Build makes the root and the component first, because the helpers store pointers in
 * it and bind the buttons to it. The list is left empty here: the popup fills it at each showing
 * with copies of the row template. Several child names are looked up again at run time, such as
 * "Number", "CarPreviewAttachPoint" and "NoAdsRotation/RotationArea", so renaming one here means
 * changing the popup or the row too.
 */
#include "ui/DailyRewardPopupLayout.h"

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/CarPreview.h"
#include "ui/CarPreviewLayout.h"
#include "ui/DailyRewardItem.h"
#include "ui/DailyRewardPopup.h"
#include "ui/PopupFrame.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIGlow.h"
#include "ui/UIOutline.h"
#include "ui/UISprites.h"
#include "util/ConstantRotation.h"

namespace {

// Anchors are fractions of the parent with y pointing up, so offsets from TOP are negative and
// offsets from BOTTOM positive.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
// The card's ribbon stays below the coin counter (its bottom 133 units under the top) and the card clear
// of the bottom edge.
constexpr glm::vec2 CARD{920.0f, 1480.0f};
constexpr float CARD_Y = -100.0f;
// Five rows of 150 with four gaps of 18 take 822 units. When the last row grows by half to 225 for
// the car, the total is 897, which just fits the list's height of 900. Check this sum before
// changing the row, the spacing or DailyRewardItem::CAR_HEIGHT.
constexpr glm::vec2 ROW{820.0f, 150.0f};
constexpr float ROW_SPACING = 18.0f;
constexpr float DAY_WIDTH = 200.0f;
constexpr float GAP = 20.0f;
constexpr glm::vec2 BUTTON{640.0f, 170.0f};
// The two buttons are 190 apart and 170 high, which leaves 20 units between them.
constexpr float VIDEO_Y = 330.0f;
constexpr float CLAIM_Y = 140.0f;

const glm::vec4 DayTint{0.83f, 0.89f, 0.97f, 1.0f};
const glm::vec4 RewardTint{0.93f, 0.96f, 1.0f, 1.0f};
const glm::vec4 ActiveReward{1.0f, 0.95f, 0.78f, 1.0f};
const glm::vec4 ActiveLabel{0.76f, 0.38f, 0.04f, 1.0f};
const glm::vec4 Tick{0.298f, 0.784f, 0.322f, 1.0f};
const glm::vec4 NormalYellow{1.0f, 0.96f, 0.72f, 1.0f};
const glm::vec4 DarkYellow{0.62f, 0.5f, 0.36f, 1.0f};

// One day: its number on the left, the coins (or the prize car) on the right, a tick once claimed.
engine::GameObject& BuildItemTemplate(engine::GameObject& popup) {
    engine::GameObject& row = UIFactory::Element(popup, "DayTemplate", {TOP, glm::vec2(0.0f), ROW});
    auto& item = row.AddComponent<DailyRewardItem>();
    item.canvasGroup = &row.AddComponent<engine::CanvasGroup>();
    // The insets start from the left and the third is the right one: 820 - 200 = 620 off the right
    // leaves the day area 200 wide. The reward area starts at 220 and gets the other 600.
    const glm::vec4 dayInsets(0.0f, 0.0f, ROW.x - DAY_WIDTH, 0.0f);
    auto& day = UIFactory::Fill(row, "DayArea", dayInsets).AddComponent<engine::Image>();
    day.sprite = UISprites::Get("inset");
    // Sliced, so the corners keep their shape when the row is made taller for the car.
    day.type = engine::ImageType::Sliced;
    day.color = DayTint;
    UIFactory::Label(day.gameObject(), "Day", UIFactory::Localized("day"), UIStyle::CAPTION, {TOP, {0.0f, -36.0f}, {180.0f, 50.0f}}, true);
    // SetDayNumber finds this label by its name and replaces the "1".
    UIFactory::Label(day.gameObject(), "Number", "1", UIStyle::HEADING, {BOTTOM, {0.0f, 48.0f}, {180.0f, 80.0f}}, true);
    item.dayArea = &day;
    auto& reward = UIFactory::Fill(row, "RewardArea", {DAY_WIDTH + GAP, 0.0f, 0.0f, 0.0f}).AddComponent<engine::Image>();
    reward.sprite = UISprites::Get("inset");
    reward.type = engine::ImageType::Sliced;
    reward.color = RewardTint;
    item.rewardArea = &reward;
    // Groups the icon and the amount, so the car row can hide both by switching off this one
    // object.
    engine::GameObject& coins = UIFactory::Element(reward.gameObject(), "Coins", {CENTRE, glm::vec2(0.0f), {560.0f, 120.0f}});
    UIFactory::Picture(coins, "Icon", "icon_coin", {CENTRE, {-110.0f, 0.0f}, glm::vec2(96.0f)}).raycastTarget = false;
    engine::GameObject& amount = UIFactory::Element(coins, "Amount", {CENTRE, {70.0f, 0.0f}, {240.0f, 100.0f}});
    // The container is the amount alone and not the whole group, so the multiplication squeezes
    // and bursts the figure while the coin icon stays still.
    item.coinRewardContainer = amount.GetComponent<engine::RectTransform>();
    item.coinLabel = &UIFactory::Label(amount, "Label", "0", UIStyle::HEADING, {CENTRE, glm::vec2(0.0f), {240.0f, 100.0f}}, true);
    // The shift of (200 + 20) / 2 = 110 moves the point from the row's centre at 410 to the reward
    // area's centre at 520.
    UIFactory::Element(row, "CarPreviewAttachPoint", {CENTRE, {(DAY_WIDTH + GAP) / 2.0f, 0.0f}, glm::vec2(10.0f)});
    engine::Image& tick = UIFactory::Picture(row, "Checkmark", "icon_check", {{1.0f, 0.5f}, {-70.0f, 0.0f}, glm::vec2(90.0f)}, Tick);
    tick.raycastTarget = false;
    tick.gameObject().SetActive(false);
    item.checkmark = &tick.gameObject();
    // These wait on the row until SetupCarItem swaps them in; coin rows keep the smaller pair set
    // above.
    item.dayAreaSpriteBig = UISprites::Get("panel");
    item.rewardAreaSpriteBig = UISprites::Get("panel");
    item.activeDayAreaColor = UIStyle::Sun;
    item.activeRewardAreaColor = ActiveReward;
    item.activeLabelColor = ActiveLabel;
    // The template itself stays inactive and serves for copying.
    row.SetActive(false);
    return row;
}

void BuildList(engine::GameObject& card, DailyRewardPopup& popup) {
    engine::GameObject& list = UIFactory::Element(card, "RewardList", {TOP, {0.0f, -590.0f}, {ROW.x, 900.0f}});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    // The group places the rows, so they need no positions of their own, and it makes room when
    // the car row grows.
    layout.spacing = ROW_SPACING;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    popup.rewardList = &list;
}

// The video claim: a bright face that pulses and shines once a video is ready; until then its parts are
// dark and a ring turns where the video icon is.
void BuildWatchAdButton(engine::GameObject& buttons, DailyRewardPopup& popup) {
    engine::Image& face = UIFactory::Picture(buttons, "ButtonWatchAd", UIStyle::ButtonSprite(ButtonColor::Orange),
                                             {BOTTOM, {0.0f, VIDEO_Y}, BUTTON});
    engine::GameObject& button = face.gameObject();
    UIOutline::Add(button, NormalYellow);
    engine::Image& blik = UIFactory::Picture(button, "Blik", "glow", {CENTRE, {0.0f, 10.0f}, {560.0f, 150.0f}},
                                             glm::vec4(1.0f, 1.0f, 1.0f, 0.55f));
    blik.raycastTarget = false;
    blik.gameObject().AddComponent<engine::CanvasGroup>();
    blik.gameObject().AddComponent<UIGlow>().targetAlpha = 0.2f;
    popup.blik = &blik.gameObject();
    // Both icons are built on either platform and one of them is switched on, so the popup can
    // recolour them by path without asking for the device.
    const bool iOS = engine::Device::Platform() == engine::PlatformKind::iOS;
    engine::GameObject& android = UIFactory::Element(button, "Android", {{0.0f, 0.5f}, {110.0f, 7.0f}, glm::vec2(96.0f)});
    android.SetActive(!iOS);
    UIFactory::Picture(android, "Icon", "icon_video", {CENTRE, glm::vec2(0.0f), glm::vec2(84.0f)}).raycastTarget = false;
    engine::Image& apple = UIFactory::Picture(button, "iOS", "icon_video", {{0.0f, 0.5f}, {110.0f, 7.0f}, glm::vec2(84.0f)});
    apple.raycastTarget = false;
    apple.gameObject().SetActive(iOS);
    // Sits at the same spot as the platform icon. The popup switches it on while there is no video
    // and off once one is ready.
    engine::GameObject& waiting = UIFactory::Element(button, "NoAdsRotation", {{0.0f, 0.5f}, {110.0f, 7.0f}, glm::vec2(120.0f)});
    UIFactory::Picture(waiting, "RotationArea", "ring", {CENTRE, glm::vec2(0.0f), glm::vec2(120.0f)}).raycastTarget = false;
    waiting.AddComponent<ConstantRotation>().rotation = {0.0f, 0.0f, -240.0f};
    popup.noAdsRotationOnButton = &waiting;
    // Moved 60 to the right and narrowed to 640 - 240 = 400, which keeps the text clear of the
    // icon on the left.
    UIFactory::Label(button, "Label", UIFactory::Localized("claim_x3"), UIStyle::BUTTON,
                     {CENTRE, {60.0f, 7.0f}, {BUTTON.x - 240.0f, BUTTON.y * 0.7f}});
    auto& click = button.AddComponent<UIButton>();
    click.Animation = UIButtonAnimations::Scale;
    click.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
    click.AnimTime = UIStyle::PRESS_TIME;
    click.OnClick.Subscribe([&popup] { popup.OnClaimWithAdButton(); });
    popup.ButtonWatchAd = &button;
    // The popup takes both colours from here when it darkens or restores the button's parts, so
    // the bright one has to match the outline added above.
    popup.colorNormalYellow = NormalYellow;
    popup.colorDarkYellow = DarkYellow;
}

void BuildClaimButton(engine::GameObject& buttons, DailyRewardPopup& popup) {
    // Starts in the colour that the popup's claim button also returns to when it is not faded.
    engine::Image& face = UIFactory::Picture(buttons, "ButtonClaim", UIStyle::ButtonSprite(ButtonColor::Grey),
                                             {BOTTOM, {0.0f, CLAIM_Y}, BUTTON}, DailyRewardPopup::ClaimNormal);
    engine::GameObject& button = face.gameObject();
    UIOutline::Add(button, glm::vec4(1.0f));
    UIFactory::Label(button, "Label", UIFactory::Localized("claim"), UIStyle::BUTTON, {CENTRE, {0.0f, 7.0f}, {BUTTON.x - 80.0f, BUTTON.y * 0.7f}});
    auto& click = button.AddComponent<UIButton>();
    click.Animation = UIButtonAnimations::Scale;
    click.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
    click.AnimTime = UIStyle::PRESS_TIME;
    click.OnClick.Subscribe([&popup] { popup.OnClaimButton(); });
    popup.ButtonClaim = &button;
}

void BuildButtons(engine::GameObject& card, DailyRewardPopup& popup) {
    engine::GameObject& buttons = UIFactory::Fill(card, "Buttons");
    // One group over both buttons lets the popup fade them and block their input together.
    popup.buttonsGroup = &buttons.AddComponent<engine::CanvasGroup>();
    BuildWatchAdButton(buttons, popup);
    BuildClaimButton(buttons, popup);
    // A child of the card and not of the buttons' group: the wait for a video takes place while
    // that group is still at alpha 0, which would hide the spinner too. Its height of 245 puts it
    // between the two buttons, where the eye is before they appear.
    engine::Image& spinner = UIFactory::Picture(card, "FetchingAd", "ring", {BOTTOM, {0.0f, 245.0f}, glm::vec2(110.0f)}, UIStyle::Sky);
    spinner.raycastTarget = false;
    spinner.color.a = 0.0f;
    spinner.gameObject().AddComponent<ConstantRotation>().rotation = {0.0f, 0.0f, -240.0f};
    popup.fetchingAdSpinner = &spinner;
}

}  // namespace

DailyRewardPopup& DailyRewardPopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "DailyRewardPopup");
    auto& popup = root.AddComponent<DailyRewardPopup>();
    engine::GameObject& card = PopupFrame::Card(root, CARD, CARD_Y);
    BuildList(card, popup);
    BuildButtons(card, popup);
    PopupFrame::Title(card, ButtonColor::Orange, UIFactory::Localized("daily_reward"));
    // Kept under the root and not in the list, because SetupData destroys everything in the list
    // before copying the template again.
    popup.itemTemplate = &BuildItemTemplate(root);
    // Built once and reused. SetupCarSlot moves it into the last row and switches it on when the
    // cycle ends with a car, so it starts inactive.
    CarPreview& preview = CarPreviewLayout::Build(root, "CarPreview", {CENTRE, glm::vec2(0.0f), {380.0f, 220.0f}});
    preview.carScale = 0.36f;
    preview.podiumY = -0.3f;
    preview.gameObject().SetActive(false);
    popup.carPreview = &preview;
    return popup;
}
