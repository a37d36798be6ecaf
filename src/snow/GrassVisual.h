#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "snow/ParticleInstance.h"
#include "snow/SoundEffect.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

class GrassController;
class GrassParticleSpawner;

// A snow look: the tufts' mesh, size, spacing and scatter, the bursts of cleared snow, the snow-cut sound
// and the ground tints it offers in challenge levels. Authored data, shared by whoever holds it.
class GrassVisual {
public:
    std::string name;  // for logs and the driver's state
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    glm::vec3 scale{1.0f};
    float distance = 0.1f;
    float randomPositionOffset = 0.0f;
    float randomScale = 0.0f;
    bool randomRotation = true;
    float rotation = 0.0f;
    // Each `ps` points into one of `effects`.
    std::vector<ParticleInstance> particles;
    std::vector<std::shared_ptr<const engine::GameObject>> effects;  // the burst templates, outside any scene
    std::vector<glm::vec4> groundColors;
    SoundEffectPtr hitEffect;

    // Puts the look into the scene's snow field, particle spawner and sound catalogue. The field is not
    // laid out again; the next stage load does that.
    void Apply() const;
    // Apply, then lay the snow field out again at once.
    void ApplyAndRespawn() const;

private:
    void ApplyToField(GrassController& field) const;
    void ApplyToParticleSpawner(GrassParticleSpawner& spawner) const;
    // The theme's hitEffect becomes the snow-cut sound.
    void ApplyHitEffect() const;
};
