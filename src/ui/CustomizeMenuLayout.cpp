/*
 * Builds the object tree of the car shop under a canvas and wires it to one CustomizeMenu, which
 * it returns. Each section creates its elements, stores the pointers the menu works with and ties
 * its buttons to menu methods. Later siblings are drawn over earlier ones, so the order of the
 * calls in Build is also the stacking order, from the backdrop up to the input lock. Tiles, pages
 * and dots are made here only as inactive templates, handed to CarSelectionList and PageVisual.
 * Some child names are looked up by path at run time and must match the strings used there.
 */
#include "ui/CustomizeMenuLayout.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/CarMenuItem.h"
#include "ui/CarMenuPage.h"
#include "ui/CarPreview.h"
#include "ui/CarPreviewLayout.h"
#include "ui/CarSelectData.h"
#include "ui/CarSelectionList.h"
#include "ui/CustomizeBottom.h"
#include "ui/CustomizeMenu.h"
#include "ui/PageVisual.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIPagedScroll.h"
#include "ui/UIProgressStars.h"
#include "ui/UISprites.h"
#include "ui/UnlockFlash.h"

namespace {

// Anchors are fractions of the parent with y growing upwards, so offsets from TOP are negative and
// offsets from BOTTOM positive.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};

// The screen from the top: header, large preview, the car's name and stars; from the bottom: the bar,
// the page dots and the grid card. Taller screens open up between the two.
constexpr float HEADER_Y = -140.0f;
constexpr float PREVIEW_Y = -540.0f;
constexpr glm::vec2 PREVIEW_SIZE{580.0f, 560.0f};
constexpr float NAME_Y = -850.0f;
constexpr float STARS_Y = -925.0f;
// The tier line, 60 tall, ends about 1015 below the top, and the grid card reaches 900 above the
// bottom. The two groups therefore need about 1915 units of height before they touch.
constexpr float TIER_Y = -985.0f;
constexpr float BAR_Y = 140.0f;
constexpr float DOTS_Y = 265.0f;
// Positions are those of the centres. The bar, 190 tall, takes 45 to 235, the dots 245 to 285 and
// the card 300 to 900, so raising one of them means moving those above it.
constexpr float CARD_Y = 600.0f;
constexpr glm::vec2 CARD_SIZE{1020.0f, 600.0f};
constexpr glm::vec2 VIEWPORT_SIZE{980.0f, 564.0f};
constexpr float PAGE_SPACING = 60.0f;
// The cells leave room around the grid for the outlines, which reach past a tile.
constexpr float OUTLINE_GROW = 9.0f;
// Three columns take 3 x 310 + 2 x 14 = 958 of the viewport's 980, leaving 11 at each side; three
// rows take 534 of 564, leaving 15. Both must stay above OUTLINE_GROW, or the viewport's mask cuts
// the outer outlines.
constexpr glm::vec2 CELL{310.0f, 170.0f};
constexpr glm::vec2 CELL_SPACING{14.0f, 12.0f};
constexpr float TILE_PREVIEW_SHARE = 0.72f;
// Two columns take 904 of 980 and two rows 520 of 564, which leaves 38 and 22 around the grid.
constexpr glm::vec2 BIG_CELL{440.0f, 250.0f};
constexpr glm::vec2 BIG_CELL_SPACING{24.0f, 20.0f};

const glm::vec4 Backdrop{0.18f, 0.42f, 0.76f, 1.0f};
const glm::vec4 CardTint{0.11f, 0.27f, 0.52f, 0.55f};
const glm::vec4 TileLocked{0.62f, 0.70f, 0.82f, 1.0f};
const glm::vec4 TileOwned{0.93f, 0.97f, 1.0f, 1.0f};
const glm::vec4 Highlight{1.0f, 0.843f, 0.290f, 1.0f};
const glm::vec4 InUse{0.298f, 0.784f, 0.322f, 1.0f};
const glm::vec4 DotRest{1.0f, 1.0f, 1.0f, 0.45f};

// Rounded rectangles for the tile outlines, made once.
const std::shared_ptr<engine::Sprite>& OutlineSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::RoundedRect({96, 96}, 34, "TileOutline");
    return sprite;
}

// Hands the same object back, so a builder can hide its template and return it in one expression.
engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

