#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/ColliderShape.h"

namespace engine {

// A collider's solid as Bullet sees it, with the exact sphere test the overlap queries use.
class BulletShape {
public:
    // `owner` becomes the shape's user pointer, so compound children can be traced back.
    BulletShape(ColliderShape description, void* owner);

    btCollisionShape& get() const { return *shape_; }

    // Whether a sphere at `centre` (in the collider frame) touches or overlaps the solid.
    bool OverlapsSphere(const btVector3& centre, btScalar probeRadius) const;

private:
    ColliderShape description_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine
