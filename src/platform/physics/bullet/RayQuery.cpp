/*
 * Collects ray hits from Bullet in two steps: needsCollision rejects whole objects early, then
 * addSingleResult finds the collider behind each hit and filters again. The closest-hit fraction
 * it leaves behind controls how far Bullet keeps looking. TakeHits finally hands over the sorted
 * list.
 */
#include "platform/physics/bullet/RayQuery.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ObjectRef.h"

namespace engine {

RayQuery::RayQuery(const btVector3& from, const btVector3& to, unsigned layerMask, QueryTriggerInteraction triggers,
                   Report report)
    : from_(from), to_(to), layerMask_(layerMask), triggers_(triggers), report_(report) {}

// This test is coarse for a body, whose layers are combined; a hit on a child outside the mask is
// dropped later by Accepts.
bool RayQuery::needsCollision(btBroadphaseProxy* proxy) const {
    const ObjectRef ref = ObjectRef::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if ((ref.layers() & layerMask_) == 0) {
        return false;
    }
    return triggers_ == QueryTriggerInteraction::Collide || !ref.isTrigger();
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const ColliderEntry* entry = Resolve(result);
    if (!entry || !entry->Accepts(layerMask_, triggers_)) {
        // A rejected hit leaves the fraction alone, so the ray passes through and can still find
        // what lies behind.
        return m_closestHitFraction;
    }
    const RaycastHit hit = MakeHit(*entry, result, normalInWorldSpace);
    m_collisionObject = result.m_collisionObject;
    if (report_ == Report::Nearest) {
        // Bullet reports only hits nearer than the current fraction, so a new one can replace the
        // old without a comparison.
        hits_.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
    // One collider may be hit several times, for example on different triangles of a mesh, so only
    // its nearest hit stays. The fraction is not shortened in this mode, since that would hide
    // farther colliders.
    auto same = std::find_if(hits_.begin(), hits_.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
    if (same == hits_.end()) {
        hits_.push_back(hit);
    } else if (hit.distance < same->distance) {
        *same = hit;
    }
    return m_closestHitFraction;
}

// Moves the list out, so call it once, after the ray test.
std::vector<RaycastHit> RayQuery::TakeHits() {
    std::sort(hits_.begin(), hits_.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(hits_);
}

ColliderEntry* RayQuery::Resolve(const btCollisionWorld::LocalRayResult& result) {
    const ObjectRef ref = ObjectRef::Of(*result.m_collisionObject);
    if (ref.collider) {
        return ref.collider;
    }
    // A compound reports which child it hit.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    // The child number indexes solids directly, so solids must keep the same order as the
    // compound's children.
    if (!ref.body || child < 0 || child >= static_cast<int>(ref.body->solids.size())) {
        return nullptr;
    }
    return ref.body->solids[child];
}

RaycastHit RayQuery::MakeHit(const ColliderEntry& entry, const btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) const {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = ToGlm(from_.lerp(to_, result.m_hitFraction));
    hit.normal = ToGlm(normal.normalized());
    // The fraction is a share of the whole ray: 0.25 on a ray 10 long gives a distance of 2.5.
    hit.distance = result.m_hitFraction * (to_ - from_).length();
    hit.collider = entry.collider;
    hit.rigidbody = entry.owner ? entry.owner->rigidbody : nullptr;
    return hit;
}

}  // namespace engine
