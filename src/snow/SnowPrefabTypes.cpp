/*
 * Maps component names found in prefabs to functions that add the component to the object and fill
 * its public fields. Register has to run before a prefab using these names is read.
 */
#include "snow/SnowPrefabTypes.h"

#include "platform/render/ParticleSystem.h"
#include "platform/resources/PrefabReader.h"
#include "snow/GrassDestroyer.h"
#include "snow/GrassParticleSpawner.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

// Each record becomes one ParticleInstance; `ps` is read as a reference to a component,
// `emitAmount` as a plain value.
void ReadGrassParticleSpawner(GameObject& object, PrefabFields& f) {
    auto& spawner = object.AddComponent<GrassParticleSpawner>();
    f.ReadRecords("particles", spawner.particles, [](PrefabFields& item, ParticleInstance& instance) {
        item.ReadComponent("ps", instance.ps);
        item.Read("emitAmount", instance.emitAmount);
    });
}


}  // namespace

void SnowPrefabTypes::Register() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("GrassDestroyer", [](GameObject& o, PrefabFields& f) {
        auto& destroyer = o.AddComponent<GrassDestroyer>();
        f.Read("on", destroyer.on);
        f.Read("sqrRadius", destroyer.sqrRadius);
    });
    PrefabReader::RegisterComponent("GrassParticleSpawner", ReadGrassParticleSpawner);
}
