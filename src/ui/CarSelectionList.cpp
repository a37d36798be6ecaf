/*
 * Builds the shop's car grid once from the collection's pages, then keeps tiles, page dots and the
 * owning menu in step. InitList fills `pages` and `menuItems`, which the lookups, the resets and
 * UpdateList read afterwards. A finished drag reaches OnScrollStopped, which passes the scroll's
 * page to the dots and the owner; ResetPage goes the other way, from the selected car to its page.
 * Scroll positions are indexes into `pages`, which drift from the shop's page ids as soon as one
 * shop page is split.
 */
#include "ui/CarSelectionList.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/CarUnlockSystem.h"
#include "ui/CarMenuItem.h"
#include "ui/CarMenuPage.h"
#include "ui/CustomizeMenu.h"
#include "ui/PageVisual.h"
#include "ui/UIObjects.h"
#include "ui/UIPagedScroll.h"

void CarSelectionList::Start() {
    if (pagedScroll) {
        pagedScroll->OnDragStopped.Subscribe([this] { OnScrollStopped(); });
    }
}

// A page with more cars than a 3 × 3 page holds goes on over further pages of the same shop page.
void CarSelectionList::InitList() {
    // A second pass would append the same pages and tiles again, so the grid is built once until
    // RemapReferences clears the flag.
    if (initialised) {
        return;
    }
    initialised = true;
    CarUnlockSystem* cars = CustomizeMenu::CarsOf(owner);
    if (!cars || !PageTarget || !page3x3 || !page2x2 || !tile) {
        return;
    }
    for (std::int32_t id = 0; id < cars->GetPageCount(); ++id) {
        const std::vector<CarUpgrade> onPage = cars->GetCarsInPage(id);
        // The template is chosen by the whole shop page's car count, so overflow pages share it: 4
        // cars give one 2 × 2 page, 11 cars give two 3 × 3 pages holding 9 and 2.
        const engine::GameObject& original = onPage.size() <= SMALL_PAGE_CARS ? *page2x2 : *page3x3;
        CarMenuPage* page = nullptr;
        // `!page` lets the loop run once for a shop page without cars, which still gets its empty
        // page. With 11 cars, pages are opened at i = 0 and i = 9.
        for (std::size_t i = 0; i < onPage.size() || !page; ++i) {
            if (!page || page->items.size() == PAGE_CARS) {
                page = &AddPage(original, id);
                page->SetPageData(cars->pages[static_cast<std::size_t>(id)], id);
            }
            if (i < onPage.size()) {
                AddTile(*page, cars->GetCarUnlockData(onPage[i].name));
            }
        }
    }
    if (addExtraPage) {
        // The extra page carries id -1, as no shop page stands behind it, and gets no page data.
        AddPage(*addExtraPage, -1);
    }
    // The dots are set up last, when the count includes split pages and the extra page.
    if (pageVisual) {
        pageVisual->Setup(GetPageCount());
        pageVisual->SetPage(0);
    }
    if (pagedScroll) {
        pagedScroll->ScrollToPage(0, false);
    }
}

CarMenuPage& CarSelectionList::AddPage(const engine::GameObject& original, std::int32_t pageId) {
    engine::GameObject& object = UIObjects::InstantiateChild(original, *PageTarget);
    CarMenuPage* page = object.GetComponent<CarMenuPage>();
    if (!page) {
        page = &object.AddComponent<CarMenuPage>();
    }
    page->shop = owner;
    page->pageId = pageId;
    // Appended before any tile is added, because AddTile takes the page's index from the end of
    // this list.
    pages.push_back(page);
    return *page;
}

void CarSelectionList::AddTile(CarMenuPage& page, const CarUnlock& record) {
    engine::GameObject& object = UIObjects::InstantiateChild(*tile, page.gameObject());
    object.SetName(record.name);  // so a tile is found by its car
    const auto* grid = page.gameObject().GetComponent<engine::GridLayoutGroup>();
    if (auto* rect = object.GetComponent<engine::RectTransform>(); rect && grid) {
        // The size comes from the page's own grid, so one tile template fits both the 2 × 2 and
        // the 3 × 3 cells.
        rect->sizeDelta = grid->cellSize;
    }
    CarMenuItem* item = object.GetComponent<CarMenuItem>();
    if (!item) {
        return;
    }
    item->shop = owner;
    // InitList fills one page before opening the next, so the page being filled is the last: with
    // three pages so far the index is 2. Adding tiles to an earlier page would store the wrong
    // index.
    item->page = GetPageCount() - 1;
    page.items.push_back(item);
    menuItems.push_back(item);
    item->InitWithData(record);
}

