/*
 * Edits the live particles of the system on its own object in a cycle of read, change and write
 * back. ReadParticles fills buffer_ and count_, KillOutsideParticles or MoveParticles changes
 * those entries, and SetParticles returns them to the system. Without a particle system both do
 * nothing.
 */
#include "util/ParticleHelper.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

// The buffer grows with the system's maximum: one sized only at first use would drop the particles of a
// system whose maximum was raised since (the drift smoke's changes every frame).
engine::ParticleSystem* ParticleHelper::ReadParticles() {
    auto* system = gameObject().GetComponent<engine::ParticleSystem>();
    if (!system) {
        return nullptr;
    }
    // The lower bound matters because a negative maximum would turn into a huge size in the casts
    // below.
    const int most = std::clamp(system->maxParticles, 0, engine::ParticleSystem::kMostParticles);
    if (buffer_.size() < static_cast<std::size_t>(most)) {
        buffer_.resize(static_cast<std::size_t>(most));
    }
    // The buffer never shrinks, so entries from count_ on may be leftovers of an earlier read and
    // must not be touched.
    count_ = system->GetParticles(buffer_.data(), static_cast<int>(buffer_.size()));
    return system;
}

void ParticleHelper::KillOutsideParticles() {
    engine::ParticleSystem* system = ReadParticles();
    if (!system) {
        return;
    }
    glm::vec3 centre = system->shape.position;
    // Particle positions are then in world space, so the box centre has to be moved there too.
    if (system->simulationSpace == engine::ParticleSimulationSpace::World) {
        centre += transform().position();
    }
    const glm::vec3 half = system->shape.scale * 0.5f;
    std::for_each_n(buffer_.begin(), count_, [&](engine::Particle& p) {
        // Being outside on one axis is enough. With a centre of 10 and a scale of 4 on x, a
        // particle at 12 stays and one at 12.5 goes.
        if (glm::any(glm::greaterThan(glm::abs(p.position - centre), half))) {
            p.remainingLifetime = -1.0f;
        }
    });
    system->SetParticles(buffer_.data(), count_);
}

void ParticleHelper::MoveParticles(const glm::vec3& amount) {
    engine::ParticleSystem* system = ReadParticles();
    if (!system) {
        return;
    }
    std::for_each_n(buffer_.begin(), count_, [&](engine::Particle& p) { p.position += amount; });
    system->SetParticles(buffer_.data(), count_);
}
