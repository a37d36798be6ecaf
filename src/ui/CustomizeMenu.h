#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "persistence/CarUnlock.h"
#include "ui/UIPanel.h"

class CarMenuItem;
class CarMenuPage;
class CarPreview;
class CarSelectData;
class CarSelectionList;
class CarUnlockSystem;
class CustomizeBottom;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The car shop: a paged grid of car tiles, a large turning preview of the highlighted car with its name
// and stars, and a bottom bar that depends on how the cars of the page in view are had. Tapping an owned
// car drives it at once; buying picks a random locked car of the page and plays the unlock roulette. The
// daily reward comes here to hand over its prize car.
class CustomizeMenu : public engine::Behaviour<CustomizeMenu, UIPanel> {
public:
    static constexpr float GLOW_TIME = 0.5f;
    static constexpr float DAILY_SCROLL_DELAY = 0.5f;
    static constexpr float DAILY_UNLOCK_DELAY = 0.3f;
    static constexpr int MAX_VISUAL_COINS = 100;
    // While fewer than two cars are owned, a purchase picks one of these when the page still has one.
    static constexpr std::array<std::string_view, 3> FAVOURITE_CARS{"PickUpTruck", "Mustang", "Subaru"};
    static constexpr const char* UNLOCK_FLASH = "Podium/CarUnlockWhite";

    CarPreview* carPreview = nullptr;
    CarSelectionList* carSelectionList = nullptr;
    CarMenuItem* currentSelected = nullptr;
    CarSelectData* selectedCarData = nullptr;
    engine::Text* currentPageTitle = nullptr;
    engine::Text* unlockPriceLabel = nullptr;
    engine::Text* videoCoinRewardLabel = nullptr;
    engine::GameObject* InputLock = nullptr;
    CustomizeBottom* bottomUI = nullptr;
    int lastPageId = 0;
    std::int32_t unlockPrice = -1;
    std::int32_t extraCoins = 25;

    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void OnBackButton();
    void OnCarSelect(CarMenuItem* item);
    void UpdateSelect(CarMenuItem* item);
    // The large preview's tap: drives the highlighted car when it is owned.
    void OnSelectButton();
    void OnUnlockRandom();
    void OnAdForCoins();
    void PlayUnlockForDaily(const std::string& car);
    void OnUnlocksChanged(const std::vector<CarUnlock>& list);
    void OnPageChanged(int page);
    void OnCoinCountChanged();
    void UpdateUnlockPrice();
    std::int32_t GetUnlockPrice();
    bool IsUnlockAvailable();
    bool IsAnyUnlockAvailable();

    // The car collection `shop` was handed, or null (also without a shop): what the grid's pieces show.
    static CarUnlockSystem* CarsOf(const CustomizeMenu* shop) {
        return shop ? shop->context().carUnlockSystem : nullptr;
    }

    // The cars a purchase may pick from the page's locked ones, with `owned` cars in the collection.
    static std::vector<CarUnlock> PurchaseCandidates(const std::vector<CarUnlock>& locked, std::int32_t owned);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildList();
    void RefreshExtraCoins();
    void RefreshFreeCoinsButton();
    CarMenuPage* PageInView() const;
    std::int32_t PageIdInView() const;
    void FinishRandomUnlock(const std::string& name);
    void CelebrateUnlock();
    void FadeGlow(float alpha);
    void ReloadPlayerCar() const;
    void SetPlayerLandsSilently(bool silent) const;
    bool InputLocked() const;

    engine::Event<const std::vector<CarUnlock>&>::Token unlocksToken_ = 0;
};
