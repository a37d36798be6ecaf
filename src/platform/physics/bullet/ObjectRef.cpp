/*
 * Links Bullet objects back to the engine's entries: Tag stores a kind number beside an untyped
 * pointer, and Of uses that number to pick the right cast. The queries then work from whichever
 * pointers were filled in.
 */
#include "platform/physics/bullet/ObjectRef.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/ColliderEntry.h"

namespace engine {
namespace {

constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

}  // namespace

void ObjectRef::Tag(btCollisionObject& object, ColliderEntry& collider) {
    object.setUserIndex(kColliderTag);
    object.setUserPointer(&collider);
}

void ObjectRef::Tag(btCollisionObject& object, BodyEntry& body) {
    object.setUserIndex(kBodyTag);
    object.setUserPointer(&body);
}

ObjectRef ObjectRef::Of(const btCollisionObject& object) {
    ObjectRef ref;
    // Bullet's default user index is -1, so an untagged object gives two null pointers and
    // layers() of 0, which matches no mask.
    if (object.getUserIndex() == kColliderTag) {
        ref.collider = static_cast<ColliderEntry*>(object.getUserPointer());
        ref.body = ref.collider->owner;
    } else if (object.getUserIndex() == kBodyTag) {
        ref.body = static_cast<BodyEntry*>(object.getUserPointer());
    }
    return ref;
}

unsigned ObjectRef::layers() const {
    if (collider) {
        return collider->layerBit;
    }
    return body ? body->layerBits : 0u;
}

// A body's own object has no collider here, so it never counts as a trigger.
bool ObjectRef::isTrigger() const { return collider && collider->collider->isTrigger(); }

bool ObjectRef::isDynamic() const { return body && !body->rigidbody->isKinematic(); }

}  // namespace engine
