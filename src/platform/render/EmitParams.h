#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace engine {

// Overrides for ParticleSystem::Emit; whatever is left unset comes from the system's own settings.
struct EmitParams {
    // Where to emit, in the system's simulation space; unset: the emitter shape around the system.
    std::optional<glm::vec3> position;
    // With a position: place each particle by the emitter shape around that position.
    bool applyShapeToPosition = false;
    std::optional<glm::vec3> velocity;
    std::optional<float> startLifetime;
    std::optional<float> startSize;
    std::optional<glm::vec4> startColor;
};

}  // namespace engine
