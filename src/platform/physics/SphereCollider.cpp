/*
 * Turns the radius and the object's scale into the sphere that physics collides with.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) { ChangeShape(radius_, radius); }

ColliderShape SphereCollider::ScaledShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    shape.radius = std::abs(radius_) * glm::max(s.x, glm::max(s.y, s.z));
    return shape;
}

}  // namespace engine
