/*
 * Checks that the player drives the template the car collection selects, using the game's own
 * catalogue. The fixture fills a CarUnlockSystem, adds a Player and wires the scene; the test then
 * spawns the car, changes the selection and reloads. CarTemplates::Selected is also called without
 * a collection to check its fallback.
 */
#include "progression/CarTemplates.h"

#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockSystem.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "vehicle/CarRig.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

// The player in a scene with the content's car collection, as in the game scene.
class PlayerCarTest : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        Effects::ResetShuttingDownForTests();
        GamePrefabTypes::Register();
        engine::GameObject& object = scene().CreateObject("CarUnlockSystem");
        // Inactive until the catalogue is applied, so that the collection wakes with its cars in
        // place.
        object.SetActive(false);
        collection = &object.AddComponent<CarUnlockSystem>();
        CarCatalogue::Content().ApplyTo(*collection);
        object.SetActive(true);
        player = &scene().CreateObject("Player").AddComponent<Player>();
        StaticHelper::Wire(scene());
        spawn = &scene().CreateObject("Spawn");
        spawn->transform().SetPosition({2, 0.5f, 3});
    }
    void TearDown() override {
        StaticHelper::Clear();
        CarRig::TearDown();
    }

    CarUnlockSystem* collection = nullptr;
    Player* player = nullptr;
    engine::GameObject* spawn = nullptr;
};

TEST_F(PlayerCarTest, ThePlayerBuildsTheSelectedCarAtItsDrivenTier) {
    player->SpawnAt(spawn->transform());
    ASSERT_NE(player->currentCar, nullptr);
    EXPECT_EQ(player->CarToLoad, collection->GetCar("Bean", 1)) << "a first start drives the starting car";

    // Unlocking gives Trueno at tier 1 and two upgrades take it to tier 3. After 30 steps the
    // position is noted, because ReloadCar must put the new car where the old one stood, not back
    // at the spawn point.
    collection->UnlockAndSelectCar("Trueno", false);
    collection->UpgradeSelectedCar();
    collection->UpgradeSelectedCar();
    Steps(30);
    const glm::vec3 placed = player->currentCar->transform().position();
    player->ReloadCar();
    const engine::GameObject* tier3 = collection->GetCar("Trueno", 3);
    EXPECT_EQ(player->CarToLoad, tier3);
    EXPECT_EQ(player->currentCar->gameObject().name(), "Trueno");
    EXPECT_FLOAT_EQ(player->currentCar->acceleration, tier3->GetComponent<Car>()->acceleration);
    EXPECT_NE(player->currentCar->transform().Find("CarBase/Stripes"), nullptr) << "the tier's own parts";
    EXPECT_NEAR(glm::distance(player->currentCar->transform().position(), placed), 0.0f, 1e-3f);

    EXPECT_EQ(CarTemplates::Selected(nullptr), CarCatalogue::Content().cars.front().carTiers.front())
        << "without a collection: the catalogue's first car";
}

}  // namespace
