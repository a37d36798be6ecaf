/*
 * Ties Collider and Rigidbody components to a Bullet world. Adding or removing one marks the
 * structure dirty; the next Sync then works out which body owns each collider, while without such
 * a change it only carries over transforms that moved. A solid under a body becomes a child of
 * that body's compound; triggers and unowned colliders get a collision object of their own. Step
 * syncs, simulates, writes poses back and reports contacts last. Ray queries sync through a
 * lighter path.
 */
#include "platform/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/CollisionEvents.h"
#include "platform/physics/bullet/RayQuery.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// Rays asked to go on for ever stop here (10 km), which keeps their hit distances precise.
constexpr float kLongestRay = 10000.0f;
// Bodies this close to a collider that appears, moves or goes away are woken.
constexpr btScalar kWakeSlack = 0.05f;

bool NearlySame(const btTransform& a, const btTransform& b) {
    // The tolerance absorbs rounding when a body and its collider move together. Opposite
    // quaternions mean the same rotation, hence the absolute value of the dot product.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           btFabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// A root object has depth 0, its grandchild 2.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        ++depth;
    }
    return depth;
}

// Marks every body above `from` other than `own`: they carry tracked objects that are not theirs.
void MarkForeignAncestors(const GameObject& from, const BodyEntry* own,
                          const std::unordered_map<const GameObject*, BodyEntry*>& bodyAt) {
    // Starts at the object itself, so a collider sitting on a body it does not belong to marks
    // that body too.
    for (const GameObject* o = &from; o; o = o->parent()) {
        auto it = bodyAt.find(o);
        if (it != bodyAt.end() && it->second != own) {
            it->second->foreignDescendants = true;
        }
    }
}

btVector3 VelocityBefore(const ColliderEntry& entry, const btVector3& point) {
    // A collider without a body counts as standing still, even if game code has just moved it.
    return entry.owner ? entry.owner->VelocityBefore(point) : btVector3(0, 0, 0);
}

}  // namespace

BulletWorld::BulletWorld() {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    world_.setGravity(gravity_);
    // Static colliders only move when we move them, and then we update their boxes ourselves.
    world_.setForceUpdateAllAabbs(false);
}

// Objects leave Bullet before the entries that own them are freed, and the components' links are
// cleared so that none points to a freed entry.
BulletWorld::~BulletWorld() {
    for (auto& entry : colliders_) {
        if (entry->object) {
            world_.removeCollisionObject(entry->object.get());
        }
        entry->collider->entry_.Set(nullptr);
    }
    for (auto& body : bodies_) {
        world_.removeRigidBody(body->body.get());
        body->rigidbody->entry_.Set(nullptr);
    }
}

glm::vec3 BulletWorld::gravity() const { return ToGlm(gravity_); }

void BulletWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = ToBullet(gravity);
    world_.setGravity(gravity_);
    for (auto& body : bodies_) {
        // Bodies opt out of world gravity, so each has to be given the new value. Waking them lets
        // sleeping ones react.
        SettingsChanged(*body);
        body->body->activate();
    }
}

// Refreshing gives each object a new broadphase proxy, so its pairs pass through the filter again.
void BulletWorld::RefilterAll() {
    for (auto& body : bodies_) {
        world_.refreshBroadphaseProxy(body->body.get());
    }
    for (auto& entry : colliders_) {
        if (entry->object) {
            world_.refreshBroadphaseProxy(entry->object.get());
        }
    }
}

void BulletWorld::Add(Collider& collider) {
    if (collider.entry_) {
        return;
    }
    if (!collider.HasGeometry()) {
        Log::Warning("Collider on '" + collider.gameObject().name() +
                     "' has no geometry; it stays out of the physics world until it gets some");
        return;
    }
    colliders_.push_back(std::make_unique<ColliderEntry>(collider));
    // Only the record exists now. Restructure decides later whether it joins a compound or gets
    // its own object.
    collider.entry_.Set(colliders_.back().get());
    structureDirty_ = true;
}