void BuildBackdrop(engine::GameObject& root) {
    auto& back = UIFactory::Fill(root, "Backdrop").AddComponent<engine::Image>();
    back.color = Backdrop;
    engine::Image& shine = UIFactory::Picture(root, "Shine", "fade", {TOP, {0.0f, -500.0f}, {1080.0f, 1000.0f}},
                                              glm::vec4(1.0f, 1.0f, 1.0f, 0.18f));
    // Pictures that are mere decoration give up raycasts, or they would catch taps meant for what
    // lies beneath.
    shine.raycastTarget = false;
}

void BuildHeader(engine::GameObject& root, CustomizeMenu& menu) {
    // Shares OnBackButton with the Escape key. The captured menu sits on root, the button's
    // parent, so the two belong to the same tree.
    UIFactory::RoundButton(root, "Back", ButtonColor::Blue, "icon_back",
                           {{0.0f, 1.0f}, {140.0f, HEADER_Y}, glm::vec2(UIStyle::ROUND_BUTTON)},
                           [&menu] { menu.OnBackButton(); });
    menu.currentPageTitle =
        &UIFactory::Label(root, "Title", UIFactory::Localized("cars"), UIStyle::TITLE, {TOP, {0.0f, HEADER_Y}, {520.0f, 130.0f}});
}

// "Glow" lies behind the picture, "Podium/CarUnlockWhite" bursts over it; a tap drives the car shown.
void BuildPreview(engine::GameObject& root, CustomizeMenu& menu) {
    CarPreview& preview = CarPreviewLayout::Build(root, "CarPreview", {TOP, {0.0f, PREVIEW_Y}, PREVIEW_SIZE});
    engine::GameObject& element = preview.gameObject();
    // CustomizeMenu::FadeGlow finds this picture by the name "Glow"; under another name the fade
    // is silently skipped.
    engine::Image& glow =
        UIFactory::Picture(element, "Glow", "glow", {CENTRE, {0.0f, -40.0f}, {980.0f, 700.0f}}, glm::vec4(0.75f, 0.9f, 1.0f, 1.0f));
    glow.raycastTarget = false;
    // The preview's own children exist by now and a new child lands on top of them, so the glow is
    // moved to the back.
    glow.gameObject().GetComponent<engine::RectTransform>()->SetAsFirstSibling();
    // "Podium" and "CarUnlockWhite" together form the path in CustomizeMenu::UNLOCK_FLASH, so a
    // change of name has to be made in both places.
    engine::GameObject& podium = UIFactory::Element(element, "Podium", {CENTRE, {0.0f, -60.0f}, glm::vec2(10.0f)});
    engine::Image& flash = UIFactory::Picture(podium, "CarUnlockWhite", "rays", {CENTRE, {0.0f, 0.0f}, glm::vec2(900.0f)});
    flash.raycastTarget = false;
    flash.gameObject().AddComponent<UnlockFlash>();
    // Stays off until CelebrateUnlock switches it on.
    Hidden(flash.gameObject());
    auto& hit = element.AddComponent<engine::Image>();
    // Invisible, but it gives the button a surface to be hit on, as glow and flash take no
    // raycasts.
    hit.color = glm::vec4(0.0f);
    element.AddComponent<UIButton>().OnClick.Subscribe([&menu] { menu.OnSelectButton(); });
    menu.carPreview = &preview;
}

void BuildCarInfo(engine::GameObject& root, CustomizeMenu& menu) {
    // A strip 10 tall, centred on the screen's top edge. Its children count from its top, so the Y
    // constants for the screen hold here to within 5 units.
    engine::GameObject& info = UIFactory::Element(root, "CarInfo", {TOP, {0.0f, 0.0f}, {1000.0f, 10.0f}});
    auto& data = info.AddComponent<CarSelectData>();
    data.carName = &UIFactory::Label(info, "CarName", "", UIStyle::HEADING, {TOP, {0.0f, NAME_Y}, {900.0f, 100.0f}});
    // The label has the same place as the stars below, so only one of the two should be visible at
    // a time.
    data.carLockedLabel =
        &UIFactory::Label(info, "Locked", UIFactory::Localized("locked"), UIStyle::BODY, {TOP, {0.0f, STARS_Y}, {600.0f, 80.0f}});
    data.carLockedLabel->color = UIStyle::Sun;
    auto& stars = info.AddComponent<UIProgressStars>();
    stars.starTarget = &UIFactory::Element(info, "Stars", {TOP, {0.0f, STARS_Y}, {520.0f, 76.0f}});
    auto& row = stars.starTarget->AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 10.0f;
    // Keeps the row centred under the name whatever the number of stars.
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    stars.starFilled = UISprites::Get("icon_star_filled");
    stars.starEmpty = UISprites::Get("icon_star_empty");
    stars.levelLabel = &UIFactory::Label(info, "Tier", "", UIStyle::CAPTION, {TOP, {0.0f, TIER_Y}, {520.0f, 60.0f}});
    data.stars = &stars;
    menu.selectedCarData = &data;
}

