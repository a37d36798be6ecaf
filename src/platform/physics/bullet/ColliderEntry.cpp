/*
 * Turns a scene collider into the shape, frame and optional collision object that Bullet works
 * with. Construction takes a snapshot of the transform, and Refresh compares the transform with
 * that snapshot, updates what depends on it and reports how much changed. WorldFrame and Accepts
 * answer for the collider as it now stands, while MakeObject builds the object of one that stands
 * alone.
 */
#include "platform/physics/bullet/ColliderEntry.h"

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

namespace engine {
namespace {

btTransform ColliderFrame(const WorldPose& pose, const Collider& collider) {
    return ToBullet(pose.rotation, pose.ColliderCentre(collider.center()));
}

}  // namespace

// Members initialise in the order the class declares them, so pose must stay declared before frame
// and shape, which are computed from it.
ColliderEntry::ColliderEntry(Collider& c)
    : collider(&c),
      pose(WorldPose::Of(c.transform())),
      frame(ColliderFrame(pose, c)),
      shape(std::make_unique<BulletShape>(c.ScaledShape(pose.scale), this)),
      local(btTransform::getIdentity()),
      layerBit(Layers::Mask(c.gameObject().layer())) {}

ColliderEntry::Change ColliderEntry::Refresh() {
    const WorldPose now = WorldPose::Of(collider->transform());
    if (now == pose) {
        return Change::None;
    }
    const bool rescaled = now.scale != pose.scale;
    pose = now;
    frame = ColliderFrame(pose, *collider);
    if (!rescaled) {
        return Change::Moved;
    }
    // The assignment frees the old shape, so a standalone object has to be pointed at the new one
    // at once. The owner's compound is not touched here; Reshaped tells the caller that the shape
    // was replaced.
    shape = std::make_unique<BulletShape>(collider->ScaledShape(pose.scale), this);
    if (object) {
        object->setCollisionShape(&shape->get());
    }
    return Change::Reshaped;
}

btTransform ColliderEntry::WorldFrame() const {
    if (inCompound()) {
        // A child at (1, 0, 0) in an unrotated body at (0, 5, 0) comes out at (1, 5, 0).
        return owner->body->getWorldTransform() * owner->compound->getChildTransform(childIndex);
    }
    return object ? object->getWorldTransform() : frame;
}

bool ColliderEntry::Accepts(unsigned layerMask, QueryTriggerInteraction triggers) const {
    return (layerBit & layerMask) != 0 && collider->IsAlive() &&
           (triggers == QueryTriggerInteraction::Collide || !collider->isTrigger());
}

bool ColliderEntry::isTrigger() const { return collider->isTrigger(); }

std::unique_ptr<btCollisionObject> ColliderEntry::MakeObject() {
    auto made = std::make_unique<btCollisionObject>();
    made->setCollisionShape(&shape->get());
    made->setWorldTransform(frame);
    made->setFriction(kSurfaceFriction);
    ObjectRef::Tag(*made, *this);
    // The owner must be set before this call, since it picks kinematic over static.
    int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    made->setCollisionFlags(flags);
    // Static colliders rest, so sleeping bodies on them cost nothing; a body's trigger keeps watching.
    made->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    return made;
}

}  // namespace engine
