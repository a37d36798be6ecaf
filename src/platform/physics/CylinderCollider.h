#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A flat-ended drum standing along the object's local Y axis.
class CylinderCollider : public Behaviour<CylinderCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    ColliderShape ScaledShape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
