#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// One point where two colliders touch, seen from one of them.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f; // negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;

    // The same point seen from the other collider.
    ContactPoint Reversed() const { return {point, -normal, separation, otherCollider, thisCollider}; }
};

}  // namespace engine
