#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Bounds.h"

namespace engine {

// The solid of one collider in its own frame (its centre at the origin, the axes of its object),
// with the object's scale already applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, ConvexMesh };

    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.0f};    // Box
    float radius = 0.0f;            // Sphere, Capsule, Cylinder
    float halfHeight = 0.0f;        // Capsule: half the distance between the cap centres; Cylinder: half its height
    int axis = 1;                   // Capsule, Cylinder: 0 = X, 1 = Y, 2 = Z
    std::vector<glm::vec3> points;  // ConvexMesh

    // The world box around the shape with its frame at `centre`, turned by `rotation`.
    Bounds WorldBounds(const glm::vec3& centre, const glm::quat& rotation) const;
};

}  // namespace engine
