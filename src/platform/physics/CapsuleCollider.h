#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A rounded rod along one local axis; `height` is the whole length, caps included.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

    ColliderShape ScaledShape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
