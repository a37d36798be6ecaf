#pragma once
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class ColliderEntry;

// A ray cast that filters by layer and trigger collider by collider (a body's colliders one by
// one) and reports either the nearest hit or the nearest hit on every collider.
class RayQuery : public btCollisionWorld::RayResultCallback {
public:
    enum class Report { Nearest, All };

    RayQuery(const btVector3& from, const btVector3& to, unsigned layerMask, QueryTriggerInteraction triggers,
             Report report);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    // Nearest first.
    std::vector<RaycastHit> TakeHits();

private:
    static ColliderEntry* Resolve(const btCollisionWorld::LocalRayResult& result);
    RaycastHit MakeHit(const ColliderEntry& entry, const btCollisionWorld::LocalRayResult& result,
                       bool normalInWorldSpace) const;

    btVector3 from_;
    btVector3 to_;
    unsigned layerMask_;
    QueryTriggerInteraction triggers_;
    Report report_;
    std::vector<RaycastHit> hits_;
};

}  // namespace engine