engine::Image& Outline(engine::GameObject& tile, const std::string& name, const glm::vec4& color, float grow) {
    // A negative margin pushes each edge outwards: with grow 9, a 310 x 170 tile gets an outline
    // of 328 x 188.
    auto& image = UIFactory::Fill(tile, name, glm::vec4(-grow)).AddComponent<engine::Image>();
    image.sprite = OutlineSprite();
    // Sliced drawing keeps the corners at their size and stretches only the middle, so one sprite
    // suits both tile sizes.
    image.type = engine::ImageType::Sliced;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The tile: outlines behind its card, the lock in the card's corner (the owned background covers it),
// and the car over everything.
engine::GameObject& BuildTile(engine::GameObject& templates) {
    engine::GameObject& tile = UIFactory::Element(templates, "Tile", {CENTRE, glm::vec2(0.0f), CELL});
    auto& item = tile.AddComponent<CarMenuItem>();
    item.ActivatedOutline = &Outline(tile, "ActivatedOutline", Highlight, OUTLINE_GROW);
    // Same size as the highlight outline and added after it, so a tile with both shows the green
    // one.
    item.SelectedOutline = &Outline(tile, "SelectedOutline", InUse, OUTLINE_GROW);
    engine::Image& card = UIFactory::Picture(tile, "Background", "inset", {CENTRE, glm::vec2(0.0f), CELL}, TileLocked);
    // Gives up the fixed CELL size, so the card follows the tile when a 2 x 2 page makes it 440 x
    // 250.
    card.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    UIFactory::Picture(card.gameObject(), "Lock", "icon_lock", {{1.0f, 1.0f}, {-34.0f, -34.0f}, glm::vec2(52.0f)})
        .raycastTarget = false;
    engine::Image& owned = UIFactory::Picture(tile, "UnlockedBackground", "inset", {CENTRE, glm::vec2(0.0f), CELL}, TileOwned);
    owned.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The card below is left as a raycast target and takes the taps for the tile's button.
    owned.raycastTarget = false;
    item.UnlockedBackground = &owned;
    // A share of the tile's width, so the car keeps its look on the larger tiles of a 2 x 2 page.
    CarPreview& preview = CarPreviewLayout::Build(tile, "Preview", {});
    // The anchors run from 0.14 to 0.86 of the tile's width: about 223 units on a tile 310 wide
    // and 317 on one 440 wide.
    preview.gameObject().GetComponent<engine::RectTransform>()->Set(
        {0.5f - TILE_PREVIEW_SHARE / 2.0f, 0.0f}, {0.5f + TILE_PREVIEW_SHARE / 2.0f, 1.0f}, glm::vec2(0.5f), glm::vec2(0.0f),
        glm::vec2(0.0f));
    preview.spinning = false;
    preview.carScale = 0.4f;
    preview.podiumY = -0.2f;
    item.preview = &preview;
    // Gets its press animation here but no click handler, since a template stands for no car yet.
    auto& button = tile.AddComponent<UIButton>();
    button.Animation = UIButtonAnimations::Scale;
    button.ScaleBy = glm::vec3(UIStyle::PRESS_SCALE);
    button.AnimTime = UIStyle::PRESS_TIME;
    return Hidden(tile);
}

engine::GameObject& BuildPage(engine::GameObject& templates, const std::string& name, const glm::vec2& cell,
                              const glm::vec2& spacing, int columns) {
    engine::GameObject& page = UIFactory::Element(templates, name, {CENTRE, glm::vec2(0.0f), VIEWPORT_SIZE});
    auto& grid = page.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = spacing;
    // Only the columns are fixed; rows follow from the number of tiles. Seven tiles in three
    // columns give rows of 3, 3 and 1.
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    page.AddComponent<CarMenuPage>();
    return Hidden(page);
}

// The last page: cars to come.
engine::GameObject& BuildSoonPage(engine::GameObject& templates) {
    engine::GameObject& page = UIFactory::Element(templates, "SoonPage", {CENTRE, glm::vec2(0.0f), VIEWPORT_SIZE});
    UIFactory::Picture(page, "Icon", "icon_car_top", {CENTRE, {0.0f, 90.0f}, glm::vec2(200.0f)}, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f))
        .raycastTarget = false;
    UIFactory::Label(page, "Text", UIFactory::Localized("more_cars_soon"), UIStyle::HEADING, {CENTRE, {0.0f, -80.0f}, {860.0f, 110.0f}});
    // Carries a CarMenuPage like the grid pages, though it has no grid to hold tiles.
    page.AddComponent<CarMenuPage>();
    return Hidden(page);
}

