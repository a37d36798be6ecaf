/*
 * Turns the snow count of one arena into level progress and a completion signal. SetupInitialData
 * stores the starting count and prepares obstacles, looks and spawners. After that LateUpdate
 * compares the current count with the stored one and hands changes to OnProgressed, which
 * publishes the cleared fraction and calls OnComplete once nothing holds the stage open.
 * Completion passes to the owning level. Scene parts are reached through the level controller
 * above the stage, and missing ones are skipped.
 */
#include "levels/Stage.h"

#include <string>

#include "levels/Level.h"
#include "levels/LevelContext.h"
#include "levels/LevelController.h"
#include "levels/StageTests.h"
#include "pickups/CoinSpawner.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/ads/AdService.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "vehicle/Car.h"
#include "vehicle/Player.h"

namespace {

engine::GameObject* ChildNamed(engine::GameObject& root, const char* name) {
    engine::Transform* found = root.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void Stage::Awake() {
    if (!spawnPoint) {
        spawnPoint = ChildNamed(gameObject(), DEFAULT_SPAWN_POINT);
    }
    if (!ground) {
        ground = ChildNamed(gameObject(), DEFAULT_GROUND);
    }
}

void Stage::RemapReferences(const engine::ObjectMap& map) {
    spawnPoint = map.Remap(spawnPoint);
    ground = map.Remap(ground);
    podium = map.Remap(podium);
}

// A stage without grass counts as having no snow left, so IsComplete can hold for it, while
// LateUpdate reports no progress there.
int Stage::RemainingSnow() const { return grass ? grass->GetRemainingObjects() : 0; }

// Levels count from 0 inside and from 1 in the ad reports: level 0 is sent as 1. A stage with no
// owner also reports 1.
int Stage::LevelNumber() const {
    return owner && owner->owner ? owner->owner->level + 1 : 1;
}

// A snowman on the field holds the stage open.
bool Stage::IsSnowmanSpawned() const {
    const SnowmanSpawner* snowmen = Context().snowmen;
    return snowmen && snowmen->IsSnowmanSpawned();
}

// No player or no car counts as not destroyed, so a missing car does not hold up completion.
bool Stage::IsCarDestroyed() const {
    const Player* player = Context().player;
    return player && player->currentCar && player->currentCar->dead;
}

void Stage::SetupInitialData(bool) {
    // Without this the first LateUpdate would take the full field for a change and report
    // progress.
    lastGrassLeft = RemainingSnow();
    if (StageTests* tests = gameObject().GetComponentInParent<StageTests>()) {
        tests->RemoveObstacles(owner && owner->IsSpecial());
    }
    ApplyVisuals();
    engine::Ads().ReportStageStarted(std::to_string(ID), LevelNumber());
    if (SnowmanSpawner* snowmen = Context().snowmen) {
        snowmen->spawnedThisStage = false;
        snowmen->UpdateProbabilities(difficulty);
    }
    if (CoinSpawner* coins = Context().coins) {
        coins->UpdateProbabilities(difficulty);
    }
}

void Stage::ApplyVisuals() {
    VisualsController* visuals = Context().visuals;
    if (!visuals) {
        return;
    }
    visuals->ApplyGroundTint(ground);
    visuals->ApplyMaterialSwapBasedOnLevel(gameObject());
    visuals->ApplyWeightedMaterialSwap(gameObject());
}

void Stage::LateUpdate() {
    // Snow cleared to the end while the car lay wrecked completes the stage once a car is back (a continue);
    // otherwise nothing would ever look again, since no count changes on an empty stage.
    const bool carBack = clearedWhileWrecked_ && !IsCarDestroyed();
    if (grass && (RemainingSnow() != lastGrassLeft || carBack)) {
        OnProgressed();
    }
}

void Stage::OnProgressed() {
    const int remaining = RemainingSnow();
    lastGrassLeft = remaining;
    // With 50 of 200 pieces left the listeners get 1 - 50/200 = 0.75. A total of 0 sends nothing,
    // which avoids dividing by zero.
    if (LevelController* levels = owner ? owner->owner : nullptr; levels && grass && grass->GetTotalObjects() > 0) {
        levels->OnStageProgressChanged.Invoke(1.0f - static_cast<float>(remaining) /
                                                         static_cast<float>(grass->GetTotalObjects()));
    }
    // Worked out afresh on each call, so the retry from LateUpdate clears it once the car is back
    // and does not repeat every frame.
    clearedWhileWrecked_ = remaining <= 0 && IsCarDestroyed();
    if (remaining <= 0 && !IsCarDestroyed() && !IsSnowmanSpawned()) {
        OnComplete();
    }
}

void Stage::OnComplete() {
    // Reported before the owner reacts, so the level number sent is the one the stage was played
    // in.
    engine::Ads().ReportStageCompleted(std::to_string(ID), LevelNumber());
    if (owner) {
        owner->OnStageComplete();
    }
    if (SnowmanSpawner* snowmen = Context().snowmen) {
        snowmen->spawnedThisStage = false;
    }
}

engine::Transform* Stage::GetPlayerSpawnPoint() {
    if (!spawnPoint) {
        engine::Log::Warning("Level \"" + gameObject().name() + "\" has no spawn point. PLEASE ADD!");
        return nullptr;
    }
    return &spawnPoint->transform();
}

bool Stage::IsComplete() const { return RemainingSnow() <= 0 && !IsSnowmanSpawned(); }

void Stage::ClearSpawners() {
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        const int layer = collider->gameObject().layer();
        if (layer == engine::Layers::kGrass || layer == engine::Layers::kNoGrass) {
            collider->SetEnabled(false);
        }
    }
}

// Through the level controller above the stage: a stage set up by hand may have no level of its own.
const LevelContext& Stage::Context() const {
    const auto* controller = gameObject().GetComponentInParent<LevelController>();
    return controller ? controller->context : LevelContext::Empty();
}
