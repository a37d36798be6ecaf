/*
 * Integrates body motion so that fast bodies stop at what they would otherwise pass through. For
 * each active dynamic body, integrateTransforms predicts the full step and asks FreeFraction how
 * much of it is clear. FreeFraction sweeps a ball along the path of the body's sweep centre, with
 * SweepCallback choosing which objects and hits count. A blocked body is moved only for the clear
 * part of the step.
 */
#include "platform/physics/bullet/ContinuousDynamicsWorld.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/ObjectRef.h"
#include "platform/physics/bullet/PairFilter.h"

namespace engine {
namespace {

// A body in Continuous mode sweeps only against objects that are not bodies; its mode still makes
// it a target for others, through IsContinuous.
bool SweepsAgainstBodies(const ObjectRef& ref) {
    return ref.body && ref.body->rigidbody->collisionDetectionMode() != CollisionDetectionMode::Continuous;
}

bool IsContinuous(const ObjectRef& ref) {
    return ref.body && ref.body->rigidbody->collisionDetectionMode() != CollisionDetectionMode::Discrete;
}

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btRigidBody& self, const PairFilter& filter, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          self_(self),
          filter_(filter),
          againstBodies_(SweepsAgainstBodies(ObjectRef::Of(self))) {}

    // Replaces Bullet's group and mask test with the world's own pair filter. Objects without
    // contact response, such as triggers, never stop a sweep.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (&other == &self_ || !other.hasContactResponse() || !filter_.Pairs(self_, other)) {
            return false;
        }
        const ObjectRef ref = ObjectRef::Of(other);
        // Colliders without a body always count. Another body counts only if this one sweeps
        // against bodies and the other's mode is not Discrete.
        return !ref.body || (againstBodies_ && IsContinuous(ref));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet may report the normal in the hit object's own space, so it is rotated into world
        // space before being compared with the motion.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving away from (or along) a surface it already touches is not a hit.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0.0f) {
            // Returning without calling the base leaves the closest hit as it was, so a surface
            // further along can still be found. On a floor with normal (0, 1, 0), a slide of (1,
            // 0, 0) gives 0 and is ignored, while a fall of (0, -1, 0) gives -1 and counts.
            return 1.0f;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btRigidBody& self_;
    const PairFilter& filter_;
    bool againstBodies_;
};

}  // namespace

ContinuousDynamicsWorld::ContinuousDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                                 btConstraintSolver* solver,
                                                 btCollisionConfiguration* configuration, const PairFilter& filter)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), filter_(filter) {}

void ContinuousDynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        // Reset before the skip below, so resting bodies do not keep an old fraction.
        body.setHitFraction(1.0f);
        if (!body.isActive() || body.isStaticOrKinematicObject()) {
            continue;
        }
        btTransform predicted;
        body.predictIntegratedTransform(timeStep, predicted);
        const btScalar free = FreeFraction(body, predicted);
        if (free < 1.0f) {
            // Predicts again over the shorter time: with a step of 0.02 and a clear fraction of
            // 0.25, the body moves for 0.005. The rest of the motion is dropped, but the velocity
            // is kept.
            body.predictIntegratedTransform(timeStep * free, predicted);
        }
        body.proceedToTransform(predicted);
    }
}

btScalar ContinuousDynamicsWorld::FreeFraction(btRigidBody& body, const btTransform& predicted) {
    const btScalar threshold = body.getCcdSquareMotionThreshold();
    const ObjectRef ref = ObjectRef::Of(body);
    const btVector3 centre = ref.body ? ref.body->sweepCentre : btVector3(0, 0, 0);
    // The centre is a point in the body's frame, so the path also includes the shift that rotation
    // gives it.
    const btVector3 from = body.getWorldTransform() * centre;
    const btVector3 to = predicted * centre;
    // Both sides are squared lengths: a threshold of 0.25 lets a move of 0.4 (0.16 squared) go
    // unswept. A threshold of zero or less turns sweeping off for the body.
    if (threshold <= 0.0f || (to - from).length2() <= threshold) {
        return 1.0f;
    }
    SweepCallback sweep(body, filter_, from, to);
    btSphereShape ball(body.getCcdSweptSphereRadius());
    const btTransform start(body.getWorldTransform().getBasis(), from);
    // Both ends share one basis, since turning a ball about its centre changes nothing.
    const btTransform end(body.getWorldTransform().getBasis(), to);
    convexSweepTest(&ball, start, end, sweep, getDispatchInfo().m_allowedCcdPenetration);
    return sweep.hasHit() ? sweep.m_closestHitFraction : 1.0f;
}

}  // namespace engine
