/*
 * Turns a box's full size into scaled half extents.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) { ChangeShape(size_, size); }

ColliderShape BoxCollider::ScaledShape(const glm::vec3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Size 2 at scale -3 gives half extent 3.
    shape.halfExtents = glm::abs(size_ * scale) * 0.5f;
    return shape;
}

}  // namespace engine
