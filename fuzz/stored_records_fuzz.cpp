// The JSON records the game keeps in the preference store, read from whatever text is stored, the way the
// game reads them. The input is stored under every record's key at once (one object may carry the fields
// of several records): the car collection (the empty key), which the car unlock system loads and reconciles
// with the catalogue when it wakes; the daily reward's progress, which the daily reward loads when it wakes
// and then counts on and stamps when a prize is claimed; and the level in progress. A record that reads
// must also survive being saved and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "persistence/LevelSaveData.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/SceneManager.h"
#include "progression/CarCatalogue.h"
#include "persistence/CarUnlockHolder.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"

namespace {

void ReadCarCollection(const std::string& stored) {
    engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, stored);
    const auto unlocks = PersistentData::LoadUnlocks();
    if (!unlocks) {
        return;
    }
    const std::string written = engine::JsonRecord::Write(CarUnlockHolder{*unlocks});
    PersistentData::SaveUnlocks(*unlocks);
    const auto reread = PersistentData::LoadUnlocks();
    FuzzCheck(reread.has_value(), "a saved car collection reads back");
    FuzzCheck(engine::JsonRecord::Write(CarUnlockHolder{*reread}) == written,
              "a saved car collection reads back unchanged: " + written);
}

engine::Scene& FuzzScene() {
    static engine::Scene& scene = [] () -> engine::Scene& {
        GamePrefabTypes::Register();
        engine::Scenes().Register("Fuzz", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("Fuzz");
        engine::Scenes().Tick();
        return *engine::Scenes().ActiveScene();
    }();
    return scene;
}

// The game's records as the game scene holds them: the car unlock system with the content's catalogue,
// and the daily reward, which hands out the catalogue's weekly cars.
const engine::GameObject& RecordHolders() {
    static const auto holders = [] {
        auto object = engine::GameObject::CreateTemplate("Records");
        CarCatalogue::Content().ApplyTo(object->AddComponent<CarUnlockSystem>());
        object->AddComponent<DailyReward>();
        return object;
    }();
    return *holders;
}

// Both wake over what is stored; then the game asks for the car to drive, what the shop and the daily
// reward show, and claims the prize.
void WakeRecordHolders() {
    engine::Scene& scene = FuzzScene();
    engine::GameObject& object = scene.Instantiate(RecordHolders());
    StaticHelper::Wire(scene);
    auto& cars = *object.GetComponent<CarUnlockSystem>();
    cars.GetSelectedCar();
    cars.GetSelectedCarUnlockData();
    cars.CanUpgradeSelectedCar();
    for (std::int32_t page = 0; page < cars.GetPageCount(); ++page) {
        cars.GetUnlockedCarsInPage(page);
        cars.GetLockedCarsInPage(page);
    }
    cars.StateJson();
    auto& daily = *object.GetComponent<DailyReward>();
    daily.GetCoinRewardForIndex(daily.NextRewardIndex());
    daily.IsNextRewardCoins();
    daily.GetCarToBeUnlocked();
    daily.CanClaimNewReward();
    daily.ClaimCurrentReward(1);
    StaticHelper::Clear();
    scene.Destroy(object);
    scene.RemoveDestroyed();
}

void ReadLevelInProgress(const std::string& stored) {
    engine::Prefs().SetString(PersistentData::DATA_LEVEL_DATA_STORE, stored);
    const auto data = engine::JsonRecord::Read<LevelSaveData>(PersistentData::LoadLevelData());
    if (!data) {
        return;
    }
    const std::string written = engine::JsonRecord::Write(data.Value());
    PersistentData::SaveLevelData(data.Value());
    const auto reread = engine::JsonRecord::Read<LevelSaveData>(PersistentData::LoadLevelData());
    FuzzCheck(reread && engine::JsonRecord::Write(reread.Value()) == written,
              "saved level data reads back unchanged: " + written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    const std::string stored(FuzzSetup::Bytes(data, size));
    ReadCarCollection(stored);
    engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, stored);
    engine::Prefs().SetString(PersistentData::DATA_DAILY_REWARD, stored);
    WakeRecordHolders();
    ReadLevelInProgress(stored);
    return 0;
}
