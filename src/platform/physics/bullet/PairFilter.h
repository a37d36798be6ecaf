#pragma once
#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet/LayerMatrix.h"

namespace engine {

// Decides which collision objects Bullet may test against each other: at least one must be a
// body, a body never meets its own colliders, kinematic and static solids only meet dynamic
// bodies (triggers meet any body), and the layer matrix must allow it. It also filters the
// children of compounds by layer. There is one at a time (Bullet's child filter is global).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers);
    PairFilter(const PairFilter&) = delete;
    PairFilter& operator=(const PairFilter&) = delete;
    ~PairFilter() override;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    bool Pairs(const btCollisionObject& a, const btCollisionObject& b) const;

private:
    static bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b);

    const LayerMatrix& layers_;
};

}  // namespace engine
