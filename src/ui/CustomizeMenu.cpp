/*
 * Runs the car shop: taps, page turns, coin changes and unlock changes come in here, and the
 * result goes out to the preview, the tile list, the name panel and the bottom bar. The handlers
 * share the page in view (lastPageId), the highlighted tile (currentSelected) and the cached
 * unlockPrice. The price depends on the page and availability on the price, so the page is stored
 * first, then the price is refreshed, then the unlock button. A purchase takes the coins and
 * records the car at once, while InputLock stays up until the roulette's callback shows the
 * result.
 */
#include "ui/CustomizeMenu.h"

#include <algorithm>

#include "levels/AdPlacement.h"
#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "pickups/CoinSpawner.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CarUnlockSystem.h"
#include "progression/UnlockOffers.h"
#include "snow/HapticFeedback.h"
#include "ui/CarMenuItem.h"
#include "ui/CarMenuPage.h"
#include "ui/CarPreview.h"
#include "ui/CarSelectData.h"
#include "ui/CarSelectionList.h"
#include "ui/CustomizeBottom.h"
#include "ui/UIDirector.h"
#include "ui/UIObjects.h"
#include "ui/UISound.h"
#include "ui/UITint.h"
#include "vehicle/Player.h"

namespace {

// Null counts as 0 coins, so the availability questions need no check of their own.
std::int32_t Coins(const GameController* game) { return game ? game->coins : 0; }

}  // namespace

void CustomizeMenu::Start() {
    // The handler captures this, so the token is kept for OnDestroy; a change announced later
    // would otherwise call into a destroyed menu.
    unlocksToken_ = PersistentData::OnUnlocksChanged.Subscribe([this](const std::vector<CarUnlock>& list) {
        OnUnlocksChanged(list);
    });
    RefreshExtraCoins();
    BuildList();
    UpdateUnlockPrice();
}

void CustomizeMenu::OnDestroy() {
    // The token is 0 until Start has run, and then there is nothing to unsubscribe.
    if (unlocksToken_) {
        PersistentData::OnUnlocksChanged.Unsubscribe(unlocksToken_);
    }
    // The daily unlock schedules callbacks that capture this and name it as their target;
    // cancelling by target keeps them from running after the menu is gone.
    engine::Delayed().CancelByTarget(this);
    engine::Tweens().KillByTarget(this);
}

// Built once, on whichever comes first: the start, a show, a hide or an availability question.
void CustomizeMenu::BuildList() {
    if (carSelectionList) {
        carSelectionList->owner = this;
        // There is no guard here, and each IsUnlockAvailable call comes through, so building only
        // once rests on InitList itself.
        carSelectionList->InitList();
    }
}

void CustomizeMenu::RefreshExtraCoins() {
    // The label shows the same field that OnAdForCoins pays out, so the two are refreshed
    // together.
    extraCoins = VessaConfigAccess::GetVideoExtraCoins();
    if (videoCoinRewardLabel) {
        videoCoinRewardLabel->text = "+" + std::to_string(extraCoins);
    }
}

void CustomizeMenu::RefreshFreeCoinsButton() {
    if (bottomUI) {
        bottomUI->SetFreeCoinsButtonAvailable(engine::Ads().IsRewardedVideoAvailable(AdPlacement::AD_VIDEO_EXTRA_COINS));
    }
}

void CustomizeMenu::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    SetPlayerLandsSilently(true);
    UIObjects::SetActive(carPreview ? &carPreview->gameObject() : nullptr, true);
    UIObjects::SetActive(carSelectionList ? &carSelectionList->gameObject() : nullptr, true);
    BuildList();
    if (carSelectionList) {
        carSelectionList->ResetPage();
    }
    // Goes before OnCoinCountChanged, which compares the coins with the cached unlockPrice.
    UpdateUnlockPrice();
    OnCoinCountChanged();
    RefreshExtraCoins();
    RefreshFreeCoinsButton();
    if (bottomUI) {
        const CarMenuPage* page = PageInView();
        bottomUI->SetType(page ? page->GetUnlockType() : UNLOCK_TYPE::None);
        if (const CarMenuItem* selected = carSelectionList ? carSelectionList->GetSelectedItem() : nullptr) {
            bottomUI->SetCarData(selected->carUnlockData, context());
        }
    }
}

