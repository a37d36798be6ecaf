#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Particle.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// Reaches into the live particles of the particle system on its object.
class ParticleHelper : public engine::Behaviour<ParticleHelper> {
public:
    // Every live particle outside the emitter's box (the shape's position and scale, in the system's
    // simulation space) dies at once.
    void KillOutsideParticles();
    // Shifts every live particle by `amount`, in the system's simulation space.
    void MoveParticles(const glm::vec3& amount);

private:
    // Reads the live particles into the buffer; the system they came from, or none.
    engine::ParticleSystem* ReadParticles();

    std::vector<engine::Particle> buffer_;
    int count_ = 0;
};