engine::GameObject& BuildDot(engine::GameObject& templates) {
    engine::Image& dot = UIFactory::Picture(templates, "Dot", "dot", {CENTRE, glm::vec2(0.0f), glm::vec2(26.0f)}, DotRest);
    dot.raycastTarget = false;
    // Lies exactly over the dot with alpha 0, so a fresh dot looks at rest until the fill's alpha
    // is raised.
    engine::Image& fill = UIFactory::Picture(dot.gameObject(), "Fill", "dot", {CENTRE, glm::vec2(0.0f), glm::vec2(26.0f)},
                                             glm::vec4(glm::vec3(UIStyle::Sun), 0.0f));
    fill.raycastTarget = false;
    return Hidden(dot.gameObject());
}

void BuildGrid(engine::GameObject& root, CustomizeMenu& menu) {
    // The parent is hidden as well as each template, so nothing below it shows even if one is
    // switched on. A copy that keeps its template's state starts inactive and has to be activated.
    engine::GameObject& templates = Hidden(root.CreateChild("Templates"));
    engine::RectTransform::Ensure(templates).Stretch();
    engine::Image& card = UIFactory::Picture(root, "Grid", "inset", {BOTTOM, {0.0f, CARD_Y}, CARD_SIZE}, CardTint);
    engine::GameObject& viewport = UIFactory::Element(card.gameObject(), "ViewPort", {CENTRE, glm::vec2(0.0f), VIEWPORT_SIZE});
    // Clips the neighbouring pages, which lie in the same row beside the one in view.
    viewport.AddComponent<engine::RectMask>();
    viewport.AddComponent<engine::Image>().color = glm::vec4(0.0f);  // takes the drags between the tiles
    engine::GameObject& content = UIFactory::Fill(viewport, "Pages");
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    // With pages as wide as the viewport, one page step is 980 + 60 = 1040.
    row.spacing = PAGE_SPACING;
    auto& scroll = viewport.AddComponent<UIPagedScroll>();
    scroll.ViewPort = viewport.GetComponent<engine::RectTransform>();
    scroll.Content = content.GetComponent<engine::RectTransform>();

    auto& list = card.gameObject().AddComponent<CarSelectionList>();
    list.owner = &menu;
    list.PageTarget = &content;
    list.pagedScroll = &scroll;
    list.page3x3 = &BuildPage(templates, "Page3x3", CELL, CELL_SPACING, 3);
    list.page2x2 = &BuildPage(templates, "Page2x2", BIG_CELL, BIG_CELL_SPACING, 2);
    list.tile = &BuildTile(templates);
    list.addExtraPage = &BuildSoonPage(templates);

    engine::GameObject& dots = UIFactory::Element(root, "PageDots", {BOTTOM, {0.0f, DOTS_Y}, {600.0f, 40.0f}});
    auto& dotRow = dots.AddComponent<engine::HorizontalLayoutGroup>();
    // Dot and gap are both 26 wide, so twelve dots take 598 of the row's 600; more would run past
    // it.
    dotRow.spacing = 26.0f;
    dotRow.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& visual = dots.AddComponent<PageVisual>();
    visual.PageVisualBase = &BuildDot(templates);
    list.pageVisual = &visual;
    menu.carSelectionList = &list;
}

engine::CanvasGroup& Element(engine::GameObject& bar, const std::string& name) {
    auto& group = UIFactory::Fill(bar, name).AddComponent<engine::CanvasGroup>();
    // The elements all fill the same bar, so each starts unseen; showing the right one is left to
    // CustomizeBottom, which receives them in its elements list.
    group.SetAlpha(0.0f);
    return group;
}

engine::Text& ButtonLabel(UIButton& button) {
    // Works only for buttons with a "Label" child that has a Text; there is no check, so any other
    // button would dereference null.
    return *button.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
}

