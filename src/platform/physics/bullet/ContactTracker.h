#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;

// Which collider pairs touch from one step to the next. A pair starts touching when its
// colliders come within a hair of each other (triggers: overlap) and keeps touching while
// Bullet keeps a contact for it, so a resting body does not flicker in and out.
class ContactTracker {
public:
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        std::vector<ContactPoint> contacts;  // seen from a
        glm::vec3 relativeVelocity;          // b's velocity relative to a's
        float closest;                       // the smallest separation
    };

    // Starts collecting the contacts of a step.
    void Begin();
    // One contact point, seen from `a`, with b's velocity relative to a's.
    void Add(Collider& a, Collider& b, bool trigger, const ContactPoint& point, const glm::vec3& relativeVelocity);
    // Ends the step: the pairs that started and that stopped touching.
    void End(std::vector<Pair>& entered, std::vector<Pair>& exited);
    // A collider leaving the world takes its pairs with it, unreported.
    void Forget(const Collider& collider);

private:
    static const Pair* Find(const std::vector<Pair>& pairs, const Pair& pair);

    std::vector<Pair> touching_;
    std::vector<Pair> current_;
};

}  // namespace engine
