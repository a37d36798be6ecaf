/*
 * Drives one simulated body through its backend entry, which exists only while the body is in the
 * world. Settings are kept in fields and pushed to the backend when there is an entry, so they can
 * be set at any time; velocities live in the Bullet body and read as zero without one. Forces,
 * torques and explosions first obtain the entry through Ready, convert their vector by ForceMode,
 * apply it and wake the body. Pose moves are recorded as targets on the entry, or go straight to
 * the transform when there is none.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

// Bullet treats a body of mass zero as static, so the mass is kept just above it.
constexpr float kSmallestMass = 1e-7f;

// For these modes the caller's vector leaves mass out, so it is multiplied in beforehand to cancel
// Bullet's division.
bool TakesMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

// These modes use Bullet's accumulated forces, which act over the step; the others change velocity
// at once.
bool IsContinuous(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }

// The body's inertia in world axes (infinite axes count as zero: nothing turns them).
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    const btVector3 inverse = body.getInvInertiaDiagLocal();
    const btVector3 inertia(inverse.x() != 0 ? 1 / inverse.x() : 0, inverse.y() != 0 ? 1 / inverse.y() : 0,
                            inverse.z() != 0 ? 1 / inverse.z() : 0);
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    // Computes R * D * transpose(R): into the body's axes, times the diagonal inertia, and back to
    // world axes.
    return r.scaled(inertia) * r.transpose();
}

// Where an explosion at `position` meets the body: the nearest point of its colliders' bounds.
glm::vec3 NearestPointOfBounds(const BodyEntry& body, const glm::vec3& position) {
    // With no solids there are no bounds, so the centre of mass stands in.
    if (body.solids.empty()) {
        return ToGlm(body.body->getWorldTransform().getOrigin());
    }
    // Starting inside out lets the first collider's bounds replace both corners.
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(-std::numeric_limits<float>::max());
    for (const ColliderEntry* solid : body.solids) {
        const Bounds bounds = solid->collider->bounds();
        lo = glm::min(lo, bounds.min());
        hi = glm::max(hi, bounds.max());
    }
    // One box encloses all the solids. A position inside it comes back unchanged, which makes the
    // explosion distance zero.
    return glm::clamp(position, lo, hi);
}

}  // namespace

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kSmallestMass);
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again does not make the backend process a change of kind.
    if (isKinematic_ != kinematic) {
        isKinematic_ = kinematic;
        if (entry_) {
            Physics().backend().KindChanged(*entry_.get());
        }
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    centerOfMass_ = local;
    if (entry_) {
        Physics().backend().CentreOfMassChanged(*entry_.get());
    }
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    const BodyEntry* b = entry_.get();
    // Bullet puts a body's origin at its centre of mass, so no offset is added here; the transform
    // route has to apply the local one.
    return b ? ToGlm(b->body->getWorldTransform().getOrigin()) : transform().TransformPoint(centerOfMass_);
}

glm::vec3 Rigidbody::velocity() const {
    const BodyEntry* b = entry_.get();
    return b ? ToGlm(b->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (BodyEntry* b = entry_.get()) {
        // The linear factor scales each axis, so an axis with factor 0 gets no velocity. Without
        // an entry the call has no effect and nothing is remembered.
        b->body->setLinearVelocity(ToBullet(velocity) * b->body->getLinearFactor());
        // A sleeping body is not simulated, so without this the new velocity could sit unused.
        b->body->activate();
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const BodyEntry* b = entry_.get();
    return b ? ToGlm(b->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (BodyEntry* b = entry_.get()) {
        b->body->setAngularVelocity(ToBullet(radiansPerSecond) * b->body->getAngularFactor());
        b->body->activate();
    }
}

glm::vec3 Rigidbody::position() const {
    const BodyEntry* b = entry_.get();
    return b ? b->SimulatedPose().position : transform().position();
}

glm::quat Rigidbody::rotation() const {
    const BodyEntry* b = entry_.get();
    return b ? b->SimulatedPose().rotation : transform().rotation();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (BodyEntry* b = entry_.get()) {
        // Only records a target; the transform is not moved by this call. Without an entry the
        // move happens at once.
        b->targetPosition = position;
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (BodyEntry* b = entry_.get()) {
        // Normalized so the stored target is a pure rotation even if the caller's quaternion has
        // drifted.
        b->targetRotation = glm::normalize(rotation);
    } else {
        transform().SetRotation(rotation);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) { AddForceAtPosition(force, worldCenterOfMass(), mode); }

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    // The local vector is only rotated into world axes; the object's scale does not change its
    // strength.
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPosition, ForceMode mode) {
    BodyEntry* b = Ready();
    // Kinematic bodies are not driven by forces, so the request is dropped, not saved for later.
    if (!b || isKinematic_) {
        return;
    }
    btRigidBody& body = *b->body;
    // With mass 2, a VelocityChange of 3 becomes an impulse of 6, which Bullet divides by 2 to
    // give 3 again.
    const btVector3 f = ToBullet(force) * (TakesMass(mode) ? mass_ : 1.0f);
    // Bullet expects the offset from the centre of mass, not a world point; the offset is what
    // produces spin.
    const btVector3 arm = ToBullet(worldPosition) - body.getWorldTransform().getOrigin();
    if (IsContinuous(mode)) {
        body.applyForce(f, arm);
    } else {
        body.applyImpulse(f, arm);
    }
    body.activate();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    BodyEntry* b = Ready();
    if (!b || isKinematic_) {
        return;
    }
    btRigidBody& body = *b->body;
    // The rotational counterpart of multiplying by mass: Bullet applies the inverse inertia, which
    // cancels this factor. Axes with zero inverse inertia contribute nothing.
    const btVector3 t = TakesMass(mode) ? WorldInertia(body) * ToBullet(torque) : ToBullet(torque);
    if (IsContinuous(mode)) {
        body.applyTorque(t);
    } else {
        body.applyTorqueImpulse(t);
    }
    body.activate();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    BodyEntry* b = Ready();
    if (!b || isKinematic_) {
        return;
    }
    const glm::vec3 point = NearestPointOfBounds(*b, position);
    const float distance = glm::length(point - position);
    // A radius of zero or less means unlimited reach, and then there is no falloff either.
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Lowering the apparent source tilts the push upwards, while the distance still uses the real
    // position. With the source at the origin, the point at (3, 0, 0) and a modifier of 4, away is
    // (3, 4, 0) and the direction (0.6, 0.8, 0).
    const glm::vec3 away = point - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // Straight up when the point and source coincide, since a zero vector has no direction and
    // dividing would give NaN.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // Falls off linearly: force 100 and radius 10 at distance 3 give 70, and 0 at the edge.
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    AddForceAtPosition(direction * strength, point, mode);
}

void Rigidbody::Sleep() {
    if (BodyEntry* b = Ready()) {
        btRigidBody& body = *b->body;
        // Motion and pending forces are cleared first, so the body does not resume them when it
        // wakes.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
        body.setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (BodyEntry* b = Ready()) {
        // Forced, because a plain activate() skips bodies that Bullet flags as static or
        // kinematic.
        b->body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    // Reads the entry directly, without Ready; a body outside the world counts as awake.
    const BodyEntry* b = entry_.get();
    return b && b->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() { Physics().backend().Add(*this); }

void Rigidbody::OnDisable() { Physics().backend().Remove(*this); }

// Methods that act on the body come through the backend here instead of using the entry directly,
// and treat null as nothing to do.
BodyEntry* Rigidbody::Ready() const { return entry_ ? Physics().backend().Ready(*this) : nullptr; }

void Rigidbody::SettingsChanged() {
    // Outside the world the changed field alone is enough, as there is no entry to update.
    if (entry_) {
        Physics().backend().SettingsChanged(*entry_.get());
    }
}

}  // namespace engine
