#pragma once
#include "platform/physics/Collision.h"
#include "platform/physics/bullet/ContactTracker.h"

namespace engine {

class BulletWorld;
class CollisionListener;

// Tells the listeners on both sides of a pair that it started or stopped touching: every
// enabled CollisionListener component on each collider's object and on its body's object.
class CollisionEvents {
public:
    explicit CollisionEvents(BulletWorld& world) : world_(world) {}

    void Entered(const ContactTracker::Pair& pair) const;
    void Exited(const ContactTracker::Pair& pair) const;

private:
    using Call = void (*)(CollisionListener&, const Collision*, Collider&);

    // A pair whose colliders left the world or were destroyed in an earlier callback is not reported.
    bool StillThere(const ContactTracker::Pair& pair) const;
    void Notify(const ContactTracker::Pair& pair, bool withContacts, Call call) const;
    void NotifySide(Collider& side, Collider& other, const Collision* collision, Call call) const;
    Collision Describe(const ContactTracker::Pair& pair, bool fromA, bool withContacts) const;

    BulletWorld& world_;
};

}  // namespace engine
