/*
 * Turns cleared tufts into bonus snowmen. A tuft must pass the eligibility checks and then a roll;
 * a success starts the charge effect and the sound and schedules the creation, which places the
 * snowman, links it to this spawner and lets it grow. The isSpawning flag covers the wait, and a
 * weak handle follows the snowman afterwards. The spawnedThisStage flag blocks further rolls, and
 * this class never clears it, so a new stage needs it reset from outside.
 */
#include "pickups/SnowmanSpawner.h"

#include <string>

#include "persistence/VessaConfigAccess.h"
#include "pickups/ChanceByDifficulty.h"
#include "pickups/ClearedSnowSubscription.h"
#include "pickups/PickupChances.h"
#include "pickups/PickupContext.h"
#include "pickups/Snowman.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"
#include "vehicle/Car.h"

void SnowmanSpawner::Awake() { config_probabilities = VessaConfigAccess::GetSnowmanConfig(); }

void SnowmanSpawner::Start() { ClearedSnowSubscription::Join(*this, *self_); }

void SnowmanSpawner::UpdateProbabilities(int diff) {
    // Only the chance per tuft changes; the sum of failed rolls carries over into the new stage.
    probability = ChanceByDifficulty::At(config_probabilities, ChanceByDifficulty::Index(config_probabilities, diff),
                                         DEFAULT_PROBABILITY);
}

Snowman* SnowmanSpawner::currentSnowman() const {
    auto handle = currentSnowman_.lock();
    return handle ? *handle : nullptr;
}

bool SnowmanSpawner::IsSnowmanSpawned() const {
    // During the delay after the charge starts there is no snowman to find yet, so the flag
    // answers for it.
    if (isSpawning) {
        return true;
    }
    const Snowman* snowman = currentSnowman();
    // A burst snowman exists for another two seconds while its effects play, but no longer counts.
    return snowman && snowman->alive && snowman->gameObject().IsAlive();
}

bool SnowmanSpawner::MaySpawn() const {
    if (IsSnowmanSpawned() || spawnedThisStage || disabledThroughDebug) {
        return false;
    }
    if (context.LevelIndex() < FIRST_LEVEL || context.IsSpecialLevel()) {
        return false;
    }
    const GrassController* field = context.snowField;
    // The limit itself is refused: with 10 tufts left nothing spawns, with 11 it may.
    if (!field || field->GetRemainingObjects() <= MIN_REMAINING_SNOW) {
        return false;
    }
    const Car* car = context.CurrentCar();
    return car && car->IsMoving();
}

bool SnowmanSpawner::Roll() const {
    const float m = PickupChances::snowmanMultiplier;
    // The sum does not raise the random chance, which stays flat; it only forces a success once it
    // reaches 1. The multiplier scales both sides: at a probability of 0.001 and a multiplier of
    // 2, each roll has a chance of 0.002 and success is forced after about 500 failures instead of
    // 1000.
    return accumulatedProbability * m >= 1.0f || engine::Random::Value() <= probability * m;
}

void SnowmanSpawner::Handle_OnGrassDestroyed(const glm::vec3& position) {
    // Tufts cleared while no snowman may spawn add nothing to the sum.
    if (!MaySpawn()) {
        return;
    }
    if (Roll()) {
        Spawn(position);
        accumulatedProbability = 0.0f;
    } else {
        accumulatedProbability += probability;
    }
}

void SnowmanSpawner::SpawnNearCar() {
    const Car* car = context.CurrentCar();
    if (!car) {
        engine::Log::Warning("SpawnNearCar: there is no car to spawn a snowman near");
        return;
    }
    // Goes straight to Spawn, past the eligibility checks and the roll, and leaves the accumulated
    // sum as it is. The offset is along the world axes, whichever way the car faces.
    Spawn(car->transform().position() + NEAR_CAR_OFFSET);
}

void SnowmanSpawner::Spawn(const glm::vec3& position) {
    // Both flags are set before the delay, so tufts cleared in the meantime cannot start a second
    // snowman. The stage's turn is used up even if the creation then finds no template.
    spawnedThisStage = true;
    isSpawning = true;
    StartCharge(position);
    if (Audio* audio = Audio::Instance()) {
        audio->snowmanSpawn->Play();
    }
    // The position is captured by value, because the caller's reference may be gone when the call
    // runs.
    engine::Delayed().Schedule(SPAWN_DELAY, [this, position] { CreateSnowman(position); }, true, this);
}

