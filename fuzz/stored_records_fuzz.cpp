// The JSON records the game keeps in the preference store, read from whatever text is stored, the
// way the game reads them: the car collection (under the empty key), which the car unlock system loads
// and reconciles with the catalogue when it wakes, and the levels in progress. A record that reads must
// also survive being saved and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PrefabTypes.h"
#include "levels/LevelSaveData.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/SceneManager.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockHolder.h"
#include "progression/CarUnlockSystem.h"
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
        PrefabTypes::Register();
        engine::Scenes().Register("Fuzz", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("Fuzz");
        engine::Scenes().Tick();
        return *engine::Scenes().ActiveScene();
    }();
    return scene;
}

// A car unlock system with the content's catalogue wakes over the stored collection; then the game asks
// it for the car to drive and what the shop shows.
void WakeCarUnlockSystem(const std::string& stored) {
    engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, stored);
    static const auto original = [] {
        auto object = engine::GameObject::CreateTemplate("CarUnlockSystem");
        CarCatalogue::Content().ApplyTo(object->AddComponent<CarUnlockSystem>());
        return object;
    }();
    engine::Scene& scene = FuzzScene();
    engine::GameObject& object = scene.Instantiate(*original);
    auto& system = *object.GetComponent<CarUnlockSystem>();
    system.GetSelectedCar();
    system.GetSelectedCarUnlockData();
    system.CanUpgradeSelectedCar();
    for (std::int32_t page = 0; page < system.GetPageCount(); ++page) {
        system.GetUnlockedCarsInPage(page);
        system.GetLockedCarsInPage(page);
    }
    system.StateJson();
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
    WakeCarUnlockSystem(stored);
    ReadLevelInProgress(stored);
    return 0;
}
