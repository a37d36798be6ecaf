#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BroadphaseWalk.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/ContinuousDynamicsWorld.h"
#include "platform/physics/bullet/LayerMatrix.h"
#include "platform/physics/bullet/ObjectRef.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/TransformWatch.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The physics world behind PhysicsWorld. Components join and leave at once; which body a
// collider belongs to, and where moved transforms now are, is worked out lazily before anything
// reads the world: a step, a query, or a body's own state. Reading every transform costs as much
// as a query, so a query re-reads those of bodies (few) each time and those of static colliders
// once a frame; a step and SyncTransforms read all.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    LayerMatrix& layers() { return layers_; }
    // After the layer matrix changed: every pair is filtered again.
    void RefilterAll();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    bool Contains(const Collider& collider) const;
    Rigidbody* AttachedBody(const Collider& collider);

    // The body with its colliders in place; null outside the world.
    BodyEntry* Ready(const Rigidbody& rigidbody);
    void SettingsChanged(BodyEntry& body);
    void KindChanged(BodyEntry& body);
    void CentreOfMassChanged(BodyEntry& body);

    // Brings the world up to date with the scene.
    void Sync();
    // As much of Sync as a query needs.
    void SyncForQuery();
    void Step(float dt);

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                 QueryTriggerInteraction triggers, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       unsigned layerMask, QueryTriggerInteraction triggers);
    // Calls `visit(Collider&)` for each collider touching the sphere until it returns false.
    template <typename Visit>
    void OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask, QueryTriggerInteraction triggers,
                       Visit&& visit);

private:
    enum class Scope { Bodies, Everything };

    void Sync(Scope scope);
    void Restructure();
    void Place(ColliderEntry& entry, std::vector<BodyEntry*>& reshaped);
    void Unplace(ColliderEntry& entry);
    void RebuildWatch();
    void SyncPoses();
    void SyncCollider(ColliderEntry& entry, std::vector<BodyEntry*>& reshaped);
    void MoveStandalone(ColliderEntry& entry, ColliderEntry::Change change);
    void Reshape(const std::vector<BodyEntry*>& bodies);
    void RefreshBody(BodyEntry& body);
    void DropDead();
    void ApplyMoveTargets();
    void WriteBack();
    void CollectContacts();
    void DispatchContacts();
    void WakeBodiesNear(const btCollisionObject& object);
    BodyEntry* OwnerOf(const Collider& collider) const;
    ColliderEntry* EntryOf(const btCollisionObject& object, int childIndex) const;
    static constexpr btScalar kBroadphasePad = 1e-3f;

    std::vector<RaycastHit> CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    unsigned layerMask, QueryTriggerInteraction triggers, bool all);
    static bool Overlaps(const ColliderEntry& entry, const btVector3& centre, float radius, unsigned layerMask,
                         QueryTriggerInteraction triggers);

    btVector3 gravity_{0.0f, -9.81f, 0.0f};
    LayerMatrix layers_;
    PairFilter filter_{layers_};
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    ContinuousDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_, filter_};
    BroadphaseWalk walk_{broadphase_};

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;  // parents before their descendants
    TransformWatch bodyWatch_;    // bodies, their colliders and the ancestors of both
    TransformWatch staticWatch_;  // static colliders and their ancestors
    std::int64_t staticWatchFrame_ = -1;
    ContactTracker contacts_;
    std::vector<ContactTracker::Pair> entered_;
    std::vector<ContactTracker::Pair> exited_;
    bool structureDirty_ = false;
    bool posesStale_ = false;
};

template <typename Visit>
void BulletWorld::OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask,
                                QueryTriggerInteraction triggers, Visit&& visit) {
    SyncForQuery();
    const btVector3 c(centre.x, centre.y, centre.z);
    // Padded so that rounding in the stored boxes never hides a collider the exact test would touch.
    const btScalar padded = radius + kBroadphasePad;
    const btVector3 reach(padded, padded, padded);
    walk_.Run(c - reach, c + reach, [&](const btCollisionObject& object) {
        const ObjectRef ref = ObjectRef::Of(object);
        if (ref.collider) {
            return !Overlaps(*ref.collider, c, radius, layerMask, triggers) || visit(*ref.collider->collider);
        }
        if (ref.body && (ref.body->layerBits & layerMask) != 0) {
            for (ColliderEntry* solid : ref.body->solids) {
                if (Overlaps(*solid, c, radius, layerMask, triggers) && !visit(*solid->collider)) {
                    return false;
                }
            }
        }
        return true;
    });
}

}  // namespace engine
