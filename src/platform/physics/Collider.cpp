/*
 * Keeps a collider's presence in the physics backend in step with its enabled state and its shape.
 * Enabling adds it and disabling removes it, while a changed field takes it out and adds it back.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/WorldPose.h"
#include "platform/scene/Transform.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) { ChangeShape(isTrigger_, trigger); }

void Collider::SetCenter(const glm::vec3& center) { ChangeShape(center_, center); }

Bounds Collider::bounds() const {
    const WorldPose pose = WorldPose::Of(transform());
    return ScaledShape(pose.scale).WorldBounds(pose.ColliderCentre(center_), pose.rotation);
}

Rigidbody* Collider::attachedRigidbody() const { return entry_ ? Physics().backend().AttachedBody(*this) : nullptr; }

void Collider::OnEnable() {
    entry_.SetWanted(true);
    Physics().backend().Add(*this);
}

void Collider::OnDisable() {
    entry_.SetWanted(false);
    Physics().backend().Remove(*this);
}

void Collider::ShapeChanged() {
    // A disabled collider only stores the new value; OnEnable adds it with whatever the fields
    // hold then.
    if (entry_.wanted()) {
        Physics().backend().Remove(*this);
        Physics().backend().Add(*this);
    }
}

}  // namespace engine
