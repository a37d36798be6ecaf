#pragma once

namespace engine {

class Collider;
struct Collision;

// Mixed into a component to hear about the contacts of its object's colliders and body.
// Calls come after each physics step, for pairs that started or stopped touching in that step.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
