/*
 * Keeps one Bullet rigid body in step with its Rigidbody component and the colliders it owns.
 * Poses going into Bullet are shifted by centreOfMass and poses coming out are shifted back, so
 * both directions must use the same value. Settings flow from the component to the body; mass and
 * detection also depend on the compound and are applied again whenever it is rebuilt. Velocities
 * noted before a step let contacts report the motion that led to them.
 */
#include "platform/physics/bullet/BodyEntry.h"

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ObjectRef.h"

namespace engine {
namespace {

// Bullet's default sleep thresholds would put a slowly sliding car to sleep.
constexpr btScalar kSleepLinearSpeed = 0.05f;
constexpr btScalar kSleepAngularSpeed = 0.05f;
// A body without colliders turns like a ball of radius 1.
constexpr btScalar kBareInertiaPerMass = 0.4f;

// One shape shared by all bodies without solids, because Bullet needs a shape even then. Being
// static, it outlives any body that points to it.
btCollisionShape& EmptyShape() {
    static btEmptyShape empty;
    return empty;
}

btTransform Shift(const glm::vec3& offset) { return btTransform(btQuaternion::getIdentity(), ToBullet(offset)); }

// Bullet damps by (1 - d)^dt per step; the game expects v / (1 + drag * dt).
btScalar StepDamping(float drag, btScalar step) {
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    // Bullet raises (1 - d) to the power of the step, which undoes the 1 / step here. Drag 1 at
    // step 0.02 gives d of about 0.63, and 0.37^0.02 is 1 / 1.02 again.
    return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
}

// Factors per axis: 0 where frozen, 1 where free. Freezing only y gives (1, 0, 1).
btVector3 Freedom(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : 1.0f, HasAny(set, y) ? 0.0f : 1.0f, HasAny(set, z) ? 0.0f : 1.0f};
}

}  // namespace

BodyEntry::BodyEntry(Rigidbody& rb, const btVector3& gravity)
    : rigidbody(&rb), compound(std::make_unique<btCompoundShape>()), pose(WorldPose::Of(rb.transform())) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, &EmptyShape());
    info.m_friction = kSurfaceFriction;
    info.m_linearSleepingThreshold = kSleepLinearSpeed;
    info.m_angularSleepingThreshold = kSleepAngularSpeed;
    body = std::make_unique<btRigidBody>(info);
    ObjectRef::Tag(*body, *this);
    // Keeps the Bullet world from overwriting the body's own gravity, which ApplySettings chooses
    // from useGravity.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Must be set before Teleport, which places the body frame through it.
    centreOfMass = rb.centerOfMass();
    Teleport(pose);
    ApplyKind(gravity);
}

// An unrotated object at (0, 1, 0) with its centre at (0, -0.3, 0) puts the body frame at (0, 0.7,
// 0).
btTransform BodyEntry::CentreOfMassFrame(const WorldPose& object) const {
    return ToBullet(object.rotation, object.position) * Shift(centreOfMass);
}

// Undoes CentreOfMassFrame. The simulation knows no scale, so that comes from the last known pose.
WorldPose BodyEntry::SimulatedPose() const {
    const btTransform t = body->getWorldTransform() * Shift(-centreOfMass);
    return {ToGlm(t.getOrigin()), ToGlm(t.getRotation()), pose.scale};
}

void BodyEntry::Teleport(const WorldPose& object) {
    const btTransform t = CentreOfMassFrame(object);
    body->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // setting both leaves no gap.
    body->setInterpolationWorldTransform(t);
    body->activate();
}

btTransform BodyEntry::LocalFrame(const btTransform& world) const {
    return ToBullet(pose.rotation, pose.position).inverseTimes(world);
}