void BulletWorld::Remove(Collider& collider) {
    ColliderEntry* entry = collider.entry_.get();
    if (!entry) {
        return;
    }
    contacts_.Forget(collider);
    // Must come before the erase below: it detaches the shape from Bullet and from the owner's
    // lists while the entry still exists.
    Unplace(*entry);
    collider.entry_.Set(nullptr);
    std::erase_if(colliders_, [entry](const auto& e) { return e.get() == entry; });
    structureDirty_ = true;
}

void BulletWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.entry_) {
        return;
    }
    bodies_.push_back(std::make_unique<BodyEntry>(rigidbody, gravity_));
    // Enters Bullet at once with the empty shape; the next restructure hands over the colliders it
    // owns.
    world_.addRigidBody(bodies_.back()->body.get());
    rigidbody.entry_.Set(bodies_.back().get());
    structureDirty_ = true;
}

void BulletWorld::Remove(Rigidbody& rigidbody) {
    BodyEntry* body = rigidbody.entry_.get();
    if (!body) {
        return;
    }
    // Its colliders stay in the world: the next sync makes them static or gives them to a body above.
    for (ColliderEntry* solid : body->solids) {
        contacts_.Forget(*solid->collider);
        solid->childIndex = -1;
    }
    for (ColliderEntry* trigger : body->triggers) {
        contacts_.Forget(*trigger->collider);
        world_.removeCollisionObject(trigger->object.get());
        // Place makes a new object when the trigger is placed again.
        trigger->object.reset();
    }
    for (auto* entries : {&body->solids, &body->triggers}) {
        for (ColliderEntry* entry : *entries) {
            entry->owner = nullptr;
            // Clearing the owner is not enough: a collider that ends up static has a null owner
            // before and after, and Restructure would skip it as unchanged.
            entry->placed = false;
        }
    }
    // Has to run before the removal, while the body still has its shape and place: what leaned on
    // it must wake.
    WakeBodiesNear(*body->body);
    world_.removeRigidBody(body->body.get());
    rigidbody.entry_.Set(nullptr);
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
    structureDirty_ = true;
}

bool BulletWorld::Contains(const Collider& collider) const { return collider.entry_.get() != nullptr; }

Rigidbody* BulletWorld::AttachedBody(const Collider& collider) {
    // Ownership is worked out only in Restructure, so a pending change has to be settled before
    // the owner can be read.
    if (structureDirty_) {
        Sync();
    }
    const ColliderEntry* entry = collider.entry_.get();
    return entry && entry->owner ? entry->owner->rigidbody : nullptr;
}

// Only structural changes are synced here; transforms moved by game code wait for the next Sync.
BodyEntry* BulletWorld::Ready(const Rigidbody& rigidbody) {
    if (structureDirty_) {
        Sync();
    }
    return rigidbody.entry_.get();
}

void BulletWorld::SettingsChanged(BodyEntry& body) { body.ApplySettings(gravity_); }

void BulletWorld::KindChanged(BodyEntry& body) {
    // Bullet sorts bodies into static and moving ones as they are added.
    world_.removeRigidBody(body.body.get());
    body.ApplyKind(gravity_);
    world_.addRigidBody(body.body.get());
}

void BulletWorld::CentreOfMassChanged(BodyEntry& body) {
    // Read with the old centre, before it changes. Teleport then puts the body frame at the new
    // centre, so the object stays where it was while its children shift the other way.
    const WorldPose object = body.SimulatedPose();
    body.centreOfMass = body.rigidbody->centerOfMass();
    body.RebuildCompound();
    body.Teleport(object);
    RefreshBody(body);
}

void BulletWorld::Sync() { Sync(Scope::Everything); }

// Queries check static colliders at most once per frame, since there may be many of them; bodies
// are checked on each query. A static collider moved after that check may go unnoticed until the
// next full sync.
void BulletWorld::SyncForQuery() {
    Sync(Time::frameCount() == staticWatchFrame_ ? Scope::Bodies : Scope::Everything);
}

