#pragma once
#include <glm/glm.hpp>

namespace engine {

// One live particle, in the system's simulation space (world, or the system object's local space).
// A particle whose remaining lifetime is 0 or less dies at the next simulation step.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};

    // 0 when born, 1 when about to die.
    float age01() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

}  // namespace engine
