/*
 * Builds the testers' panel and the button that opens it, as two root canvases. Build creates the
 * panel's root and switches it off before it adds the DebugUI component, the veil, the card and
 * the item templates; the opener follows on its own canvas with a pointer to the panel. The list
 * stays empty here: DebugUI fills it with copies of the templates, through the three pointers set
 * on it. The sizes depend on each other, so another item needs a new LIST_HEIGHT.
 */
#include "ui/DebugUILayout.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DebugUI.h"
#include "ui/DebugUIOpener.h"
#include "ui/DebugUISlider.h"
#include "ui/GameCanvas.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "util/DisableIfReleaseBuild.h"

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 LEFT{0.0f, 0.5f};
constexpr glm::vec2 RIGHT{1.0f, 0.5f};
constexpr float ITEM_WIDTH = 900.0f;
constexpr float ROW_HEIGHT = 92.0f;
constexpr float SLIDER_HEIGHT = 136.0f;
constexpr float ITEM_SPACING = 10.0f;
constexpr float ARROW_BUTTON = 92.0f;
constexpr int ITEM_TEXT = 42;
// Fourteen items: two sliders and twelve rows.
constexpr float LIST_HEIGHT = 2 * SLIDER_HEIGHT + 12 * ROW_HEIGHT + 13 * ITEM_SPACING;
constexpr float LIST_TOP = 150.0f;
constexpr float LIST_BOTTOM = 40.0f;
// The list takes 272 for sliders, 1104 for rows and 130 for gaps, 1506 in all, so the card is 1506
// + 150 + 40 = 1696 high. At the reference height of 1920 that leaves 112 above and below.
constexpr glm::vec2 CARD{980.0f, LIST_HEIGHT + LIST_TOP + LIST_BOTTOM};

// Shares the game canvas's reference size and width matching, so sizes here are in the same units
// as on the game's screens.
engine::GameObject& RootCanvas(engine::Scene& scene, const std::string& name, int order) {
    engine::GameObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {GameCanvas::REFERENCE_WIDTH, GameCanvas::REFERENCE_HEIGHT};
    canvas.matchWidthOrHeight = 0.0f;
    canvas.sortingOrder = order;
    return root;
}

engine::Text& ItemLabel(engine::GameObject& item, const std::string& name, const UIPlace& place,
                        engine::TextAnchor alignment) {
    engine::Text& label = UIFactory::Label(item, name, "", ITEM_TEXT, place, true);
    label.alignment = alignment;
    return label;
}

// "Label" and "Value" above a track that carries the slider, its "Fill" and its "Handle".
engine::GameObject& SliderTemplate(engine::GameObject& templates) {
    engine::GameObject& item = UIFactory::Element(templates, "Slider", {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH, SLIDER_HEIGHT}});
    ItemLabel(item, "Label", {{0.0f, 1.0f}, {330.0f, -30.0f}, {640.0f, 60.0f}}, engine::TextAnchor::MiddleLeft);
    ItemLabel(item, "Value", {{1.0f, 1.0f}, {-110.0f, -30.0f}, {200.0f, 60.0f}}, engine::TextAnchor::MiddleRight);
    engine::Image& track = UIFactory::Picture(item, "Track", "pill", {{0.5f, 0.0f}, {0.0f, 38.0f}, {ITEM_WIDTH - 40.0f, 44.0f}},
                                              UIStyle::SwitchOff);
    // The slider sits on the track, not on the item, so the track is what gets pressed; the fill
    // and the knob take no raycasts and leave the pointer to it.
    auto& slider = track.gameObject().AddComponent<DebugUISlider>();
    // 816 wide on a track of 860, which leaves 22 units at either end, half the track's height.
    engine::Image& fill = UIFactory::Picture(track.gameObject(), "Fill", "white", {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH - 84.0f, 20.0f}},
                                             UIStyle::Sky);
    fill.type = engine::ImageType::Filled;
    fill.raycastTarget = false;
    slider.fill = &fill;
    // On the fill's rectangle, so the knob sits where the fill ends.
    engine::Image& handle = UIFactory::Picture(fill.gameObject(), "Handle", "switch_knob", {{0.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(72.0f)});
    handle.raycastTarget = false;
    slider.handle = handle.gameObject().GetComponent<engine::RectTransform>();
    return item;
}