void BulletWorld::Sync(Scope scope) {
    using Change = TransformWatch::Change;
    Change change = structureDirty_ ? Change::Restructured : bodyWatch_.Check();
    if (change != Change::Restructured && scope == Scope::Everything) {
        // Relies on Change being ordered by severity, so that the stronger of the two answers
        // wins.
        change = std::max(change, staticWatch_.Check());
        staticWatchFrame_ = Time::frameCount();
    }
    // posesStale_ forces a pass even when the watches report nothing, after WriteBack has moved
    // objects that belong to other bodies.
    if (change == Change::None && !posesStale_) {
        return;
    }
    // Comes before Restructure, which measures colliders against the stored body poses and would
    // otherwise use old ones.
    SyncPoses();
    if (change == Change::Restructured) {
        Restructure();
        return;
    }
    // Restructure rebuilds the watches itself, so they are refreshed only on this path. The static
    // one is left alone unless it was checked.
    bodyWatch_.Refresh();
    if (scope == Scope::Everything) {
        staticWatch_.Refresh();
    }
}

// The order matters: game changes and move targets go in before the simulation, velocities are
// noted before contacts alter them, and listeners run once the transforms hold the new poses.
void BulletWorld::Step(float dt) {
    // Written this way so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f)) {
        return;
    }
    DropDead();
    Sync();
    ApplyMoveTargets();
    for (auto& body : bodies_) {
        body->ApplyDamping(dt);
        body->RememberVelocities();
    }
    // Zero substeps makes Bullet advance once by exactly dt, without saving up or interpolating
    // time.
    world_.stepSimulation(dt, 0, dt);
    WriteBack();
    CollectContacts();
    DispatchContacts();
}

bool BulletWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          unsigned layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    const std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, triggers, false);
    // On a miss, hit keeps whatever the caller had in it.
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> BulletWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, unsigned layerMask,
                                                QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, true);
}

void BulletWorld::Restructure() {
    structureDirty_ = false;
    std::vector<BodyEntry*> reshaped;
    for (auto& entry : colliders_) {
        BodyEntry* owner = OwnerOf(*entry->collider);
        const unsigned layer = Layers::Mask(entry->collider->gameObject().layer());
        // Still under the same owner: at most the layer can differ.
        if (entry->placed && entry->owner == owner) {
            if (layer != entry->layerBit) {
                entry->layerBit = layer;
                if (entry->object) {
                    world_.refreshBroadphaseProxy(entry->object.get());
                } else {
                    // A child of a compound has no proxy of its own. Its layer counts through the
                    // body's layerBits, which only a rebuild collects again.
                    reshaped.push_back(owner);
                }
            }
            continue;
        }
        Unplace(*entry);
        entry->layerBit = layer;
        // Set after Unplace, which needs the old owner to detach from and then clears the field.
        entry->owner = owner;
        Place(*entry, reshaped);
    }
    // Waits until all colliders are placed, so a body that gained five is rebuilt once and not
    // five times.
    Reshape(reshaped);
    RebuildWatch();
}

void BulletWorld::Place(ColliderEntry& entry, std::vector<BodyEntry*>& reshaped) {
    entry.Refresh();
    entry.placed = true;
    if (entry.owner && !entry.isTrigger()) {
        // The frame relative to the body, unaffected by the body's later motion. The child index
        // follows when the compound is rebuilt.
        entry.local = entry.owner->LocalFrame(entry.frame);
        entry.owner->solids.push_back(&entry);
        reshaped.push_back(entry.owner);
        return;
    }
    entry.object = entry.MakeObject();
    world_.addCollisionObject(entry.object.get());
    if (entry.owner) {
        entry.owner->triggers.push_back(&entry);
    } else {
        WakeBodiesNear(*entry.object);
    }
}

