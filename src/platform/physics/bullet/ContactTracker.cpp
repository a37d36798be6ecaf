/*
 * Gathers the contact points of one step into pairs and compares them with the pairs that touched
 * before. Begin empties the collection, Add fills it point by point, and End decides which pairs
 * started or stopped touching and keeps the result for the next step. Pairs match in either order
 * of their colliders.
 */
#include "platform/physics/bullet/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kSolidTouchSeparation = 0.005f;
constexpr float kTriggerTouchSeparation = 0.0f;

bool SamePair(const ContactTracker::Pair& p, const Collider* a, const Collider* b) {
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
}

}  // namespace

void ContactTracker::Begin() { current_.clear(); }

void ContactTracker::Add(Collider& a, Collider& b, bool trigger, const ContactPoint& point,
                         const glm::vec3& relativeVelocity) {
    auto it = std::find_if(current_.begin(), current_.end(), [&](const Pair& p) { return SamePair(p, &a, &b); });
    if (it == current_.end()) {
        current_.push_back({&a, &b, trigger, {point}, relativeVelocity, point.separation});
        return;
    }
    // The pair keeps the order of its first point, so a point reported the other way round is
    // reversed to stay seen from a.
    it->contacts.push_back(it->a == &a ? point : point.Reversed());
    it->closest = std::min(it->closest, point.separation);
}

void ContactTracker::End(std::vector<Pair>& entered, std::vector<Pair>& exited) {
    entered.clear();
    exited.clear();
    std::vector<Pair> next;
    for (Pair& p : current_) {
        const bool was = Find(touching_, p) != nullptr;
        // The threshold applies only to new pairs. A solid pair at 0.02 is not entered, at 0.004
        // it is, and back at 0.02 it still touches because it was touching before.
        if (was || p.closest <= (p.trigger ? kTriggerTouchSeparation : kSolidTouchSeparation)) {
            if (!was) {
                // Copied before the move below empties p.
                entered.push_back(p);
            }
            next.push_back(std::move(p));
        }
    }
    for (Pair& p : touching_) {
        if (!Find(next, p)) {
            // An exited pair carries the data of the last step in which it touched.
            exited.push_back(std::move(p));
        }
    }
    touching_ = std::move(next);
}

void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    // Cleared here too, so that a later End cannot bring the collider back.
    std::erase_if(current_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

const ContactTracker::Pair* ContactTracker::Find(const std::vector<Pair>& pairs, const Pair& pair) {
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return SamePair(p, pair.a, pair.b); });
    return it == pairs.end() ? nullptr : &*it;
}

}  // namespace engine