void CustomizeMenu::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    SetPlayerLandsSilently(false);
    UIObjects::SetActive(carPreview ? &carPreview->gameObject() : nullptr, false);
    UIObjects::SetActive(carSelectionList ? &carSelectionList->gameObject() : nullptr, false);
    BuildList();
}

void CustomizeMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnBackButton();
    }
}

void CustomizeMenu::OnBackButton() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
}

// The visual page in view; pages beyond the collection's (more cars than a page holds, the last page
// without cars) carry the shop page they belong to, or none.
CarMenuPage* CustomizeMenu::PageInView() const {
    return carSelectionList ? carSelectionList->GetPageById(lastPageId) : nullptr;
}

std::int32_t CustomizeMenu::PageIdInView() const {
    const CarMenuPage* page = PageInView();
    // -1 stands for no page and is handed on to UnlockOffers as it is.
    return page ? page->pageId : -1;
}

// Without an InputLock object this is false, and OnUnlocksChanged then holds nothing back.
bool CustomizeMenu::InputLocked() const { return InputLock && InputLock->activeSelf(); }

void CustomizeMenu::OnCarSelect(CarMenuItem* item) {
    if (!item) {
        return;
    }
    // Read before UpdateSelect, which activates the tile. Read afterwards it would be true on
    // every tap, and the first tap on the car in use would already leave the shop.
    const bool wasActivated = item->activated;
    UpdateSelect(item);
    const CarUnlock& record = item->carUnlockData;
    if (!record.IsLocked() && !record.selected) {
        if (CarUnlockSystem* cars = context().carUnlockSystem) {
            cars->UnlockAndSelectCar(record.name, false);
        }
        ReloadPlayerCar();
        engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 0);
        // record refers to the tile's own data, which the selection above may have changed.
        // Without this return, choosing an already highlighted car could fall through to the check
        // below and close the shop.
        return;
    }
    // A second tap on the car in use leaves the shop.
    if (record.selected && wasActivated) {
        OnBackButton();
    }
}

// Moves the highlight only: nothing here calls UnlockAndSelectCar or reloads the player's car, so
// locked cars can pass through it too.
void CustomizeMenu::UpdateSelect(CarMenuItem* item) {
    if (!item) {
        return;
    }
    const bool locked = item->carUnlockData.IsLocked();
    if (carPreview) {
        carPreview->LoadInCar(item->car);
        if (locked) {
            carPreview->SetLocked();
        } else {
            carPreview->SetUnlocked();
        }
    }
    FadeGlow(locked ? 0.0f : 1.0f);
    if (selectedCarData) {
        selectedCarData->SetCar(item->carUnlockData, context().carUnlockSystem);
    }
    if (carSelectionList) {
        // The reset comes before SetActivated(true); the other way round it would clear the new
        // tile's highlight as well.
        carSelectionList->ResetActivated();
    }
    item->SetActivated(true);
    currentSelected = item;
    if (bottomUI) {
        bottomUI->SetCarData(item->carUnlockData, context());
    }
}

void CustomizeMenu::FadeGlow(float alpha) {
    engine::Transform* glow = carPreview ? carPreview->transform().Find("Glow") : nullptr;
    auto* image = glow ? glow->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image) {
        return;
    }
    // Quick taps from an owned car to a locked one would otherwise leave two fades, towards 1 and
    // towards 0, pulling at the same alpha.
    engine::Tweens().KillByTarget(image);
    UITint::Alpha(*image, alpha, GLOW_TIME);
}

// A locked car only takes the highlight: nothing unlocks for free.
void CustomizeMenu::OnSelectButton() {
    CarUnlockSystem* cars = context().carUnlockSystem;
    if (!cars || !currentSelected || currentSelected->carUnlockData.IsLocked()) {
        return;
    }
    cars->UnlockAndSelectCar(currentSelected->GetName(), false);
    ReloadPlayerCar();
}

void CustomizeMenu::SetPlayerLandsSilently(bool silent) const {
    if (context().player) {
        context().player->landSilently = silent;
    }
}

void CustomizeMenu::ReloadPlayerCar() const {
    if (context().player) {
        context().player->ReloadCar();
    }
}