void BulletWorld::Unplace(ColliderEntry& entry) {
    if (entry.object) {
        // Bodies resting on it must wake before it vanishes, while its box can still be measured.
        WakeBodiesNear(*entry.object);
        world_.removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    if (BodyEntry* owner = entry.owner) {
        std::erase(owner->triggers, &entry);
        if (entry.inCompound()) {
            std::erase(owner->solids, &entry);
            entry.childIndex = -1;
            // Rebuilt at once rather than queued, because Remove frees the entry, and with it the
            // shape, right afterwards.
            owner->RebuildCompound();
            RefreshBody(*owner);
        }
        entry.owner = nullptr;
    }
    entry.placed = false;
}

void BulletWorld::RebuildWatch() {
    bodyWatch_.Clear();
    staticWatch_.Clear();
    staticWatchFrame_ = Time::frameCount();
    std::unordered_map<const GameObject*, BodyEntry*> bodyAt;
    for (auto& body : bodies_) {
        const GameObject& object = body->rigidbody->gameObject();
        body->watchIndex = bodyWatch_.Track(object);
        body->depth = Depth(object);
        body->foreignDescendants = false;
        bodyAt[&object] = body.get();
    }
    // A second pass, because bodyAt must hold all bodies before ancestors are looked up.
    for (auto& body : bodies_) {
        MarkForeignAncestors(body->rigidbody->gameObject(), body.get(), bodyAt);
    }
    for (auto& entry : colliders_) {
        (entry->owner ? bodyWatch_ : staticWatch_).Track(entry->collider->gameObject());
        // For a turret body under a car body, the turret's colliders mark the car but not the
        // turret.
        MarkForeignAncestors(entry->collider->gameObject(), entry->owner, bodyAt);
    }
    // Parents write their pose back before their descendants read theirs.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
}

void BulletWorld::SyncPoses() {
    posesStale_ = false;
    for (auto& body : bodies_) {
        const WorldPose now = WorldPose::Of(body->rigidbody->transform());
        // Unchanged bodies are skipped, because Teleport would wake them on each sync.
        if (now != body->pose) {
            body->pose = now;
            body->Teleport(now);
            world_.updateSingleAabb(body->body.get());
        }
    }
    // Colliders come after the bodies, since their local frames are taken from the poses just
    // updated.
    std::vector<BodyEntry*> reshaped;
    for (auto& entry : colliders_) {
        if (entry->placed) {
            SyncCollider(*entry, reshaped);
        }
    }
    Reshape(reshaped);
}

void BulletWorld::SyncCollider(ColliderEntry& entry, std::vector<BodyEntry*>& reshaped) {
    const ColliderEntry::Change change = entry.Refresh();
    if (change == ColliderEntry::Change::None) {
        return;
    }
    if (!entry.inCompound()) {
        MoveStandalone(entry, change);
        return;
    }
    const btTransform local = entry.owner->LocalFrame(entry.frame);
    // A collider carried along by its body has a new world frame but the same local one, and needs
    // no rebuild.
    if (change == ColliderEntry::Change::Reshaped || !NearlySame(local, entry.local)) {
        entry.local = local;
        reshaped.push_back(entry.owner);
    }
}

// Wakes bodies around both the old and the new place: what rested on the collider may fall, and
// what it now touches must react. Triggers and colliders owned by a body skip this.
void BulletWorld::MoveStandalone(ColliderEntry& entry, ColliderEntry::Change change) {
    const bool pushes = !entry.owner && !entry.isTrigger();
    if (pushes) {
        WakeBodiesNear(*entry.object);
    }
    entry.object->setWorldTransform(entry.frame);
    if (change == ColliderEntry::Change::Reshaped) {
        // A new shape needs a new proxy so that its pairs are found afresh; a mere move only needs
        // its box updated.
        world_.refreshBroadphaseProxy(entry.object.get());
    } else {
        world_.updateSingleAabb(entry.object.get());
    }
    if (pushes) {
        WakeBodiesNear(*entry.object);
    }
}

void BulletWorld::Reshape(const std::vector<BodyEntry*>& bodies) {
    std::vector<BodyEntry*> done;
    for (BodyEntry* body : bodies) {
        // The list holds a body once per changed collider; each body is rebuilt only the first
        // time.
        if (std::find(done.begin(), done.end(), body) == done.end()) {
            done.push_back(body);
            body->RebuildCompound();
            RefreshBody(*body);
        }
    }
}

void BulletWorld::RefreshBody(BodyEntry& body) {
    // A new proxy: the pairs are found again through the filter and forget the old shape.
    world_.refreshBroadphaseProxy(body.body.get());
    body.body->activate();
}

void BulletWorld::DropDead() {
    // Destroyed this frame: gone for physics at once, not at the end of the frame.
    std::vector<Collider*> deadColliders;
    for (auto& entry : colliders_) {
        if (!entry->collider->IsAlive()) {
            deadColliders.push_back(entry->collider);
        }
    }
    // Removal erases from colliders_, so the dead are gathered first instead of removed during the
    // walk. The same goes for bodies below.
    for (Collider* collider : deadColliders) {
        Remove(*collider);
    }
    std::vector<Rigidbody*> deadBodies;
    for (auto& body : bodies_) {
        if (!body->rigidbody->IsAlive()) {
            deadBodies.push_back(body->rigidbody);
        }
    }
    for (Rigidbody* rigidbody : deadBodies) {
        Remove(*rigidbody);
    }
}

void BulletWorld::ApplyMoveTargets() {
    for (auto& body : bodies_) {
        if (!body->targetPosition && !body->targetRotation) {
            continue;
        }
        WorldPose target = body->SimulatedPose();
        // A target given for only one part keeps the simulated value of the other: MoveRotation
        // alone leaves the position as it is.
        target.position = body->targetPosition.value_or(target.position);
        target.rotation = body->targetRotation.value_or(target.rotation);
        // Targets last for one step; a body that is to keep moving needs a new one each time.
        body->targetPosition.reset();
        body->targetRotation.reset();
        // Kinematic bodies are not written back otherwise, and a placed body might be asleep by
        // the end of the step.
        body->pendingWrite = true;
        if (body->rigidbody->isKinematic()) {
            // Only the end pose: Bullet derives the kinematic velocity that pushes others.
            body->body->setWorldTransform(body->CentreOfMassFrame(target));
        } else {
            body->Teleport(target);
        }
    }
}

void BulletWorld::WriteBack() {
    for (auto& body : bodies_) {
        // Sleeping bodies have not moved, so their transforms are left untouched.
        const bool simulated = !body->rigidbody->isKinematic() && body->body->isActive();
        if (!simulated && !body->pendingWrite) {
            continue;
        }
        body->pendingWrite = false;
        const WorldPose pose = body->SimulatedPose();
        Transform& transform = body->rigidbody->transform();
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
        // Read back from the transform, so the next SyncPoses finds no difference and does not
        // take the simulated motion for a teleport by game code.
        body->pose = WorldPose::Of(transform);
        bodyWatch_.Refresh(body->watchIndex);
        world_.updateSingleAabb(body->body.get());
        // Bullet does not carry these objects along with the body, so they follow the transform
        // just written.
        for (ColliderEntry* trigger : body->triggers) {
            if (const ColliderEntry::Change change = trigger->Refresh(); change != ColliderEntry::Change::None) {
                MoveStandalone(*trigger, change);
            }
        }
        // Objects of other bodies below this one moved with its transform; the next Sync has to
        // read them again.
        posesStale_ = posesStale_ || body->foreignDescendants;
    }
}

void BulletWorld::CollectContacts() {
    contacts_.Begin();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& p = manifold.getContactPoint(j);
            // For a compound the contact point's index names the child that was hit, which leads
            // back to its collider.
            ColliderEntry* a = EntryOf(*manifold.getBody0(), p.m_index0);
            ColliderEntry* b = EntryOf(*manifold.getBody1(), p.m_index1);
            if (!a || !b || a == b) {
                continue;
            }
            const btVector3 at = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            const ContactPoint point{ToGlm(at), ToGlm(p.m_normalWorldOnB), p.getDistance(), a->collider, b->collider};
            // Motion of b as seen from a, before the step. If a moves at 5 along x into a standing
            // b, this is (-5, 0, 0).
            const btVector3 relative = VelocityBefore(*b, at) - VelocityBefore(*a, at);
            contacts_.Add(*a->collider, *b->collider, a->isTrigger() || b->isTrigger(), point, ToGlm(relative));
        }
    }
    contacts_.End(entered_, exited_);
}

