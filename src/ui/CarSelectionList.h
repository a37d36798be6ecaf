#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "persistence/CarUnlock.h"

class CarMenuItem;
class CarMenuPage;
class CustomizeMenu;
class PageVisual;
class UIPagedScroll;

namespace engine {
class GameObject;
}  // namespace engine

// The car grid of the shop: one page per shop page of the collection (a 2 × 2 page for up to four cars,
// 3 × 3 pages otherwise), kept in step with the stored collection, plus an optional last page without cars.
class CarSelectionList : public engine::Behaviour<CarSelectionList> {
public:
    static constexpr std::size_t SMALL_PAGE_CARS = 4;
    static constexpr std::size_t PAGE_CARS = 9;

    CustomizeMenu* owner = nullptr;
    engine::GameObject* page3x3 = nullptr;
    engine::GameObject* page2x2 = nullptr;
    engine::GameObject* tile = nullptr;
    engine::GameObject* PageTarget = nullptr;
    PageVisual* pageVisual = nullptr;
    UIPagedScroll* pagedScroll = nullptr;
    std::vector<CarMenuItem*> menuItems;
    std::vector<CarMenuPage*> pages;
    engine::GameObject* addExtraPage = nullptr;
    bool initialised = false;

    void InitList();
    void ResetPage();
    void GotoPage(int page);
    void UpdateList(const std::vector<CarUnlock>& unlocks);
    void OnScrollStopped();
    void PlayRandomUnlock(CarMenuPage& menuPage, const std::string& carName, std::function<void()> onDone);
    // Clamped into the pages; null without pages.
    CarMenuPage* GetPageById(int id) const;
    CarMenuItem* GetItem(const std::string& name) const;
    CarMenuItem* GetSelectedItem() const;
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    void ResetActivated();
    void SelectCar(const std::string& name);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    CarMenuPage& AddPage(const engine::GameObject& original, std::int32_t pageId);
    void AddTile(CarMenuPage& page, const CarUnlock& record);
};
