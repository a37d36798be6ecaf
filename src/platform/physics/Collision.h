#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A contact between two colliders, told to one side about the other.
struct Collision {
    GameObject* gameObject = nullptr;  // the other body's object, or the other collider's when it has no body
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a static collider
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};  // the other side's velocity relative to this one, just before impact
};

}  // namespace engine