void BulletWorld::DispatchContacts() {
    // Listeners may add or remove colliders, which edits the tracker: work on our own copies.
    const std::vector<ContactTracker::Pair> entered = std::move(entered_);
    const std::vector<ContactTracker::Pair> exited = std::move(exited_);
    const CollisionEvents events(*this);
    for (const auto& pair : entered) {
        events.Entered(pair);
    }
    for (const auto& pair : exited) {
        events.Exited(pair);
    }
}

void BulletWorld::WakeBodiesNear(const btCollisionObject& object) {
    btVector3 lo;
    btVector3 hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 slack(kWakeSlack, kWakeSlack, kWakeSlack);
    // Compares boxes, not exact shapes, so a body may be woken without touching; that costs
    // little, while a missed one would hang in the air.
    walk_.Run(lo - slack, hi + slack, [&](const btCollisionObject& other) {
        const ObjectRef ref = ObjectRef::Of(other);
        // Only a body's own object qualifies; its triggers are objects that carry a collider
        // reference and are passed over.
        if (&other != &object && ref.body && !ref.collider) {
            ref.body->body->activate();
        }
        return true;
    });
}

BodyEntry* BulletWorld::OwnerOf(const Collider& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        // The nearest body upwards wins, starting at the collider's own object. A Rigidbody that
        // is not in the world is passed over, so its colliders go to a body above or become
        // static.
        if (auto* rigidbody = o->GetComponent<Rigidbody>(); rigidbody && rigidbody->entry_) {
            return rigidbody->entry_.get();
        }
    }
    return nullptr;
}