// The two buttons side by side with a gap, so neither one's edge lies on the other.
void BuildCoinsElement(engine::GameObject& bar, CustomizeMenu& menu, CustomizeBottom& bottom) {
    engine::CanvasGroup& coins = Element(bar, "Coins");
    // In the bar of 1000 this button spans 30 to 570 and the video button 610 to 980, a gap of 40.
    // The "0" and "+25" are placeholders until the menu writes the real price and reward.
    UIButton& unlock = UIFactory::Button(coins.gameObject(), "UnlockRandom", {ButtonColor::Green, "icon_coin", "0"},
                                         {{0.0f, 0.5f}, {300.0f, 0.0f}, {540.0f, 170.0f}}, [&menu] { menu.OnUnlockRandom(); });
    // A group of its own lets one button be dimmed without touching the other or the whole
    // element.
    unlock.gameObject().AddComponent<engine::CanvasGroup>();
    menu.unlockPriceLabel = &ButtonLabel(unlock);
    UIButton& video = UIFactory::Button(coins.gameObject(), "AdForCoins", {ButtonColor::Purple, "icon_video", "+25"},
                                        {{1.0f, 0.5f}, {-205.0f, 0.0f}, {370.0f, 170.0f}}, [&menu] { menu.OnAdForCoins(); });
    video.gameObject().AddComponent<engine::CanvasGroup>();
    menu.videoCoinRewardLabel = &ButtonLabel(video);
    bottom.elements.push_back({UNLOCK_TYPE::Coins, &coins, true});
}

void BuildWeeklyElement(engine::GameObject& bar, CustomizeBottom& bottom) {
    engine::CanvasGroup& weekly = Element(bar, "Weekly");
    UIFactory::Label(weekly.gameObject(), "Label", "", UIStyle::BODY, {TOP, {0.0f, -40.0f}, {1000.0f, 80.0f}});
    engine::Image& frame =
        UIFactory::Picture(weekly.gameObject(), "Progress", "progress_frame", {BOTTOM, {0.0f, 50.0f}, {760.0f, 80.0f}});
    // Smaller than its frame by 15 at each end and 10 above and below, so the frame's rim stays
    // visible. The Filled type reveals part of the picture instead of squeezing it.
    engine::Image& fill = UIFactory::Picture(frame.gameObject(), "Fill", "progress_fill", {CENTRE, glm::vec2(0.0f), {730.0f, 60.0f}});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    UIFactory::Label(frame.gameObject(), "Text", "", UIStyle::CAPTION, {CENTRE, glm::vec2(0.0f), {400.0f, 64.0f}});
    bottom.elements.push_back({UNLOCK_TYPE::Weekly, &weekly, true});
}

// Nothing in the game unlocks cars by video; a page of that kind only says so.
void BuildVideoElement(engine::GameObject& bar, CustomizeBottom& bottom) {
    engine::CanvasGroup& video = Element(bar, "Video");
    UIFactory::Label(video.gameObject(), "Label", UIFactory::Localized("more_cars_soon"), UIStyle::BODY,
                     {CENTRE, glm::vec2(0.0f), {1000.0f, 90.0f}});
    bottom.elements.push_back({UNLOCK_TYPE::Video, &video, true});
}

void BuildBottom(engine::GameObject& root, CustomizeMenu& menu) {
    engine::GameObject& bar = UIFactory::Element(root, "Bottom", {BOTTOM, {0.0f, BAR_Y}, {1000.0f, 190.0f}});
    auto& bottom = bar.AddComponent<CustomizeBottom>();
    BuildCoinsElement(bar, menu, bottom);
    BuildWeeklyElement(bar, bottom);
    BuildVideoElement(bar, bottom);
    menu.bottomUI = &bottom;
}

// Over everything while an unlock plays, so nothing else can be bought or chosen meanwhile.
void BuildInputLock(engine::GameObject& root, CustomizeMenu& menu) {
    auto& lock = UIFactory::Fill(root, "InputLock").AddComponent<engine::Image>();
    // Clear but still a raycast target, so while active it swallows taps on everything beneath.
    // The Escape key is no tap and still reaches OnBackButton.
    lock.color = glm::vec4(0.0f);
    menu.InputLock = &Hidden(lock.gameObject());
}

}  // namespace

CustomizeMenu& CustomizeMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "CustomizeMenu");
    // Added before the sections, which store their pointers in it and capture it in their button
    // handlers.
    auto& menu = root.AddComponent<CustomizeMenu>();
    BuildBackdrop(root);
    BuildPreview(root, menu);
    BuildCarInfo(root, menu);
    BuildGrid(root, menu);
    BuildBottom(root, menu);
    BuildHeader(root, menu);
    // Must stay the last call: a section built after it would lie over the lock and could be
    // tapped during an unlock.
    BuildInputLock(root, menu);
    return menu;
}
