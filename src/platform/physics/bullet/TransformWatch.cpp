/*
 * Detects scene changes by comparing stored snapshots with the live objects. Track adds an object
 * and its ancestors once each, Check compares them all, and Refresh accepts the current state as
 * the new baseline.
 */
#include "platform/physics/bullet/TransformWatch.h"

#include "platform/scene/GameObject.h"

namespace engine {

void TransformWatch::Clear() {
    nodes_.clear();
    index_.clear();
}

// With a parent already tracked, a new child adds one node and the walk stops at the parent. The
// returned index stays valid until Clear, as nodes are only appended.
int TransformWatch::Track(const GameObject& object) {
    int tracked = -1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto [it, added] = index_.try_emplace(o, static_cast<int>(nodes_.size()));
        if (tracked < 0) {
            tracked = it->second;
        }
        if (!added) {
            break;  // its ancestors are followed already
        }
        nodes_.push_back(Snapshot(*o));
    }
    return tracked;
}

TransformWatch::Change TransformWatch::Check() const {
    bool moved = false;
    for (const Node& n : nodes_) {
        if (n.object->parent() != n.parent || n.object->layer() != n.layer) {
            return Change::Restructured;
        }
        const Transform& t = n.object->transform();
        // A move does not end the loop, because a later node may still prove to be restructured,
        // which takes precedence.
        moved |= t.localPosition() != n.position || t.localRotation() != n.rotation || t.localScale() != n.scale;
    }
    return moved ? Change::Moved : Change::None;
}

void TransformWatch::Refresh() {
    for (Node& n : nodes_) {
        n = Snapshot(*n.object);
    }
}

void TransformWatch::Refresh(int node) { nodes_[node] = Snapshot(*nodes_[node].object); }

TransformWatch::Node TransformWatch::Snapshot(const GameObject& object) {
    const Transform& t = object.transform();
    return {&object, object.parent(), t.localPosition(), t.localRotation(), t.localScale(), object.layer()};
}

}  // namespace engine