// A favourite matches anywhere in the name, with case counting. With one car owned and "Mustang1"
// and "Van" locked, only "Mustang1" is returned; with two owned, both are. The result is empty
// only when locked is empty.
std::vector<CarUnlock> CustomizeMenu::PurchaseCandidates(const std::vector<CarUnlock>& locked, std::int32_t owned) {
    if (owned >= 2) {
        return locked;
    }
    std::vector<CarUnlock> favourites;
    std::copy_if(locked.begin(), locked.end(), std::back_inserter(favourites), [](const CarUnlock& car) {
        return std::any_of(FAVOURITE_CARS.begin(), FAVOURITE_CARS.end(),
                           [&car](std::string_view name) { return car.name.find(name) != std::string::npos; });
    });
    return favourites.empty() ? locked : favourites;
}

void CustomizeMenu::OnUnlockRandom() {
    CarUnlockSystem* cars = context().carUnlockSystem;
    CarMenuPage* page = PageInView();
    // Having exactly the price is enough. The controller is checked by itself because RemoveCoins
    // is called on it further down.
    if (!cars || !page || !context().gameController || Coins(context().gameController) < unlockPrice) {
        return;
    }
    const std::vector<CarUnlock> candidates =
        PurchaseCandidates(cars->GetLockedCarsInPage(page->pageId), cars->GetUnlockedCarCount());
    if (candidates.empty()) {
        return;
    }
    // The name is copied because the roulette's callback needs it after candidates is gone. The
    // index relies on Range leaving out its upper end: three candidates give 0, 1 or 2.
    const std::string name = candidates[static_cast<std::size_t>(
                                            engine::Random::Range(0, static_cast<int>(candidates.size())))]
                                 .name;
    // Raised before the car is recorded, so that OnUnlocksChanged returns early and the tiles
    // don't give away the result while the roulette runs.
    UIObjects::SetActive(InputLock, true);
    if (carSelectionList) {
        carSelectionList->PlayRandomUnlock(*page, name, [this, name] { FinishRandomUnlock(name); });
    }
    // Paid and owned at once, in one go, so leaving during the roulette loses nothing; the tiles catch up
    // at its end.
    engine::Prefs().Transaction([&] {
        context().gameController->RemoveCoins(unlockPrice);
        cars->UnlockAndSelectCar(name, false);
    });
    // OnUnlocksChanged, which would refresh the price, is held back by the lock, so it is done
    // here.
    UpdateUnlockPrice();
}

void CustomizeMenu::FinishRandomUnlock(const std::string& name) {
    // Lifted first, so that a change raised by the call below gets past the InputLocked() check
    // and reaches the tiles. The coins were taken in OnUnlockRandom; repeating the unlock costs
    // nothing.
    UIObjects::SetActive(InputLock, false);
    if (CarUnlockSystem* cars = context().carUnlockSystem) {
        cars->UnlockAndSelectCar(name, false);
    }
    ReloadPlayerCar();
    if (carPreview) {
        carPreview->SetUnlocked();
    }
    CelebrateUnlock();
}

void CustomizeMenu::CelebrateUnlock() {
    if (engine::Transform* flash = carPreview ? carPreview->transform().Find(UNLOCK_FLASH) : nullptr) {
        flash->gameObject().SetActive(true);
    }
    UISound::Play(&Audio::carUnlock);
    HapticFeedback::Emit(2);
}

void CustomizeMenu::OnAdForCoins() {
    // The button's state dates from the last Show or page change, so availability is asked again
    // at the tap.
    if (!engine::Ads().IsRewardedVideoAvailable(AdPlacement::AD_VIDEO_EXTRA_COINS)) {
        return;
    }
    // Copied when the video starts, so a later refresh of extraCoins doesn't change what this
    // video pays.
    const std::int32_t coins = extraCoins;
    engine::Ads().ShowRewardedVideo(AdPlacement::AD_VIDEO_EXTRA_COINS, [this, coins](bool watched) {
        if (watched && context().coinSpawner) {
            context().coinSpawner->SpawnUICoins(coins, MAX_VISUAL_COINS);
        }
    });
}

