/*
 * Delegates to one registrar per area, the engine's first; both GameScenes and FreshGameState call
 * it, so each registrar must tolerate being run again.
 */
#include "core/GamePrefabTypes.h"

#include "levels/LevelPrefabTypes.h"
#include "pickups/PickupPrefabTypes.h"
#include "platform/resources/ComponentReaders.h"
#include "snow/SnowPrefabTypes.h"
#include "vehicle/VehiclePrefabTypes.h"

void GamePrefabTypes::Register() {
    engine::ComponentReaders::Register();
    VehiclePrefabTypes::Register();
    SnowPrefabTypes::Register();
    PickupPrefabTypes::Register();
    LevelPrefabTypes::Register();
}
