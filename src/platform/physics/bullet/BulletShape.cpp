/*
 * Builds the Bullet shape for a collider description and tells whether a sphere touches it. The
 * description is kept beside the shape: boxes, spheres, capsules and cylinders are tested with
 * direct formulas on its numbers, while a convex mesh goes to Bullet's GJK/EPA solver. Sizes and
 * the tested point share the collider's own frame, with the solid centred on the origin for the
 * direct formulas.
 */
#include "platform/physics/bullet/BulletShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet/BulletMath.h"

namespace engine {
namespace {

// Bullet keeps box and cylinder margins inside the solid; thin solids get a thinner margin.
constexpr btScalar kDefaultMargin = 0.04f;
// Hull margins are added outside the points: keep them small.
constexpr btScalar kHullMargin = 0.005f;
// A sphere whose surface is this close counts as touching, so rounding cannot split exact contacts.
constexpr btScalar kTouchSlack = 1e-6f;

template <typename Shape>
std::unique_ptr<btCollisionShape> WithInnerMargin(std::unique_ptr<Shape> shape, btScalar thinnest) {
    // Half of the thinnest half extent, at most the default: 0.02 gives a margin of 0.01, 0.5
    // gives 0.04.
    shape->setMargin(btMin(kDefaultMargin, thinnest * 0.5f));
    return shape;
}

// Bullet wants the full distance between the two end balls, without the caps. Radius 0.5 and half
// height 1 pass 2 and make a capsule 3 long. An axis other than 0 or 2 means y.
std::unique_ptr<btCollisionShape> MakeCapsule(btScalar radius, btScalar halfHeight, int axis) {
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, halfHeight * 2.0f);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, halfHeight * 2.0f);
        default:
            return std::make_unique<btCapsuleShape>(radius, halfHeight * 2.0f);
    }
}

std::unique_ptr<btCollisionShape> MakeCylinder(btScalar radius, btScalar halfHeight, int axis) {
    btVector3 halfExtents(radius, radius, radius);
    // The radius fills all three axes first, then the one along the cylinder is replaced.
    halfExtents[axis] = halfHeight;
    switch (axis) {
        case 0:
            return WithInnerMargin(std::make_unique<btCylinderShapeX>(halfExtents), btMin(radius, halfHeight));
        case 2:
            return WithInnerMargin(std::make_unique<btCylinderShapeZ>(halfExtents), btMin(radius, halfHeight));
        default:
            return WithInnerMargin(std::make_unique<btCylinderShape>(halfExtents), btMin(radius, halfHeight));
    }
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<glm::vec3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& p : points) {
        // False puts off the bounds update, which walks all points; recalcLocalAabb does it once
        // after the loop.
        hull->addPoint(ToBullet(p), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& d) {
    switch (d.kind) {
        case ColliderShape::Kind::Box:
            return WithInnerMargin(std::make_unique<btBoxShape>(ToBullet(d.halfExtents)),
                                   btMin(d.halfExtents.x, btMin(d.halfExtents.y, d.halfExtents.z)));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ColliderShape::Kind::Capsule:
            return MakeCapsule(d.radius, d.halfHeight, d.axis);
        case ColliderShape::Kind::Cylinder:
            return MakeCylinder(d.radius, d.halfHeight, d.axis);
        case ColliderShape::Kind::ConvexMesh:
            return MakeHull(d.points);
    }
    // Reached only by a kind outside the enum: a point-sized ball instead of null, for which
    // OverlapsSphere returns false.
    return std::make_unique<btSphereShape>(0.0f);
}

btScalar Square(btScalar x) { return x * x; }

// Distance from the axis segment [-halfHeight, halfHeight] along `axis`, squared.
btScalar SegmentDistance2(btVector3 p, int axis, btScalar halfHeight) {
    // Subtracts the nearest point of the segment. With half height 1, a point 3 along the axis
    // keeps 2, and one at 0.5 keeps 0.
    p[axis] -= btClamped(p[axis], -halfHeight, halfHeight);
    return p.length2();
}

// Combines how far the point lies beyond the side and beyond the end cap. Radius 1, half height 2
// and a point 4 out and 6 along give 3² + 4² = 25; inside, both parts are 0.
btScalar CylinderDistance2(const btVector3& p, int axis, btScalar radius, btScalar halfHeight) {
    const btScalar radial = btSqrt(Square(p[(axis + 1) % 3]) + Square(p[(axis + 2) % 3])) - radius;
    const btScalar axial = btFabs(p[axis]) - halfHeight;
    return Square(btMax(radial, btScalar(0))) + Square(btMax(axial, btScalar(0)));
}

btScalar BoxDistance2(const btVector3& p, const glm::vec3& halfExtents) {
    btVector3 outside = p.absolute() - ToBullet(halfExtents);
    // Axes on which the point is within the box count as 0, so a point inside has distance 0.
    outside.setMax(btVector3(0, 0, 0));
    return outside.length2();
}

}  // namespace

// description_ is declared before shape_, so the shape is built from the stored copy and not from
// the moved-from parameter.
BulletShape::BulletShape(ColliderShape description, void* owner)
    : description_(std::move(description)), shape_(MakeShape(description_)) {
    shape_->setUserPointer(owner);
}

bool BulletShape::OverlapsSphere(const btVector3& centre, btScalar probeRadius) const {
    const ColliderShape& d = description_;
    const btScalar radius = probeRadius + kTouchSlack;
    switch (d.kind) {
        case ColliderShape::Kind::Box:
            // Distances stay squared on both sides, which saves the root.
            return BoxDistance2(centre, d.halfExtents) <= Square(radius);
        case ColliderShape::Kind::Sphere:
            return centre.length2() <= Square(d.radius + radius);
        case ColliderShape::Kind::Capsule:
            return SegmentDistance2(centre, d.axis, d.halfHeight) <= Square(d.radius + radius);
        case ColliderShape::Kind::Cylinder:
            return CylinderDistance2(centre, d.axis, d.radius, d.halfHeight) <= Square(radius);
        case ColliderShape::Kind::ConvexMesh: {
            btGjkEpaSolver2::sResults results;
            // The solver measures the gap between the hull and a ball of this radius; touching
            // gives zero and overlap a negative value.
            return btGjkEpaSolver2::SignedDistance(centre, radius, static_cast<const btConvexShape*>(shape_.get()),
                                                   btTransform::getIdentity(), results) <= 0.0f;
        }
    }
    return false;
}

}  // namespace engine
