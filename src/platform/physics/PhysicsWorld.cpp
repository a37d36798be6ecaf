/*
 * Fronts the Bullet backend with the game's physics interface: settings, stepping and queries are
 * forwarded to the one BulletWorld it owns. Layer calls are range-checked first, and sphere
 * queries collect their answer through a callback. Install ties Step to the engine's fixed step,
 * and Physics() hands out the shared instance.
 */
#include "platform/physics/PhysicsWorld.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

bool ValidLayers(int a, int b, const char* operation) {
    if (LayerMatrix::Valid(a) && LayerMatrix::Valid(b)) {
        return true;
    }
    // Names the calling operation so the log shows which request was dropped.
    Log::Error(std::string(operation) + ": layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must both be 0.." + std::to_string(Layers::kCount - 1));
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<BulletWorld>()) {}

// Defined here because BulletWorld is only forward-declared in the header, and unique_ptr needs
// the complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return backend_->gravity(); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { backend_->SetGravity(gravity); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (ValidLayers(a, b, "IgnoreLayerCollision")) {
        backend_->layers().SetIgnored(a, b, ignore);
        // The backend filters again after the matrix changes, so the new rule is not left to later
        // additions alone.
        backend_->RefilterAll();
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Invalid layers log an error and read as not ignored.
    return ValidLayers(a, b, "GetIgnoreLayerCollision") && backend_->layers().Ignored(a, b);
}

void PhysicsWorld::Step(float dt) { backend_->Step(dt); }

void PhysicsWorld::SyncTransforms() { backend_->Sync(); }

void PhysicsWorld::Install(Engine& engine) {
    // Captures `this`, so the world must outlive the engine's use of the callback. The step length
    // is read on each call, so a changed fixedDeltaTime takes effect.
    engine.AddFixedStepSystem([this] { Step(Time::fixedDeltaTime()); });
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           unsigned layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    return backend_->Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, unsigned layerMask,
                                                 QueryTriggerInteraction triggers) {
    return backend_->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    backend_->OverlapSphere(center, radius, layerMask, triggers, [&](Collider& c) {
        found.push_back(&c);
        // True asks for the next collider; CheckSphere returns false instead because one hit
        // settles its answer.
        return true;
    });
    return found;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, unsigned layerMask,
                               QueryTriggerInteraction triggers) {
    bool touched = false;
    backend_->OverlapSphere(center, radius, layerMask, triggers, [&](Collider&) {
        touched = true;
        return false;
    });
    return touched;
}

void PhysicsWorld::Reset() {
    // Destroys the old world before the new one is built; a plain assignment would have both alive
    // for a moment. Gravity and layer rules live in the backend, so they go back to their defaults
    // with it.
    backend_.reset();
    backend_ = std::make_unique<BulletWorld>();
}

PhysicsWorld& Physics() {
    // Never destroyed: scenes torn down at exit still take their colliders out of it.
    static PhysicsWorld* const world = new PhysicsWorld();
    return *world;
}

}  // namespace engine
