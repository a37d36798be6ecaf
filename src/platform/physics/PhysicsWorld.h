#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class BulletWorld;
class Collider;
class Engine;

// The one physics world of the game: gravity, which layers collide, the fixed-step simulation
// and the queries. Queries see colliders added, removed, enabled or disabled at once, and bodies
// (with their colliders) where their transforms are now. Static colliders are read again once a
// frame, at each step and by SyncTransforms: code that moves static colliders and queries them
// in the same frame calls SyncTransforms in between. Triggers are reported by queries unless
// the caller asks to ignore them.
class PhysicsWorld {
public:
    static constexpr unsigned kAllLayers = ~0u;
    // Every layer but "Ignore Raycast".
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Layers collide unless told otherwise; "Grass" and "NoGrass" collide with nothing
    // (they only mark the snow layout), though queries with their mask still find them.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // One fixed step of `dt` seconds: moved transforms are synced, the bodies simulated and
    // written back to their objects, then contact callbacks are called.
    void Step(float dt);
    // Brings the world up to date with moved transforms and added or removed colliders now.
    void SyncTransforms();
    // Runs Step every fixed step of the engine, after every FixedUpdate.
    void Install(Engine& engine);

    // The nearest collider along the ray within maxDistance (rays starting inside a collider
    // do not hit it). Direction need not be unit length.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       unsigned layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Colliders touching or inside the sphere.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask = kAllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    bool CheckSphere(const glm::vec3& center, float radius, unsigned layerMask = kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Drops every body and collider and restores the default settings (for tests).
    void Reset();

private:
    friend class Collider;
    friend class Rigidbody;

    BulletWorld& backend() { return *backend_; }

    std::unique_ptr<BulletWorld> backend_;
};

PhysicsWorld& Physics();

}  // namespace engine
