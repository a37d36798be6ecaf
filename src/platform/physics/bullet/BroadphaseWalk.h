#pragma once
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// Visits the collision objects whose broadphase boxes overlap a box. It walks Bullet's two
// trees itself with a stack it keeps, so a query allocates nothing once warm and can stop early.
// Not re-entrant: a visit must not start another walk.
class BroadphaseWalk {
public:
    explicit BroadphaseWalk(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

    // `visit(const btCollisionObject&)` returns false to stop; Run then returns false too.
    template <typename Visit>
    bool Run(const btVector3& lo, const btVector3& hi, Visit&& visit) {
        const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        for (const btDbvt& set : broadphase_.m_sets) {
            if (!set.m_root) {
                continue;
            }
            stack_.clear();
            stack_.push_back(set.m_root);
            while (!stack_.empty()) {
                const btDbvtNode* node = stack_.back();
                stack_.pop_back();
                if (!Intersect(node->volume, box)) {
                    continue;
                }
                if (node->isinternal()) {
                    stack_.push_back(node->childs[0]);
                    stack_.push_back(node->childs[1]);
                } else if (!visit(Object(*node))) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    static const btCollisionObject& Object(const btDbvtNode& leaf) {
        return *static_cast<const btCollisionObject*>(static_cast<const btBroadphaseProxy*>(leaf.data)->m_clientObject);
    }

    btDbvtBroadphase& broadphase_;
    std::vector<const btDbvtNode*> stack_;
};

}  // namespace engine
