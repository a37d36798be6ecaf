#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/WorldLink.h"
#include "platform/scene/Component.h"

namespace engine {

class BodyEntry;

// Puts its object under the physics simulation. The body's shape is made of the Collider
// components on its object and below it (down to any child with a Rigidbody of its own).
// Dynamic bodies write their pose back to the transform after each step; moving the transform
// from game code teleports the body at the next step (or query, or SyncTransforms).
// Angular quantities are in radians (per second).
class Rigidbody : public Behaviour<Rigidbody> {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear damping: each step the velocity is divided by (1 + drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Kinematic bodies are moved only by game code; they push dynamic bodies but feel nothing.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Where forces act and the body turns about, in the object's unscaled local frame.
    // Defaults to the object's origin; the transform itself stays where it is.
    const glm::vec3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const glm::vec3& local);
    glm::vec3 worldCenterOfMass() const;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // The simulated pose of the object (not of its centre of mass).
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves the body over the next step: a kinematic body sweeps there and pushes what it meets,
    // a dynamic one is placed there. Outside the world the transform is set at once.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPosition, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading linearly to nothing at `radius` (0: no fading), applied
    // at the point of the body's collider bounds nearest the explosion. The push direction is
    // taken from a point `upwardsModifier` below the explosion, which lifts what it throws.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Sleeping stops the body (velocities cleared) until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;

    // The simulated body, brought up to date with its colliders; null outside the world.
    BodyEntry* Ready() const;
    void SettingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 centerOfMass_{0.0f};
    WorldLink<BodyEntry> entry_;
};

}  // namespace engine
