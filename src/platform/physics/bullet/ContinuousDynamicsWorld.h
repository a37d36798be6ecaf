#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

class PairFilter;

// Bullet's world with continuous collision detection that also works for compound bodies
// (Bullet's own only sweeps single convex shapes): a body whose step would carry it further
// than its swept ball's radius is swept from where it is, and stopped at the first hit.
// Continuous bodies sweep against static colliders; the dynamic modes also against other
// continuous bodies.
class ContinuousDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    ContinuousDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                            btConstraintSolver* solver, btCollisionConfiguration* configuration,
                            const PairFilter& filter);

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    // The part of the step the body may travel, 1 when nothing is in the way.
    btScalar FreeFraction(btRigidBody& body, const btTransform& predicted);

    const PairFilter& filter_;
};

}  // namespace engine
