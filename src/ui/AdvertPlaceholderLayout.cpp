/*
 * Builds the advert card on a canvas of its own and wires its parts to the AdvertPlaceholder on
 * the root. The result starts hidden and unattached: Attach still has to be called before the ad
 * service sends it adverts.
 */
#include "ui/AdvertPlaceholderLayout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AdvertPlaceholder.h"
#include "ui/GameCanvas.h"
#include "ui/HudPieces.h"
#include "ui/UIFactory.h"

namespace {

// Anchors are fractions of the parent with y running upwards, so offsets down from TOP are
// negative.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec4 BACKDROP{0.035f, 0.067f, 0.137f, 0.97f};
constexpr glm::vec2 SCREEN{760.0f, 620.0f};

// The advert itself: the game's own logo, as a house advert would show it.
void BuildScreen(engine::GameObject& card) {
    engine::GameObject& screen =
        HudPieces::Picture(card, "Screen", "inset", {TOP, {0.0f, -520.0f}, SCREEN}, UIStyle::Sky).gameObject();
    HudPieces::Picture(screen, "Logo", "logo", {CENTRE, {0.0f, 50.0f}, {600.0f, 313.0f}});
    UIFactory::Label(screen, "Text", UIFactory::Localized("ad_placeholder"), UIStyle::BODY,
                     {CENTRE, {0.0f, -210.0f}, {700.0f, 90.0f}});
}

}  // namespace

AdvertPlaceholder& AdvertPlaceholderLayout::Build(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("AdvertCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {GameCanvas::REFERENCE_WIDTH, GameCanvas::REFERENCE_HEIGHT};
    canvas.matchWidthOrHeight = 0.0f;
    canvas.sortingOrder = SORTING_ORDER;

    engine::GameObject& root = UIFactory::Fill(canvasObject, "AdvertPlaceholder");
    // Created ahead of the card because the Close button's lambda refers to it.
    auto& placeholder = root.AddComponent<AdvertPlaceholder>();
    UIFactory::Fill(root, "Backdrop").AddComponent<engine::Image>().color = BACKDROP;
    engine::GameObject& card = UIFactory::Card(root, "Card", {CENTRE, {0.0f, 0.0f}, {880.0f, 1180.0f}});
    UIFactory::Label(card, "Title", UIFactory::Localized("advertisement"), UIStyle::HEADING,
                     {TOP, {0.0f, -120.0f}, {640.0f, 100.0f}}, true);
    BuildScreen(card);
    // Starts empty; ShowTimeLeft writes the text once an advert begins. Countdown and TimeLeft are
    // plain pointers to pieces built below the same root.
    placeholder.Countdown =
        &UIFactory::Label(card, "Countdown", "", UIStyle::BODY, {TOP, {0.0f, -930.0f}, {760.0f, 80.0f}}, true);
    placeholder.TimeLeft = &HudPieces::Bar(card, "TimeLeft", {TOP, {0.0f, -1030.0f}, {620.0f, 40.0f}}, UIStyle::Sun);
    // Anchored to the card's top right corner and set 20 units inwards on both axes.
    UIFactory::RoundButton(card, "Close", ButtonColor::Grey, "icon_close",
                           {{1.0f, 1.0f}, {-20.0f, -20.0f}, glm::vec2(130.0f)},
                           [&placeholder] { placeholder.OnClose(); });
    // Hidden last, with the whole card in place; Begin shows it when an advert starts.
    placeholder.Hide(false);
    return placeholder;
}
