#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/bullet/BulletShape.h"
#include "platform/physics/bullet/WorldPose.h"

namespace engine {

class BodyEntry;
class Collider;

// A collider as the world holds it. A solid collider of a body is a child of the body's
// compound; any other (static, or a trigger) stands alone as a collision object of its own.
class ColliderEntry {
public:
    enum class Change { None, Moved, Reshaped };

    explicit ColliderEntry(Collider& collider);

    // Reads the transform again; a new scale rebuilds the shape.
    Change Refresh();
    // Where the collider frame is now (a body's collider follows the simulated body).
    btTransform WorldFrame() const;
    bool Accepts(unsigned layerMask, QueryTriggerInteraction triggers) const;
    bool isTrigger() const;
    bool inCompound() const { return childIndex >= 0; }
    // The collision object of a collider that stands alone, placed at `frame`.
    std::unique_ptr<btCollisionObject> MakeObject();

    Collider* collider;
    WorldPose pose;         // the collider's object, as last read
    btTransform frame;      // the collider frame in the world, as last read
    std::unique_ptr<BulletShape> shape;
    btTransform local;      // the collider frame relative to its body's object (solid body colliders)
    BodyEntry* owner = nullptr;
    bool placed = false;
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;
    unsigned layerBit = 0;
};

}  // namespace engine
