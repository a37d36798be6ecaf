/*
 * Turns a tracked pair into listener calls on both of its sides. Entered and Exited pick the
 * callback by the pair's trigger flag and hand it to Notify, which describes the pair from each
 * side in turn. NotifySide then finds the listeners on the collider's object and on its body's
 * object. Callbacks can change the scene, so the pair is checked again between the two sides.
 */
#include "platform/physics/bullet/CollisionEvents.h"

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {

void CollisionEvents::Entered(const ContactTracker::Pair& pair) const {
    if (pair.trigger) {
        Notify(pair, false, [](CollisionListener& l, const Collision*, Collider& other) { l.OnTriggerEnter(other); });
    } else {
        // The lambdas must capture nothing, because Call is a plain function pointer. Only this
        // case asks for contact points; on exit the list stays empty.
        Notify(pair, true, [](CollisionListener& l, const Collision* c, Collider&) { l.OnCollisionEnter(*c); });
    }
}

void CollisionEvents::Exited(const ContactTracker::Pair& pair) const {
    if (pair.trigger) {
        Notify(pair, false, [](CollisionListener& l, const Collision*, Collider& other) { l.OnTriggerExit(other); });
    } else {
        Notify(pair, false, [](CollisionListener& l, const Collision* c, Collider&) { l.OnCollisionExit(*c); });
    }
}

bool CollisionEvents::StillThere(const ContactTracker::Pair& pair) const {
    // Contains is asked first, so IsAlive runs only once the world is known to hold both
    // colliders.
    return world_.Contains(*pair.a) && world_.Contains(*pair.b) && pair.a->IsAlive() && pair.b->IsAlive();
}

void CollisionEvents::Notify(const ContactTracker::Pair& pair, bool withContacts, Call call) const {
    if (!StillThere(pair)) {
        return;
    }
    const Collision aboutB = Describe(pair, true, withContacts);
    NotifySide(*pair.a, *pair.b, &aboutB, call);
    if (!StillThere(pair)) {
        return;
    }
    // Built only after the second check, so it reflects whatever the listeners of side a changed,
    // such as the attached body.
    const Collision aboutA = Describe(pair, false, withContacts);
    NotifySide(*pair.b, *pair.a, &aboutA, call);
}

void CollisionEvents::NotifySide(Collider& side, Collider& other, const Collision* collision, Call call) const {
    GameObject* objects[2] = {&side.gameObject(), nullptr};
    // A body on the collider's own object is left out, otherwise its listeners would be called
    // twice. The second slot then stays null and the loop skips it.
    if (Rigidbody* body = world_.AttachedBody(side); body && &body->gameObject() != objects[0]) {
        objects[1] = &body->gameObject();
    }
    for (GameObject* object : objects) {
        // By index: a listener may add components while we walk.
        for (std::size_t i = 0; object && i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            auto* listener = dynamic_cast<CollisionListener*>(&component);
            if (listener && component.isActiveAndEnabled()) {
                call(*listener, collision, other);
            }
        }
    }
}

Collision CollisionEvents::Describe(const ContactTracker::Pair& pair, bool fromA, bool withContacts) const {
    Collider& other = fromA ? *pair.b : *pair.a;
    Collision c;
    c.collider = &other;
    c.rigidbody = world_.AttachedBody(other);
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    // The pair stores b's velocity relative to a's. If that is (0, -3, 0), side a is told (0, -3,
    // 0) and side b (0, 3, 0).
    c.relativeVelocity = fromA ? pair.relativeVelocity : -pair.relativeVelocity;
    if (withContacts) {
        c.contacts.reserve(pair.contacts.size());
        for (const ContactPoint& p : pair.contacts) {
            c.contacts.push_back(fromA ? p : p.Reversed());
        }
    }
    return c;
}

}  // namespace engine
