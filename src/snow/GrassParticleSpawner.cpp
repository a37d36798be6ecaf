/*
 * Turns the snow field's removal events into particle bursts at the removed tuft. Start finds the
 * field and subscribes, and OnDestroy needs the field and token kept there to leave again. In
 * between, each event walks the effect list.
 */
#include "snow/GrassParticleSpawner.h"

#include "platform/log/Log.h"
#include "platform/render/EmitParams.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "snow/GrassController.h"

void GrassParticleSpawner::Start() {
    field_ = engine::Scenes().FindFirstObjectOfType<GrassController>();
    if (!field_) {
        engine::Log::Warning("GrassParticleSpawner on \"" + gameObject().name() +
                             "\": no GrassController in the loaded scenes; cleared snow will not burst");
        return;
    }
    // The handler captures a bare `this`, so the subscription must end before this component is
    // freed; OnDestroy does that.
    token_ = field_->OnGrassDestroyed.Subscribe([this](glm::vec3 position) { Handle_OnGrassDestroyed(position); });
}

void GrassParticleSpawner::OnDestroy() {
    if (field_) {
        field_->OnGrassDestroyed.Unsubscribe(token_);
        field_ = nullptr;
    }
}

void GrassParticleSpawner::Handle_OnGrassDestroyed(const glm::vec3& position) {
    for (const ParticleInstance& instance : particles) {
        engine::ParticleSystem* ps = instance.ps;
        // An entry may hold no system or one that has gone; it is skipped and the remaining
        // effects still burst.
        if (!ps || !ps->IsAlive()) {
            continue;
        }
        engine::EmitParams params;
        // Emit positions are in the system's simulation space.
        params.position = ps->simulationSpace == engine::ParticleSimulationSpace::World
                              ? position
                              : ps->transform().InverseTransformPoint(position);
        params.applyShapeToPosition = true;
        ps->Emit(params, instance.emitAmount);
        if (instance.emitAmount != 0) {
            ps->Emit(params, instance.emitAmount);
        } else {
            PlayCopy(*ps, position);
        }
    }
}

void GrassParticleSpawner::PlayCopy(const engine::ParticleSystem& effect, const glm::vec3& position) {
    engine::GameObject& copy =
        gameObject().scene()->Instantiate(effect.gameObject(), position, effect.transform().rotation(), &gameObject());
    // The stop action is set before playing, so a finished copy removes itself instead of piling
    // up under the spawner.
    if (auto* system = copy.GetComponent<engine::ParticleSystem>()) {
        system->stopAction = engine::ParticleStopAction::Destroy;
        system->Play();
    }
}

// The effects are plain pointers to components elsewhere, so each one has to be passed through the
// map.
void GrassParticleSpawner::RemapReferences(const engine::ObjectMap& map) {
    for (ParticleInstance& instance : particles) {
        instance.ps = map.Remap(instance.ps);
    }
}
