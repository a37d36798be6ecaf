#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/render/Bounds.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// A collider's solid where its transform puts it now, for asking where a point lies against it.
class Solid {
public:
    explicit Solid(const engine::Collider& collider);
    // The solids of the colliders under `root` that are not snow markers; with `obstaclesOnly`, only those
    // tagged "Obstacle".
    static std::vector<Solid> Of(const engine::GameObject& root, bool obstaclesOnly);

    bool Contains(const glm::vec3& point) const;
    // Distance from the point to the solid measured across the ground (ignoring height); 0 inside.
    float GroundDistance(const glm::vec3& point) const;

private:
    glm::vec3 ToLocal(const glm::vec3& point) const;

    engine::ColliderShape shape_;
    glm::vec3 centre_;
    glm::quat toLocal_;  // the inverse of the collider's rotation
    engine::Bounds bounds_;  // stands in for shapes of points
};
