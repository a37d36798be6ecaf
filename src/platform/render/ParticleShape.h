#pragma once
#include <glm/glm.hpp>

namespace engine {

enum class ParticleShapeType {
    Sphere,  // anywhere inside the sphere, flying outwards
    Cone,    // from a disc of `radius`, flying along +Z, spread up to `angle` degrees at the rim
    Box,     // anywhere inside a box of size `scale`, flying along +Z
};

// Where particles are born and which way they start to fly, in the emitter's local space.
struct ParticleShape {
    struct Sample {
        glm::vec3 position{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };

    bool enabled = true;  // off: everything starts at the centre flying along +Z
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;          // degrees, cones only
    glm::vec3 position{0.0f};     // offset of the shape
    glm::vec3 rotation{0.0f};     // Euler degrees
    glm::vec3 scale{1.0f};

    // Draws from engine::Random.
    Sample Draw() const;
};

}  // namespace engine
