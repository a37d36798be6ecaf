#pragma once
#include <memory>
#include <string>
#include <vector>

#include "HudRig.h"
#include "platform/prefs/PreferenceStore.h"
#include "progression/CarUnlockSystem.h"
#include "ui/GameWinMenu.h"

// The game's canvas over a level in play, with a car collection of a driven car "Bean" and a locked
// "Farmer" on the first shop page. Videos are answered as the test says (none by default).
class WinRig : public HudRig {
protected:
    void SetUp() override {
        HudRig::SetUp();
        Ads().SetRewardedAnswer(engine::RewardedAnswer::Unavailable);
    }

    // Bean has `tiers` tiers and is driven at `tier`: a first start of a new collection.
    CarUnlockSystem& Cars(int tiers, int tier) {
        if (StaticHelper::carUnlockSystem) {
            scene().Destroy(StaticHelper::carUnlockSystem->gameObject());
        }
        engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, "");
        engine::GameObject& object = scene().CreateObject("CarUnlockSystem");
        object.SetActive(false);  // wakes once its catalogue is set, as in the game scene
        auto& system = object.AddComponent<CarUnlockSystem>();
        system.carUpgrades = {Entry("Bean", tiers), Entry("Farmer", 2)};
        system.pages = {{UNLOCK_TYPE::Coins}, {UNLOCK_TYPE::Coins}, {UNLOCK_TYPE::Weekly}};
        object.SetActive(true);
        StaticHelper::Wire(scene());
        for (int t = 1; t < tier; ++t) {
            system.UpgradeCar("Bean");
        }
        return system;
    }

    // The canvas over the level with index `index`; the win screen comes up with its animation.
    void Win(int index, bool special = false) {
        if (!director) {
            Build(index + 1);
        }
        PlayLevel(index, 2, special);
        director->EnterGameWin(true);
    }

    GameWinMenu& win() const { return *director->gameWinMenu; }
    static bool Active(const engine::GameObject* object) { return object->activeInHierarchy(); }
    static bool Active(const engine::CanvasGroup* group) { return group->gameObject().activeInHierarchy(); }
    static bool ShowGetNewCar() { return engine::Prefs().GetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 0) == 1; }
    nlohmann::json Shown() { return Ads().StateJson()["shown"]; }

private:
    CarUpgrade Entry(const std::string& name, int tiers) {
        CarUpgrade entry{name, name, {}, 0, 0};
        for (int t = 1; t <= tiers; ++t) {
            templates_.push_back(engine::GameObject::CreateTemplate(name + " " + std::to_string(t)));
            entry.carTiers.push_back(templates_.back().get());
        }
        return entry;
    }

    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};
