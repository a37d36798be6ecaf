/*
 * Turns the JSON records of car templates into components. Register ties each component name to a
 * reader; when the prefab reader meets that name, the reader gets the object and its record, adds
 * the component and fills its fields. The strings are the keys of the content, so they have to be
 * spelled as there, odd spellings included. Problems go to PrefabFields::Error and reading
 * continues.
 */
#include "vehicle/VehiclePrefabTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/PrefabReader.h"
#include "snow/SoundEffect.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Springy.h"
#include "vehicle/UpgradeCarEffect.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

void ReadCar(GameObject& object, PrefabFields& f) {
    auto& car = object.AddComponent<Car>();
    // Pairs each content key with a pointer to the float member it fills, so one loop reads them
    // all and a new float setting needs just one more row. For "MAX_SPEED" the loop reads into
    // car.MAX_SPEED.
    const std::pair<const char*, float Car::*> tuning[] = {
        {"acceleration", &Car::acceleration},
        {"turnAcceleration", &Car::turnAcceleration},
        {"distToGround", &Car::distToGround},
        {"MAX_TURN_SPEED", &Car::MAX_TURN_SPEED},
        {"MAX_SPEED", &Car::MAX_SPEED},
        {"MaxSpeedMultiplierWhenTurning", &Car::MaxSpeedMultiplierWhenTurning},
        {"MSMultiplierAfter", &Car::MSMultiplierAfter},
        {"AccelerationBoostOnTurn", &Car::AccelerationBoostOnTurn},
        {"SinOffsetWhenTurning", &Car::SinOffsetWhenTurning},
        {"MaxResetTimeAfterTurning", &Car::MaxResetTimeAfterTurning},
        {"MinResetTime", &Car::MinResetTime},
        {"ResetStrength", &Car::ResetStrength},
        {"SlowDownAfterTurn", &Car::SlowDownAfterTurn},
        {"ReAccelerationAfterTurn", &Car::ReAccelerationAfterTurn},
        {"ReAccelerationAfterTurnIfDriftingMIN", &Car::ReAccelerationAfterTurnIfDriftingMIN},
        {"ReAccelerationAfterTurnIfDriftingMAX", &Car::ReAccelerationAfterTurnIfDriftingMAX},
        {"AccelerationDropOnEngineStart", &Car::AccelerationDropOnEngineStart},
        {"AccelProgressionTime", &Car::AccelProgressionTime},
    };
    for (const auto& [name, field] : tuning) {
        f.Read(name, car.*field);
    }
    f.Read("ProgressAccel", car.ProgressAccel);
    // Player refuses a template whose car reports no centre of mass.
    f.ReadObject("centerOfMass", car.centerOfMass);
}

// A sound of the content by name, e.g. "EngineSound": "engine_loop".
engine::AudioClipPtr ReadClip(PrefabFields& f, const char* name) {
    std::string clipName;
    f.Read(name, clipName);
    // A name left empty means the car has no such sound, which is no error; a name that cannot be
    // loaded is reported and gives null as well.
    if (clipName.empty()) {
        return nullptr;
    }
    std::string problem;
    engine::AudioClipPtr clip = SoundEffect::LoadClip(clipName, problem);
    if (!clip) {
        f.Error(name, problem);
    }
    return clip;
}

// A sound effect record in place, named after its object and field ("Bean.crashSound").
SoundEffectPtr ReadSoundEffect(GameObject& object, PrefabFields& f, const char* name) {
    // Searched in the raw record because SoundEffect::Read takes the nested JSON itself. A missing
    // key is allowed and gives null.
    const auto record = f.entry().find(name);
    if (record == f.entry().end()) {
        return nullptr;
    }
    std::vector<std::string> problems;
    std::vector<std::string> lost;
    SoundEffectPtr effect = SoundEffect::Read(*record, object.name() + "." + name, problems, &lost);
    for (const std::string& problem : problems) {
        f.Error(name, problem);
    }
    // Lost clips are only reported and the effect is kept, while a single problem discards it. The
    // name is read before that choice, so Read has to return an effect even when it lists
    // problems.
    SoundEffect::ReportLostClips(effect->name, lost);
    return problems.empty() ? effect : nullptr;
}

