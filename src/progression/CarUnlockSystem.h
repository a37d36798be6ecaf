#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "persistence/CarUnlock.h"
#include "progression/CarUnlockPage.h"
#include "progression/CarUpgrade.h"
#include "progression/UNLOCK_TYPE.h"

namespace engine {
class GameObject;
}

// The player's car collection: the catalogue of cars with a template per tier, the shop pages, and the
// stored records of which cars are owned, at which tier, and which one is driven at which tier. At
// creation it loads the stored records and reconciles them with the catalogue, which may have changed
// since they were written. Every change is stored and then re-read through the store's change event.
class CarUnlockSystem : public engine::Behaviour<CarUnlockSystem> {
public:
    // The single upgradable car of earlier versions; their stored upgrade level carries over to it.
    static constexpr std::string_view LEGACY_CAR = "Trueno";

    std::vector<CarUpgrade> carUpgrades;
    std::vector<CarUnlockPage> pages;
    std::vector<CarUnlock> unlocks;
    std::int32_t startingCar = 0;
    std::int32_t SystemVersion = 1;

    CarUnlockSystem() = default;
    // A copy is a new component: it subscribes to the store on its own Awake.
    CarUnlockSystem(const CarUnlockSystem& other);

    // Templates: null only when the catalogue holds no template at all.
    const engine::GameObject* GetCar(std::string_view name, std::int32_t tier);
    const engine::GameObject* GetCarNonNull(std::string_view name, std::int32_t tier) const;
    const engine::GameObject* GetSelectedCar();

    // Lookups by name fall back to the first record or entry.
    CarUnlock GetSelectedCarUnlockData() const;
    CarUnlock GetCarUnlockData(std::string_view n) const;
    CarUpgrade GetCarUpgradeData(std::string_view n) const;
    std::string GetSelectedCarName() const;
    std::string GetVisualNameForName(std::string_view oname) const;
    std::int32_t GetCarUpgradesCount(std::string_view name) const;

    std::vector<CarUnlock>& GetAllCarList() { return unlocks; }
    std::vector<CarUnlock> GetUnlockedCarList() const;
    std::vector<CarUnlock> GetLockedCarList() const;
    std::int32_t GetUnlockedCarCount() const;
    std::int32_t GetLockedCarCount() const;

    std::int32_t GetPageCount() const { return static_cast<std::int32_t>(pages.size()); }
    UNLOCK_TYPE GetPageData(std::int32_t id) const;
    std::vector<CarUpgrade> GetCarsInPage(std::int32_t pageid) const;
    std::vector<CarUnlock> GetUnlockedCarsInPage(std::int32_t pageid) const;
    std::vector<CarUnlock> GetLockedCarsInPage(std::int32_t pageid) const;
    std::int32_t GetUnlockedCarCountInPage(std::int32_t pageid) const;
    std::int32_t GetLockedCarCountInPage(std::int32_t pageid) const;
    std::vector<CarUpgrade> GetCarsForUnlockType(UNLOCK_TYPE type) const;

    bool IsCarUnlocked(std::string_view carName) const;
    bool CanUpgradeCar(std::string_view carName) const;
    bool CanUpgradeSelectedCar() const;

    // Changes; each stores the records unless said otherwise.
    void UnlockAndSelectCar(std::int32_t id, bool reset);
    void UnlockAndSelectCar(std::string_view name, bool reset);
    // Unlocks without selecting (no car is selected afterwards); stores only with sendUpdate.
    void UnlockCar(std::int32_t id, bool sendUpdate, bool reset);
    void UnlockCar(std::string_view name, bool reset);
    void UnlockAndSelectNonNull();
    void UpgradeSelectedCar();
    void UpgradeCar(std::string_view carName);
    // Back to owning only the starting car.
    void ResetUnlocks();
    // The store's change event: takes the re-read records; stores nothing.
    void UpdateUnlocks(const std::vector<CarUnlock>& newUnlocks);

    // Catalogue editing aids; they change only the catalogue in memory.
    void AddEmpty();
    void RemoveAt(std::int32_t i);
    void UpdateAt(std::int32_t i, const CarUpgrade& u);

    // The records, the driven car and the pages with their prices, for the automation driver.
    nlohmann::ordered_json StateJson() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupInitialUnlocksState();
    void UpgradeUnlockState();
    void FixUnlockSystem();
    void RepairRecords();
    void Store();
    // Unlocks (and with `select` selects) catalogue car `id`; every other record is deselected.
    void Unlock(std::int32_t id, bool select, bool reset);
    // Reconciles and selects a usable car, then answers with the selected car's template.
    const engine::GameObject* Repair(std::string_view name, std::int32_t tier);
    const engine::GameObject* SelectedTemplate(bool repair);
    const engine::GameObject* TemplateOf(std::string_view name, std::int32_t tier, bool repair);
    const CarUpgrade* FindUpgrade(std::string_view name) const;
    const CarUnlock* FindUnlock(std::string_view name) const;
    const CarUnlock* FindSelected() const;
    std::int32_t IndexOf(std::string_view name) const;
    std::vector<CarUnlock> PageRecords(std::int32_t pageid, bool unlocked) const;

    engine::Event<const std::vector<CarUnlock>&>::Token subscription_ = 0;
};