void CarSelectionList::ResetPage() {
    const auto it = std::find_if(menuItems.begin(), menuItems.end(),
                                 [](const CarMenuItem* item) { return item->carUnlockData.selected; });
    // Without a selected car the page and the selection stay as they are; GetSelectedItem falls
    // back to the first tile instead.
    if (it == menuItems.end()) {
        return;
    }
    CarMenuItem* item = *it;
    if (owner) {
        owner->OnPageChanged(item->page);
    }
    if (pagedScroll) {
        pagedScroll->ScrollToPage(item->page, false);
    }
    // The scroll says nothing when it stays on its page; the dots follow anyway.
    if (pageVisual) {
        pageVisual->SetPage(item->page);
    }
    if (owner) {
        owner->UpdateSelect(item);
    }
}

void CarSelectionList::GotoPage(int page) {
    if (pagedScroll) {
        pagedScroll->ScrollToPage(page, true);
    }
}

void CarSelectionList::UpdateList(const std::vector<CarUnlock>& unlocks) {
    for (CarMenuItem* item : menuItems) {
        // Matched by the object name that AddTile set to the car's name, so renaming a tile would
        // cut it off from its record. A tile without a record keeps its old data.
        const auto record = std::find_if(unlocks.begin(), unlocks.end(),
                                         [item](const CarUnlock& u) { return u.name == item->GetName(); });
        if (record != unlocks.end()) {
            item->UpdateData(*record, true);
        }
    }
}

void CarSelectionList::OnScrollStopped() {
    const int page = pagedScroll ? pagedScroll->currentPage : 0;
    if (pageVisual) {
        pageVisual->SetPage(page);
    }
    if (owner) {
        owner->OnPageChanged(page);
    }
}

void CarSelectionList::PlayRandomUnlock(CarMenuPage& menuPage, const std::string& carName,
                                        std::function<void()> onDone) {
    // Clears the activated state on the tiles of all pages, not just this one, before the
    // animation starts.
    ResetActivated();
    menuPage.PlayUnlockAnimation(carName, std::move(onDone));
}

CarMenuPage* CarSelectionList::GetPageById(int id) const {
    // Must come before the clamp: with no pages its upper bound would be -1, below the lower one,
    // which std::clamp doesn't allow. With three pages, -1 gives the first and 7 the last.
    if (pages.empty()) {
        return nullptr;
    }
    return pages[static_cast<std::size_t>(std::clamp(id, 0, GetPageCount() - 1))];
}

CarMenuItem* CarSelectionList::GetItem(const std::string& name) const {
    const auto it = std::find_if(menuItems.begin(), menuItems.end(),
                                 [&name](const CarMenuItem* item) { return item->GetName() == name; });
    return it == menuItems.end() ? nullptr : *it;
}

CarMenuItem* CarSelectionList::GetSelectedItem() const {
    const auto it = std::find_if(menuItems.begin(), menuItems.end(),
                                 [](const CarMenuItem* item) { return item->carUnlockData.selected; });
    if (it != menuItems.end()) {
        return *it;
    }
    return menuItems.empty() ? nullptr : menuItems.front();
}

void CarSelectionList::ResetActivated() {
    for (CarMenuItem* item : menuItems) {
        item->SetActivated(false);
    }
}

void CarSelectionList::SelectCar(const std::string& name) {
    if (CarMenuItem* item = GetItem(name); item && owner) {
        owner->OnCarSelect(item);
    }
}

void CarSelectionList::RemapReferences(const engine::ObjectMap& map) {
    page3x3 = map.Remap(page3x3);
    page2x2 = map.Remap(page2x2);
    tile = map.Remap(tile);
    PageTarget = map.Remap(PageTarget);
    pageVisual = map.Remap(pageVisual);
    pagedScroll = map.Remap(pagedScroll);
    addExtraPage = map.Remap(addExtraPage);
    // Built pages and tiles are dropped rather than remapped; with the flag cleared, the next
    // InitList builds them anew from the remapped templates.
    menuItems.clear();
    pages.clear();
    initialised = false;
}
