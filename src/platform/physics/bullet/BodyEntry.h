#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/WorldPose.h"

namespace engine {

class ColliderEntry;
class Rigidbody;

// A rigid body as the world holds it. Bullet's body frame sits at the centre of mass; the
// compound's children are shifted against it, so the object keeps its own origin.
class BodyEntry {
public:
    BodyEntry(Rigidbody& rigidbody, const btVector3& gravity);
    BodyEntry(const BodyEntry&) = delete;
    BodyEntry& operator=(const BodyEntry&) = delete;

    // The Bullet body frame for the object at `object`.
    btTransform CentreOfMassFrame(const WorldPose& object) const;
    // The object's pose as simulated.
    WorldPose SimulatedPose() const;
    // Places the body without giving it any velocity.
    void Teleport(const WorldPose& object);
    // Where a collider frame given in the world sits relative to the object.
    btTransform LocalFrame(const btTransform& world) const;

    // After the solid colliders or the centre of mass changed.
    void RebuildCompound();
    void ApplySettings(const btVector3& gravity);
    // Kinematic or dynamic; the body must be out of the Bullet world meanwhile.
    void ApplyKind(const btVector3& gravity);
    void ApplyDamping(btScalar step);
    void RememberVelocities();
    btVector3 VelocityBefore(const btVector3& point) const;

    Rigidbody* rigidbody;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> solids;    // the compound's children, in child order
    std::vector<ColliderEntry*> triggers;  // trigger colliders that move with the body
    WorldPose pose;                        // the object, as last read or written
    btVector3 sweepCentre{0, 0, 0};        // middle of the shape in the body frame, where the CCD ball sits
    glm::vec3 centreOfMass{0.0f};          // as the compound is shifted now
    std::optional<glm::vec3> targetPosition;
    std::optional<glm::quat> targetRotation;
    unsigned layerBits = 0;
    int depth = 0;
    int watchIndex = -1;
    bool foreignDescendants = false;  // other tracked objects below it move when it moves
    bool pendingWrite = false;        // moved by a target: write the pose back after the step

private:
    void ApplyMass();
    void ApplyConstraints();
    void ApplyDetection();

    btVector3 linearBefore_{0, 0, 0};
    btVector3 angularBefore_{0, 0, 0};
    btVector3 centreBefore_{0, 0, 0};
};

}  // namespace engine
