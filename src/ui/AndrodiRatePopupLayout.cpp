/*
 * Builds the rate popup as a tree: a full-size root carries the popup component, and a card below
 * it holds everything the player sees. The root and its component come first, because the builders
 * that follow write their parts into the popup's public fields and bind their clicks to it. The
 * popup reads those fields when it is shown.
 */
#include "ui/AndrodiRatePopupLayout.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "ui/AndrodiRatePopup.h"
#include "ui/AndroidRateStar.h"
#include "ui/CarPreview.h"
#include "ui/CarPreviewLayout.h"
#include "ui/PopupFrame.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIOutline.h"
#include "ui/UISprites.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 CARD{880.0f, 1240.0f};
constexpr int STAR_COUNT = 5;
constexpr float STAR = 130.0f;

const glm::vec4 RateGreen{0.298f, 0.784f, 0.322f, 1.0f};
const glm::vec4 RateGreenEdge{0.85f, 1.0f, 0.85f, 1.0f};
const glm::vec4 RateOff{0.70f, 0.75f, 0.80f, 1.0f};
const glm::vec4 RateOffEdge{0.85f, 0.88f, 0.92f, 1.0f};

void BuildStars(engine::GameObject& card, AndrodiRatePopup& popup) {
    // Five stars of 130 and four gaps of 16 take 714 units, which fits the row's width of 760. A
    // larger star or gap has to keep within that.
    engine::GameObject& row = UIFactory::Element(card, "Stars", {BOTTOM, {0.0f, 400.0f}, {760.0f, STAR}});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 16.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Every star gets the same centred position with no offset, since the row's layout group
        // spreads them out.
        engine::Image& image =
            UIFactory::Picture(row, "Star" + std::to_string(i + 1), "icon_star_empty", {CENTRE, glm::vec2(0.0f), glm::vec2(STAR)});
        auto& star = image.gameObject().AddComponent<AndroidRateStar>();
        star.starFilled = UISprites::Get("icon_star_filled");
        star.starEmpty = UISprites::Get("icon_star_empty");
        auto& button = image.gameObject().AddComponent<UIButton>();
        button.Animation = UIButtonAnimations::Scale;
        button.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
        button.AnimTime = UIStyle::PRESS_TIME;
        // The order of this list is the rating: the popup counts a tap on the entry at index 0 as
        // one star.
        popup.stars.push_back(&star);
    }
}

// The face and its "Outline" (a rim behind it) change colour once a star is chosen.
void BuildRateButton(engine::GameObject& card, AndrodiRatePopup& popup) {
    UIButton& button = UIFactory::Button(card, "ButtonRate", {ButtonColor::Grey, "", UIFactory::Localized("rate")},
                                         {BOTTOM, {0.0f, 150.0f}, {560.0f, UIStyle::WideButton.y}},
                                         [&popup] { popup.OnRateButton(); });
    // The popup's OutlineOf looks this rim up by its name to tint it along with the face.
    UIOutline::Add(button.gameObject(), RateGreenEdge);
    popup.ButtonRate = &button.gameObject();
    // These are only handed over here; RefreshRateButton applies them, picking a pair by whether
    // the rating is above zero.
    popup.EnabledRateButtonColor = RateGreen;
    popup.EnabledRateButtonOutlineColor = RateGreenEdge;
    popup.DisabledRateButtonColor = RateOff;
    popup.DisabledRateButtoOutlinenColor = RateOffEdge;
}

}  // namespace

AndrodiRatePopup& AndrodiRatePopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "AndroidRatePopup");
    auto& popup = root.AddComponent<AndrodiRatePopup>();
    engine::GameObject& card = PopupFrame::Card(root, CARD);
    CarPreview& preview = CarPreviewLayout::Build(card, "CarPreview", {TOP, {0.0f, -420.0f}, {560.0f, 420.0f}});
    // Stays hidden until the popup's fade starts, which switches it on and loads the car.
    preview.gameObject().SetActive(false);
    popup.carPreview = &preview;
    UIFactory::Label(card, "Question", UIFactory::Localized("rate_question"), UIStyle::HEADING,
                     {BOTTOM, {0.0f, 580.0f}, {780.0f, 110.0f}}, true);
    BuildStars(card, popup);
    BuildRateButton(card, popup);
    PopupFrame::Title(card, ButtonColor::Blue, UIFactory::Localized("rate_us"));
    UIButton& close = PopupFrame::Close(card, [&popup] { popup.OnCloseButton(); });
    // A group of its own lets the popup fade the close button and block its input apart from the
    // rest of the card.
    popup.ButtonClose = &close.gameObject().AddComponent<engine::CanvasGroup>();
    return popup;
}