// A "Background" button with its "Label".
engine::GameObject& ButtonTemplate(engine::GameObject& templates) {
    engine::GameObject& item = UIFactory::Element(templates, "Button", {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH, ROW_HEIGHT}});
    // The handler is empty because each copy brings its own action. The label hangs below
    // "Background", one level deeper than in the other two templates.
    UIButton& button = UIFactory::Button(item, "Background", {ButtonColor::Blue, "", ""}, {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH, ROW_HEIGHT}}, {});
    UIFactory::Label(button.gameObject(), "Label", "", ITEM_TEXT, {CENTRE, {0.0f, 4.0f}, {ITEM_WIDTH - 80.0f, 60.0f}});
    return item;
}

// "Left" and "Right" arrow buttons either side of the "Label".
engine::GameObject& LeftRightTemplate(engine::GameObject& templates) {
    engine::GameObject& item =
        UIFactory::Picture(templates, "LeftRight", "inset", {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH, ROW_HEIGHT}}).gameObject();
    ItemLabel(item, "Label", {CENTRE, {0.0f, 0.0f}, {ITEM_WIDTH - 2.0f * ARROW_BUTTON - 60.0f, 60.0f}}, engine::TextAnchor::MiddleCenter);
    const glm::vec2 arrow(ARROW_BUTTON);
    UIFactory::RoundButton(item, "Left", ButtonColor::Blue, "icon_back", {LEFT, {ARROW_BUTTON / 2.0f, 0.0f}, arrow}, {});
    UIFactory::RoundButton(item, "Right", ButtonColor::Blue, "icon_arrow", {RIGHT, {-ARROW_BUTTON / 2.0f, 0.0f}, arrow}, {});
    return item;
}

// Switching off the shared holder hides the three templates together and leaves their own switches
// untouched.
void BuildTemplates(engine::GameObject& root, DebugUI& menu) {
    engine::GameObject& templates = UIFactory::Fill(root, "Templates");
    menu.sliderTemplate = &SliderTemplate(templates);
    menu.buttonTemplate = &ButtonTemplate(templates);
    menu.leftRightButtonTemplate = &LeftRightTemplate(templates);
    templates.SetActive(false);
}

// menu.itemList is not set here, so DebugUI has to find the container by its name: renaming
// "ItemList" breaks that. The close handler holds a reference to the menu.
void BuildCard(engine::GameObject& root, DebugUI& menu) {
    engine::GameObject& card = UIFactory::Card(root, "Card", {CENTRE, {0.0f, 0.0f}, CARD});
    UIFactory::Label(card, "Title", "DEBUG", UIStyle::HEADING, {TOP, {0.0f, -80.0f}, {600.0f, 90.0f}}, true);
    UIFactory::RoundButton(card, "Close", ButtonColor::Red, "icon_close", {{1.0f, 1.0f}, {-30.0f, -30.0f}, glm::vec2(110.0f)},
                           [&menu] { menu.Close(); });
    // The margins match the items: 980 - 40 - 40 is ITEM_WIDTH, and 1696 - 40 - 150 is
    // LIST_HEIGHT.
    auto& list = UIFactory::Fill(card, "ItemList", {40.0f, LIST_BOTTOM, 40.0f, LIST_TOP}).AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = ITEM_SPACING;
    list.childAlignment = engine::TextAnchor::UpperCenter;
}

// A small, faint button in the middle of the top edge, where no screen has a button or a title (the
// corners hold the settings, back and coin counters above and the shop and challenge buttons below); it
// takes a few quick taps.
void BuildOpener(engine::Scene& scene, DebugUI& menu) {
    // A root of its own, because the panel's root is off while closed and the opener must still
    // take taps and its key. At 1999 it lies just under the open panel.
    engine::GameObject& root = RootCanvas(scene, "DebugButton", DebugUILayout::SORTING_ORDER - 1);
    root.AddComponent<DisableIfReleaseBuild>();
    auto& opener = root.AddComponent<DebugUIOpener>();
    opener.menu = &menu;
    UIButton& button = UIFactory::RoundButton(root, "Open", ButtonColor::Grey, "icon_wrench",
                                              {{0.5f, 1.0f}, {0.0f, -40.0f}, glm::vec2(64.0f)}, [&opener] { opener.OnTap(); });
    button.gameObject().GetComponent<engine::Image>()->color.a = 0.45f;
}

}  // namespace

DebugUI& DebugUILayout::Build(engine::Scene& scene) {
    engine::GameObject& root = RootCanvas(scene, "DebugUI", SORTING_ORDER);
    root.SetActive(false);  // closed, and not woken before its items' container exists
    auto& menu = root.AddComponent<DebugUI>();
    // The veil comes before the card because later siblings lie on top; the other way round it
    // would cover the card.
    UIFactory::Veil(root);
    BuildCard(root, menu);
    BuildTemplates(root, menu);
    BuildOpener(scene, menu);
    return menu;
}
