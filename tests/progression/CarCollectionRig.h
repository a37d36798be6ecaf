#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/StaticHelper.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/SceneManager.h"
#include "persistence/CarUnlockHolder.h"
#include "progression/CarUnlockSystem.h"
#include "support/GameDataTest.h"

// A scene with a car collection over a catalogue of stand-in templates, one per car and tier.
class CarCollectionRig : public GameDataTest {
protected:
    struct Car {
        std::string name;
        int tiers = 3;
        int page = 0;
        int requirement = 0;
    };

    void SetUp() override {
        GameDataTest::SetUp();
        engine::Scenes().Register("Cars", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("Cars");
        engine::Scenes().Tick();
    }
    void TearDown() override {
        StaticHelper::Clear();
        engine::Scenes().UnloadAll();
        GameDataTest::TearDown();
    }

    // A new run on a fresh store and remote configuration, for tables of cases.
    void FreshGame() {
        CarCollectionRig::TearDown();
        CarCollectionRig::SetUp();
    }

    // The catalogue's entries; tier k of car "X" is the template named "X k".
    std::vector<CarUpgrade> Catalogue(const std::vector<Car>& cars) {
        std::vector<CarUpgrade> entries;
        for (const Car& car : cars) {
            CarUpgrade entry{car.name, car.name + "Visual", {}, car.page, car.requirement};
            for (int tier = 1; tier <= car.tiers; ++tier) {
                templates_.push_back(engine::GameObject::CreateTemplate(car.name + " " + std::to_string(tier)));
                entry.carTiers.push_back(templates_.back().get());
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    // A woken collection over the catalogue; pages as given (three Coins, Coins, Weekly pages by default).
    CarUnlockSystem& StartWith(std::vector<CarUpgrade> catalogue,
                               std::vector<UNLOCK_TYPE> pageTypes = {UNLOCK_TYPE::Coins, UNLOCK_TYPE::Coins,
                                                                     UNLOCK_TYPE::Weekly}) {
        engine::GameObject& object = engine::Scenes().ActiveScene()->CreateObject("CarUnlockSystem");
        object.SetActive(false);  // wakes once its catalogue is set, as in the game scene
        auto& system = object.AddComponent<CarUnlockSystem>();
        system.carUpgrades = std::move(catalogue);
        for (UNLOCK_TYPE type : pageTypes) {
            system.pages.push_back({type});
        }
        object.SetActive(true);
        StaticHelper::Wire(*engine::Scenes().ActiveScene());
        return system;
    }
    CarUnlockSystem& Start(const std::vector<Car>& cars) { return StartWith(Catalogue(cars)); }

    static void Store(const std::vector<CarUnlock>& records) {
        engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, JsonOf(records));
    }
    static std::vector<CarUnlock> Stored() { return PersistentData::LoadUnlocks().value_or(std::vector<CarUnlock>{}); }
    static std::string JsonOf(const std::vector<CarUnlock>& records) {
        return engine::JsonRecord::Write(CarUnlockHolder{records});
    }

    // The names of the analytics events so far.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        const nlohmann::json state = Ads().StateJson();
        for (const auto& report : state["reports"]) {
            if (report["kind"] == "event") {
                names.push_back(report["name"]);
            }
        }
        return names;
    }

    const engine::GameObject* Template(const std::string& name) const {
        for (const auto& t : templates_) {
            if (t->name() == name) {
                return t.get();
            }
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

inline bool operator==(const CarUnlock& a, const CarUnlock& b) {
    return a.name == b.name && a.tier == b.tier && a.maxTier == b.maxTier && a.selected == b.selected &&
           a.selectedTier == b.selectedTier;
}

inline void PrintTo(const CarUnlock& u, std::ostream* out) {
    *out << "{" << u.name << " tier " << u.tier << "/" << u.maxTier << (u.selected ? " selected at " : " at ")
         << u.selectedTier << "}";
}
