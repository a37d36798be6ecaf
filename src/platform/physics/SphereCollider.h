#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A ball; a non-uniform scale grows it by the largest axis.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape ScaledShape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
