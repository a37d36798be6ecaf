#pragma once
#include <string>
#include <vector>

#include "HudRig.h"
#include "core/GamePrefabTypes.h"
#include "pickups/CoinSpawner.h"
#include "platform/scene/GameObject.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "ui/CarMenuItem.h"
#include "ui/CarSelectionList.h"
#include "ui/CustomizeMenu.h"
#include "ui/DailyRewardItem.h"
#include "ui/DailyRewardPopup.h"

// The game's canvas over the content's car collection, with a coin balance, a coin burst that pays at
// once (no coin template) and the daily reward; the director starts in the first frame.
class ShopRig : public HudRig {
protected:
    void BuildShop(int levelNumber, int coins) {
        PersistentData::SaveCurrency(coins);
        GamePrefabTypes::Register();
        engine::GameObject& object = scene().CreateObject("CarUnlockSystem");
        object.SetActive(false);  // wakes once its catalogue is set, as in the game scene
        cars = &object.AddComponent<CarUnlockSystem>();
        CarCatalogue::Content().ApplyTo(*cars);
        object.SetActive(true);
        Game();
        scene().CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
        reward = &scene().CreateObject("DailyReward").AddComponent<DailyReward>();
        PlayLevel(levelNumber, 1);
        Build(levelNumber, false);
        StaticHelper::Wire(scene());
        Frames(1);
    }

    CustomizeMenu& shop() const { return *director->customizeMenu; }
    DailyRewardPopup& popup() const { return *director->dailyRewardPopup; }
    CarSelectionList& list() const { return *shop().carSelectionList; }
    CarMenuItem& Tile(const std::string& car) const { return *list().GetItem(car); }
    int Coins() const { return StaticHelper::gameController->coins; }

    // Stores the collection with exactly these cars owned, `selected` in use.
    void Own(const std::vector<std::string>& owned, const std::string& selected) {
        std::vector<CarUnlock> records = cars->unlocks;
        for (CarUnlock& record : records) {
            const bool has = std::find(owned.begin(), owned.end(), record.name) != owned.end();
            record.tier = has ? 1 : 0;
            record.selectedTier = record.tier;
            record.selected = record.name == selected;
        }
        PersistentData::SaveUnlocks(records);
    }

    std::vector<std::string> OwnedCars() const {
        std::vector<std::string> names;
        for (const CarUnlock& record : cars->unlocks) {
            if (!record.IsLocked()) {
                names.push_back(record.name);
            }
        }
        return names;
    }

    // A new run on a fresh store, for tables of cases; the test's own set-up runs again.
    void FreshRun() {
        TearDown();
        levels = nullptr;
        log.clear();
        SetUp();
    }

    CarUnlockSystem* cars = nullptr;
    DailyReward* reward = nullptr;
};