void ReadCarAudio(GameObject& object, PrefabFields& f) {
    auto& audio = object.AddComponent<CarAudio>();
    audio.EngineSound = ReadClip(f, "EngineSound");
    audio.TireSound = ReadClip(f, "TireSound");
    audio.EngineRedlineSound = ReadClip(f, "EngineRedlineSound");
    // When this stays null, Player falls back to the catalogue's default crash sound.
    audio.crashSound = ReadSoundEffect(object, f, "crashSound");
    audio.blowoffSound = ReadSoundEffect(object, f, "blowoffSound");
    f.Read("TimeToRedline", audio.TimeToRedline);
    f.Read("EngineVolumeMultiplier", audio.EngineVolumeMultiplier);
    // Tested after the read, so it covers whatever value the component ends up with: 0 is
    // reported, 0.1 passes. The value itself is not changed.
    if (audio.TimeToRedline <= 0.0f) {
        f.Error("TimeToRedline", "expected a time above 0");
    }
}

void ReadSpringy(GameObject& object, PrefabFields& f) {
    // SpringRB, LocalDistance and LocalVelocity are not read from content; they keep what the
    // component starts with.
    auto& spring = object.AddComponent<Springy>();
    f.ReadObject("springTarget", spring.springTarget);
    f.ReadObject("springObj", spring.springObj);
    f.ReadObject("GeoParent", spring.GeoParent);
    f.Read("drag", spring.drag);
    f.Read("springForce", spring.springForce);
    f.Read("lookAtParentTransform", spring.lookAtParentTransform);
    f.Read("locked", spring.locked);
}

void ReadCarVisuals(GameObject& object, PrefabFields& f) {
    auto& visuals = object.AddComponent<CarVisuals>();
    f.ReadComponent("CarPhysics", visuals.CarPhysics);
    f.ReadObject("CarBase", visuals.CarBase);
    f.ReadObject("CarInputPreview", visuals.CarInputPreview);
    f.ReadObjects("FrontWheels", visuals.FrontWheels);
    f.ReadObjects("BackWheels", visuals.BackWheels);
    f.ReadObjects("continueCarHidenCarParts", visuals.continueCarHidenCarParts);
    f.ReadObject("continueHelperWheelFL", visuals.continueHelperWheelFL);
    f.ReadObject("continueHelperWheelFR", visuals.continueHelperWheelFR);
    f.ReadObjects("DisableOnBreak", visuals.DisableOnBreak);
    f.ReadObjects("DisableInAir", visuals.DisableInAir);
    f.ReadComponents("AllTrails", visuals.AllTrails);
    // Order matters: Player hangs the crash smoke on the first part.
    f.ReadObjects("BreakableParts", visuals.BreakableParts);
    f.ReadComponents("SmokeMachines", visuals.SmokeMachines);
    f.ReadComponent("CarSize", visuals.CarSize);
    f.Read("trailsEnabled", visuals.trailsEnabled);
    f.Read("TimeToFullCounterTurn", visuals.TimeToFullCounterTurn);
    f.Read("WheelTurnStrength", visuals.WheelTurnStrength);
    f.Read("WheelRotationSpeed", visuals.WheelRotationSpeed);
    f.Read("CarBaseRotationStrength", visuals.CarBaseRotationStrength);
}

}  // namespace

void VehiclePrefabTypes::Register() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("Car", ReadCar);
    PrefabReader::RegisterComponent("CarAudio", ReadCarAudio);
    PrefabReader::RegisterComponent("CarVisuals", ReadCarVisuals);
    PrefabReader::RegisterComponent("Springy", ReadSpringy);
    PrefabReader::RegisterComponent("UpgradeCarEffect", [](GameObject& o, PrefabFields& f) {
        // The value sets only the first wait, since Update then resets it to one second: 3 gives a
        // replay after three seconds, then about one each second.
        f.Read("repeat_after_time", o.AddComponent<UpgradeCarEffect>().repeat_after_time);
    });
}