// The charge swells where the snowman will stand.
void SnowmanSpawner::StartCharge(const glm::vec3& position) {
    if (!spawnParticlesCharge) {
        return;
    }
    engine::GameObject& charge = gameObject().scene()->Instantiate(
        *spawnParticlesCharge, position, spawnParticlesCharge->transform().rotation(), &gameObject());
    engine::Transform& scaled = charge.transform();
    // Growing takes exactly the spawn delay, so the charge reaches 3.5 times its template's scale
    // about when the snowman appears, and is then destroyed.
    engine::Tweens()
        .To([&scaled] { return scaled.localScale(); }, [&scaled](const glm::vec3& s) { scaled.SetLocalScale(s); },
            spawnParticlesCharge->transform().localScale() * CHARGE_GROWTH, SPAWN_DELAY)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&charge)
        .OnComplete([&charge] {
            if (charge.IsAlive() && charge.scene()) {
                charge.scene()->Destroy(charge);
            }
        });
}

void SnowmanSpawner::CreateSnowman(const glm::vec3& position) {
    // Cleared before the early returns; otherwise a missing template would leave the spawner
    // reporting a snowman forever.
    isSpawning = false;
    if (!snowmanTemplate) {
        engine::Log::Warning("SnowmanSpawner on \"" + gameObject().name() + "\" has no snowman template; none is shown");
        return;
    }
    // The stage is looked up now, not when the charge began, so the snowman joins the stage in
    // play at this moment. Without one it hangs under the spawner.
    engine::GameObject* stage = context.CurrentStage();
    engine::GameObject* parent = stage ? stage : &gameObject();
    // The random turn of up to 45 degrees either way multiplies from the left, so it is applied
    // after the template's own rotation and keeps that pose.
    const glm::quat rotation = engine::Euler::ToQuat({0.0f, engine::Random::Range(-SPAWN_YAW, SPAWN_YAW), 0.0f}) *
                               snowmanTemplate->transform().rotation();
    engine::GameObject& object = gameObject().scene()->Instantiate(*snowmanTemplate, position, rotation, parent);
    // A scaled stage must not scale its snowman.
    engine::Transform& placed = object.transform();
    // Dividing by the world scale brings the root to a world scale of 1, whatever the template's
    // own scale: 3 under a stage scaled by 2 has a world scale of 6, and 3 / 6 = 0.5, which the
    // stage doubles to 1. No axis may have a scale of zero.
    placed.SetLocalScale(placed.localScale() / placed.lossyScale());
    Snowman* snowman = object.GetComponent<Snowman>();
    if (!snowman) {
        engine::Log::Warning("snowman template \"" + snowmanTemplate->name() + "\" has no Snowman component; it is removed");
        gameObject().scene()->Destroy(object);
        return;
    }
    // Without this link the snowman finds neither the snow field that can burst it nor the coins
    // to shower.
    snowman->spawner = this;
    currentSnowman_ = snowman->Handle();
    snowman->AnimateSpawn();
    if (spawnParticlesExplosion) {
        gameObject().scene()->Instantiate(*spawnParticlesExplosion, position,
                                          spawnParticlesExplosion->transform().rotation(), &gameObject());
    }
}

nlohmann::json SnowmanSpawner::StateJson() const {
    nlohmann::json snowmen = nlohmann::json::array();
    // A burst snowman is still listed until its object is destroyed, with alive false, while
    // snowmanSpawned already reads false.
    if (const Snowman* snowman = currentSnowman(); snowman && snowman->gameObject().IsAlive()) {
        snowmen.push_back(snowman->StateJson());
    }
    return {{"probability", probability},         {"accumulatedProbability", accumulatedProbability},
            {"spawnedThisStage", spawnedThisStage}, {"isSpawning", isSpawning},
            {"disabledThroughDebug", disabledThroughDebug}, {"snowmanSpawned", IsSnowmanSpawned()},
            {"snowmen", snowmen}};
}