void BodyEntry::RebuildCompound() {
    // A fresh compound: Bullet's cached child algorithms never see a half-edited one.
    auto fresh = std::make_unique<btCompoundShape>();
    // Children move opposite to the centre of mass, which leaves them in place relative to the
    // object.
    const btTransform shift = Shift(-centreOfMass);
    layerBits = 0;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        // Contacts name a child by its index, so this number, the child order and the order of
        // solids must agree.
        solids[i]->childIndex = static_cast<int>(i);
        fresh->addChildShape(shift * solids[i]->local, &solids[i]->shape->get());
        layerBits |= solids[i]->layerBit;
    }
    body->setCollisionShape(solids.empty() ? &EmptyShape() : fresh.get());
    // The body already points to the new shape here, so the old compound can go. Mass and
    // detection come after, since they measure the new one.
    compound = std::move(fresh);
    ApplyMass();
    ApplyDetection();
}

void BodyEntry::ApplySettings(const btVector3& gravity) {
    ApplyMass();
    body->setGravity(rigidbody->useGravity() ? gravity : btVector3(0, 0, 0));
    ApplyConstraints();
    ApplyDetection();
}

void BodyEntry::ApplyKind(const btVector3& gravity) {
    const bool kinematic = rigidbody->isKinematic();
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Forced, because a plain state change is ignored while deactivation is disabled, and a body
    // turned dynamic again could not fall asleep.
    body->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (kinematic) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    }
    ApplySettings(gravity);
}

// The result depends on the step length, so this runs again before each step.
void BodyEntry::ApplyDamping(btScalar step) {
    body->setDamping(StepDamping(rigidbody->drag(), step), StepDamping(rigidbody->angularDrag(), step));
}

void BodyEntry::RememberVelocities() {
    linearBefore_ = body->getLinearVelocity();
    angularBefore_ = body->getAngularVelocity();
    centreBefore_ = body->getWorldTransform().getOrigin();
}

// Velocity of a point on the turning body. Spinning at 2 about y, a point 3 along x from the
// centre moves at (0, 0, -6).
btVector3 BodyEntry::VelocityBefore(const btVector3& point) const {
    return linearBefore_ + angularBefore_.cross(point - centreBefore_);
}

void BodyEntry::ApplyMass() {
    if (rigidbody->isKinematic()) {
        // Bullet reads zero mass as immovable: no push changes the body's velocity.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        const btScalar mass = rigidbody->mass();
        btVector3 inertia = btVector3(1, 1, 1) * (kBareInertiaPerMass * mass);
        if (!solids.empty()) {
            compound->calculateLocalInertia(mass, inertia);
        }
        body->setMassProps(mass, inertia);
    }
    // The world-space inertia follows from the local one and the rotation, and would otherwise
    // keep its old value.
    body->updateInertiaTensor();
}

void BodyEntry::ApplyConstraints() {
    using C = RigidbodyConstraints;
    const C set = rigidbody->constraints();
    const btVector3 linear = Freedom(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular = Freedom(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    body->setLinearFactor(linear);
    body->setAngularFactor(angular);
    // Bullet's factors only filter pushes; motion already under way on a frozen axis stops here.
    body->setLinearVelocity(body->getLinearVelocity() * linear);
    body->setAngularVelocity(body->getAngularVelocity() * angular);
}

void BodyEntry::ApplyDetection() {
    btScalar radius = 0.0f;
    if (rigidbody->collisionDetectionMode() != CollisionDetectionMode::Discrete && !solids.empty()) {
        btVector3 lo;
        btVector3 hi;
        compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // A ball well inside the body is swept along each step's motion. It sits in the middle of the
        // shape, not at the centre of mass: a low centre of mass would push it through the ground.
        radius = 0.5f * half[half.minAxis()];
        sweepCentre = (lo + hi) * 0.5f;
    }
    // Half extents (1, 0.5, 2) give 0.25: the sweep starts once a step moves the body further than
    // that. Zero turns it off.
    body->setCcdMotionThreshold(radius);
    body->setCcdSweptSphereRadius(radius);
}

}  // namespace engine
