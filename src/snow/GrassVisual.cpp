/*
 * Pushes one authored look into the live scene: field settings, burst effects and the cut sound.
 * The three targets are looked up on each call and handled independently, so a missing one does
 * not hold back the others. The look itself stays unchanged, since its holders share it; the
 * spawner therefore gets its own copies of the burst templates.
 */
#include "snow/GrassVisual.h"

#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"
#include "snow/GrassParticleSpawner.h"

namespace {

GrassController* SnowField() { return engine::Scenes().FindFirstObjectOfType<GrassController>(); }

// The spawner's effect goes with its object, unless that object is the spawner's own.
void DestroyEffect(engine::ParticleSystem& effect, const GrassParticleSpawner& spawner) {
    engine::GameObject& object = effect.gameObject();
    if (&object == &spawner.gameObject()) {
        object.scene()->Destroy(effect);
    } else {
        object.scene()->Destroy(object);
    }
}

}  // namespace

void GrassVisual::Apply() const {
    if (GrassController* field = SnowField()) {
        ApplyToField(*field);
    } else {
        engine::Log::Warning("snow look \"" + name +
                             "\": no GrassController in the loaded scenes; the tufts keep their look");
    }
    if (auto* spawner = engine::Scenes().FindFirstObjectOfType<GrassParticleSpawner>()) {
        ApplyToParticleSpawner(*spawner);
    } else {
        engine::Log::Warning("snow look \"" + name +
                             "\": no GrassParticleSpawner in the loaded scenes; the snow bursts keep their look");
    }
    ApplyHitEffect();
}

void GrassVisual::ApplyAndRespawn() const {
    // The settings go in first, so the new layout is made with this look's values.
    Apply();
    if (GrassController* field = SnowField()) {
        field->SpawnGrassOnAreas();
    }
}

void GrassVisual::ApplyToField(GrassController& field) const {
    field.mesh = mesh;
    field.material = material;
    field.scale = scale;
    field.distance = distance;
    field.randomPositionOffset = randomPositionOffset;
    field.randomScale = randomScale;
    field.randomRotation = randomRotation;
    field.rotation = rotation;
    // Raised after the last field is set, so a listener that reads the field sees the whole new
    // look.
    field.OnLookApplied.Invoke(distance);
}

void GrassVisual::ApplyToParticleSpawner(GrassParticleSpawner& spawner) const {
    // The old effects are destroyed while the list still names them; the list itself is replaced
    // at the end.
    for (const ParticleInstance& current : spawner.particles) {
        if (current.ps && current.ps->IsAlive()) {
            DestroyEffect(*current.ps, spawner);
        }
    }
    engine::GameObject& holder = spawner.gameObject();
    std::vector<ParticleInstance> copies;
    copies.reserve(particles.size());
    for (const ParticleInstance& entry : particles) {
        // An entry without a system is kept as a null one, which the spawner skips.
        ParticleInstance copy{nullptr, entry.emitAmount};
        if (entry.ps) {
            const engine::GameObject& effect = entry.ps->gameObject();
            engine::GameObject& object = holder.scene()->Instantiate(effect, effect.transform().position(),
                                                                     effect.transform().rotation(), &holder);
            copy.ps = object.GetComponent<engine::ParticleSystem>();
            // Halts the fresh copy and drops its particles, so nothing shows before a tuft is
            // cleared.
            copy.ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
        copies.push_back(copy);
    }
    spawner.particles = std::move(copies);
}

void GrassVisual::ApplyHitEffect() const {
    if (!hitEffect) {
        return;  // the catalogue's sound stays
    }
    if (Audio* audio = Audio::Instance()) {
        // GrassCutHaptic plays this same member, so the next cleared tuft uses the new sound.
        audio->grassCut = hitEffect;
    }
}
