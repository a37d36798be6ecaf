#pragma once
#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/WorldLink.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

namespace engine {

class ColliderEntry;
class Rigidbody;

// A solid (or a trigger volume) of the physics world, attached to the object's transform.
// It belongs to the nearest Rigidbody on its object or above it; without one it is static
// and moves only when its transform is moved. Enabled colliders are in the world.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's (scaled) local frame.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The world box around the collider as its transform places it now.
    Bounds bounds() const;
    // The body this collider moves with; null for a static collider or one outside the world.
    Rigidbody* attachedRigidbody() const;

    // The solid in the collider's frame with the object's lossy scale applied.
    virtual ColliderShape ScaledShape(const glm::vec3& scale) const = 0;
    // False while there is nothing to collide with (a mesh without vertices).
    virtual bool HasGeometry() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Sets a field the shape depends on and rebuilds the collider in the world when it changed.
    template <typename T>
    void ChangeShape(T& field, const T& value) {
        if (field != value) {
            field = value;
            ShapeChanged();
        }
    }
    void ShapeChanged();

private:
    friend class BulletWorld;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    WorldLink<ColliderEntry> entry_;
};

}  // namespace engine