// An object of its own refers straight to its collider. For a body the child index selects from
// solids; an index outside that list, such as -1, gives null.
ColliderEntry* BulletWorld::EntryOf(const btCollisionObject& object, int childIndex) const {
    const ObjectRef ref = ObjectRef::Of(object);
    if (ref.collider) {
        return ref.collider;
    }
    if (!ref.body || childIndex < 0 || childIndex >= static_cast<int>(ref.body->solids.size())) {
        return nullptr;
    }
    return ref.body->solids[childIndex];
}

std::vector<RaycastHit> BulletWorld::CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             unsigned layerMask, QueryTriggerInteraction triggers, bool all) {
    const float length = glm::length(direction);
    // Zero-length directions and NaN also end here, which keeps the division below valid.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return {};
    }
    SyncForQuery();
    const btVector3 from = ToBullet(origin);
    // The direction need not be a unit vector: (0, 0, 2) with distance 5 is scaled by 2.5 and ends
    // 5 away.
    const btVector3 to = ToBullet(origin + direction * (std::min(maxDistance, kLongestRay) / length));
    RayQuery query(from, to, layerMask, triggers, all ? RayQuery::Report::All : RayQuery::Report::Nearest);
    world_.rayTest(from, to, query);
    return query.TakeHits();
}

bool BulletWorld::Overlaps(const ColliderEntry& entry, const btVector3& centre, float radius, unsigned layerMask,
                           QueryTriggerInteraction triggers) {
    // The centre is taken into the collider's frame, where OverlapsSphere expects it. The layer
    // and trigger test comes first and spares the geometry for colliders that do not count.
    return entry.Accepts(layerMask, triggers) && entry.shape->OverlapsSphere(entry.WorldFrame().invXform(centre), radius);
}

}  // namespace engine
