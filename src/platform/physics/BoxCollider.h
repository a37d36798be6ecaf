/*
 * Declares a box collider that stores its unscaled size.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    ColliderShape ScaledShape(const glm::vec3& scale) const override;

private:
    // Full edge lengths, not halves; starts as a unit cube.
    glm::vec3 size_{1.0f};
};

}  // namespace engine