// The prize car is the player's already (the daily reward stored it with the claim); this is the show.
void CustomizeMenu::PlayUnlockForDaily(const std::string& car) {
    UIObjects::SetActive(InputLock, true);
    // Two nested steps: after 0.5 the grid goes to the prize tile and highlights it, and 0.3
    // later, 0.8 after the call, the lock is lifted and the car celebrated.
    engine::Delayed().Schedule(
        DAILY_SCROLL_DELAY,
        [this, car] {
            CarMenuItem* tile = carSelectionList ? carSelectionList->GetItem(car) : nullptr;
            // A car without a tile only skips the scroll; the second step is scheduled all the
            // same, so the lock doesn't stay up.
            if (tile) {
                carSelectionList->GotoPage(tile->page);
                UpdateSelect(tile);
            }
            engine::Delayed().Schedule(
                DAILY_UNLOCK_DELAY,
                [this, car] {
                    UIObjects::SetActive(InputLock, false);
                    if (CarUnlockSystem* cars = context().carUnlockSystem) {
                        cars->UnlockAndSelectCar(car, false);
                    }
                    ReloadPlayerCar();
                    CelebrateUnlock();
                },
                true, this);
        },
        true, this);
}

void CustomizeMenu::OnUnlocksChanged(const std::vector<CarUnlock>& list) {
    // Changes during a roulette or daily show are dropped, not queued. The closing step of each
    // lifts the lock and then calls UnlockAndSelectCar again.
    if (InputLocked()) {
        return;
    }
    if (carSelectionList) {
        carSelectionList->UpdateList(list);
    }
    UpdateUnlockPrice();
    OnCoinCountChanged();
    if (bottomUI) {
        bottomUI->SetUnlockButtonAvailable(IsUnlockAvailable());
    }
}

void CustomizeMenu::OnPageChanged(int page) {
    // lastPageId starts at 0, so a first report of page 0 ends here; Show has filled the bar and
    // the price for it.
    if (page == lastPageId) {
        return;
    }
    lastPageId = page;
    if (bottomUI) {
        const CarMenuPage* inView = PageInView();
        bottomUI->SetType(inView ? inView->GetUnlockType() : UNLOCK_TYPE::None);
    }
    RefreshFreeCoinsButton();
    UpdateUnlockPrice();
    OnCoinCountChanged();
}

void CustomizeMenu::OnCoinCountChanged() {
    const bool available = IsUnlockAvailable();
    if (!bottomUI) {
        return;
    }
    bottomUI->SetUnlockButtonAvailable(available);
    if (available) {
        bottomUI->PlayUnlockButtonAnimation();
    } else {
        bottomUI->StopUnlockButtonAnimation();
    }
}

void CustomizeMenu::UpdateUnlockPrice() {
    unlockPrice = GetUnlockPrice();
    if (unlockPriceLabel) {
        unlockPriceLabel->text = std::to_string(unlockPrice);
    }
    if (bottomUI) {
        bottomUI->SetUnlockButtonAvailable(IsUnlockAvailable());
    }
}

std::int32_t CustomizeMenu::GetUnlockPrice() {
    const CarUnlockSystem* cars = context().carUnlockSystem;
    // Without a car system the last price stands, which is -1 before the first one is worked out.
    return cars ? UnlockOffers::GetUnlockPrice(*cars, PageIdInView(), unlockPrice) : unlockPrice;
}

bool CustomizeMenu::IsUnlockAvailable() {
    BuildList();
    const CarUnlockSystem* cars = context().carUnlockSystem;
    return cars && UnlockOffers::IsUnlockAvailable(*cars, PageIdInView(), unlockPrice, Coins(context().gameController));
}

bool CustomizeMenu::IsAnyUnlockAvailable() {
    BuildList();
    const CarUnlockSystem* cars = context().carUnlockSystem;
    // Uses neither the page in view nor the cached price, so the answer doesn't depend on where
    // the shop was left.
    return cars && UnlockOffers::IsAnyUnlockAvailable(*cars, Coins(context().gameController));
}

void CustomizeMenu::RemapReferences(const engine::ObjectMap& map) {
    UIPanel::RemapReferences(map);
    // Each object pointer of the class has to be listed here; one left out would keep pointing at
    // the object it had before.
    carPreview = map.Remap(carPreview);
    carSelectionList = map.Remap(carSelectionList);
    currentSelected = map.Remap(currentSelected);
    selectedCarData = map.Remap(selectedCarData);
    currentPageTitle = map.Remap(currentPageTitle);
    unlockPriceLabel = map.Remap(unlockPriceLabel);
    videoCoinRewardLabel = map.Remap(videoCoinRewardLabel);
    InputLock = map.Remap(InputLock);
    bottomUI = map.Remap(bottomUI);
}
