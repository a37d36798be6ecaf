/*
 * Puts the first arena of the content folder into the scene, then places the car, grows the grass
 * and applies the look. It takes the player and the snow controllers from StaticHelper, which has
 * to be filled before Start runs; a null entry just skips its step.
 */
#include "levels/ArenaLoader.h"

#include "core/StaticHelper.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "vehicle/Player.h"

void ArenaLoader::Start() {
    const auto& arenas = engine::Resources::LoadAll(FOLDER);
    if (arenas.empty()) {
        engine::Log::Error(std::string("no arena in the content folder \"") + FOLDER + "\"; nothing to drive on");
        // With arena still unset, none of the later steps may run, as they all build on it.
        return;
    }
    arena = &gameObject().scene()->Instantiate(*arenas.front());
    // Physics has to take in the new arena's transforms before the car and grass are placed on it.
    engine::Physics().SyncTransforms();
    engine::Transform* spawn = arena->transform().Find(SPAWN_POINT);
    if (!spawn) {
        engine::Log::Warning("arena " + arena->name() + " has no " + SPAWN_POINT + "; the car is not spawned");
    } else if (StaticHelper::player) {
        StaticHelper::player->SpawnAt(*spawn);
    }
    VisualsController* visuals = StaticHelper::visualsController;
    if (visuals && !visuals->specialLevel) {
        visuals->LoadDefaultGrass();
    }
    if (StaticHelper::grassController) {
        StaticHelper::grassController->SpawnGrassOnAreas();
    }
    if (visuals) {
        SetUpLook(*visuals);
    }
}

void ArenaLoader::SetUpLook(VisualsController& visuals) {
    engine::Transform* ground = arena->transform().Find(GROUND);
    if (!ground) {
        engine::Log::Warning("arena " + arena->name() + " has no " + GROUND + "; its ground is not tinted");
    }
    // A missing ground is passed on as null, and both material swaps still run.
    visuals.ApplyGroundTint(ground ? &ground->gameObject() : nullptr);
    visuals.ApplyMaterialSwapBasedOnLevel(*arena);
    visuals.ApplyWeightedMaterialSwap(*arena);
}
