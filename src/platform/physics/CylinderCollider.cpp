/*
 * Derives a scaled Y-axis cylinder from radius and height, rebuilding the collider when either
 * changes.
 */
#include "platform/physics/CylinderCollider.h"

#include <cmath>

namespace engine {

void CylinderCollider::SetRadius(float radius) { ChangeShape(radius_, radius); }

void CylinderCollider::SetHeight(float height) { ChangeShape(height_, height); }

ColliderShape CylinderCollider::ScaledShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Cylinder;
    shape.axis = 1;
    // Radius 0.5 and height 2 at scale (1, 3, 2) give radius 1 and halfHeight 3.
    shape.radius = std::abs(radius_) * glm::max(s.x, s.z);
    shape.halfHeight = std::abs(height_) * s.y * 0.5f;
    return shape;
}

}  // namespace engine
