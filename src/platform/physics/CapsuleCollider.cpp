/*
 * Validates and stores a capsule's dimensions and derives its scaled solid, rebuilding the
 * collider when a value changes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) { ChangeShape(radius_, radius); }

void CapsuleCollider::SetHeight(float height) { ChangeShape(height_, height); }

void CapsuleCollider::SetDirection(int axis) {
    // The axis later indexes a vector, so anything outside 0..2 is logged and the old one kept.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '" + gameObject().name() + "': direction " + std::to_string(axis) +
                   " is not an axis (0, 1 or 2); kept " + std::to_string(direction_));
        return;
    }
    ChangeShape(direction_, axis);
}

ColliderShape CapsuleCollider::ScaledShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const float along = s[direction_];
    const float across = glm::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = direction_;
    // Caps stay round, so the larger cross scale wins: radius 0.5, height 2, direction 1 and scale
    // (1, 3, 2) give radius 1 and halfHeight 3 - 1 = 2.
    shape.radius = std::abs(radius_) * across;
    // A capsule shorter than its two caps is a ball.
    shape.halfHeight = glm::max(0.0f, std::abs(height_) * along * 0.5f - shape.radius);
    return shape;
}

}  // namespace engine
