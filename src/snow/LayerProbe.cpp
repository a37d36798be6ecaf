/*
 * Takes a snapshot of the colliders around the origin and answers sphere-touch questions from it.
 * The constructor gathers them with one overlap query and Describe turns each into a plain record.
 * Touches drops records by their reach box, has Classify compare a squared distance with a band of
 * doubt, and asks the physics world only when no record is a sure touch and at least one is
 * unsure. A collider added or moved after construction is not seen in the records, so a changed
 * stage needs a new probe.
 */
#include "snow/LayerProbe.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"

namespace {

// How far our distance to a shape may be from the physics world's after rounding: a little in absolute
// terms, more for points far from the shape's centre or large shapes. Answers inside it are asked again.
constexpr float kAbsoluteDoubt = 1e-4f;
// With lengths that add up to 100 this part is 0.001, ten times the absolute part.
constexpr float kRelativeDoubt = 1e-5f;
// Keeps the gathering sphere clear of rounding at its own edge.
constexpr float kGatherSlack = 1.0f;
// Shapes left to the physics world may be rounded outwards by it (hulls get a collision margin).
constexpr float kUntestedShapeSlack = 0.1f;

float Square(float x) { return x * x; }

float L1(const glm::vec3& v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }

// Only the part of the point beyond each half extent counts, so a point inside gives 0. For half
// extents (1, 1, 1) the point (3, 0, 2) leaves (2, 0, 1), a squared distance of 5.
float BoxDistance2(const glm::vec3& p, const glm::vec3& halfExtents) {
    const glm::vec3 outside = glm::max(glm::abs(p) - halfExtents, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// Subtracts the nearest point of the axis segment from the by-value copy of p. With halfHeight 1,
// a coordinate of 3 along the axis leaves 2 and one of 0.5 leaves 0. halfHeight must not be
// negative, or the clamp's bounds would cross.
float SegmentDistance2(glm::vec3 p, int axis, float halfHeight) {
    p[axis] -= std::clamp(p[axis], -halfHeight, halfHeight);
    return glm::dot(p, p);
}

// The modulo picks the two axes across the cylinder: for axis 1 they are 2 and 0. Each excess is
// cut off at 0, so a point above the cap but within the radius counts its height alone.
float CylinderDistance2(const glm::vec3& p, int axis, float radius, float halfHeight) {
    const float radial = std::sqrt(Square(p[(axis + 1) % 3]) + Square(p[(axis + 2) % 3])) - radius;
    const float axial = std::abs(p[axis]) - halfHeight;
    return Square(std::max(radial, 0.0f)) + Square(std::max(axial, 0.0f));
}

}  // namespace

LayerProbe::LayerProbe(unsigned layerMask, float probeRadius, float areaRadius)
    : layerMask_(layerMask), probeRadius_(probeRadius) {
    // A collider that touches the probe at some point of the area touches this sphere too.
    const float gatherRadius = areaRadius + probeRadius + kGatherSlack;
    // The records hold copied values, so no collider pointer is kept past this loop.
    for (const engine::Collider* collider : engine::Physics().OverlapSphere(glm::vec3(0.0f), gatherRadius, layerMask)) {
        shapes_.push_back(Describe(*collider));
    }
}

LayerProbe::Shape LayerProbe::Describe(const engine::Collider& collider) const {
    Shape shape;
    // A body's collider is placed by the simulation, not by its transform: leave it to the physics world.
    if (collider.attachedRigidbody()) {
        // Infinite reach means no finite point is rejected by the box. Together with the default
        // kind Other, this makes the shape unsure for each such point.
        shape.reachMin = glm::vec3(-std::numeric_limits<float>::infinity());
        shape.reachMax = glm::vec3(std::numeric_limits<float>::infinity());
        return shape;
    }
    const engine::Transform& t = collider.transform();
    const glm::vec3 scale = t.lossyScale();
    const glm::quat rotation = t.rotation();
    const engine::ColliderShape solid = collider.ScaledShape(scale);
    // `center` sits in the object's scaled frame.
    shape.centre = t.position() + rotation * (scale * collider.center());
    // The transpose of a rotation matrix is its inverse. Scale is left out because the solid's
    // sizes already include it, so distances in this frame stay world lengths.
    shape.toLocal = glm::transpose(glm::mat3_cast(rotation));
    shape.halfExtents = solid.halfExtents;
    shape.radius = solid.radius;
    shape.halfHeight = solid.halfHeight;
    shape.axis = solid.axis;
    switch (solid.kind) {
        case engine::ColliderShape::Kind::Box:
            shape.kind = Kind::Box;
            break;
        case engine::ColliderShape::Kind::Sphere:
            shape.kind = Kind::Sphere;
            break;
        case engine::ColliderShape::Kind::Capsule:
            shape.kind = Kind::Capsule;
            break;
        case engine::ColliderShape::Kind::Cylinder:
            shape.kind = Kind::Cylinder;
            break;
        case engine::ColliderShape::Kind::ConvexMesh:
            shape.kind = Kind::Other;
            break;
    }
    const engine::Bounds bounds = collider.bounds();
    const float slack = shape.kind == Kind::Other ? kUntestedShapeSlack : 0.0f;
    // The box must err on the large side: a point it rejects is a miss with no second check. With
    // a probe radius of 0.1 and centre and extents adding up to 50, a directly tested shape gets
    // 0.1 + 0.0001 + 0.0005 = 0.1006.
    const glm::vec3 margin(probeRadius_ + slack + kAbsoluteDoubt +
                           kRelativeDoubt * (L1(bounds.center) + L1(bounds.extents)));
    shape.reachMin = bounds.min() - margin;
    shape.reachMax = bounds.max() + margin;
    return shape;
}

bool LayerProbe::Touches(const glm::vec3& point) const {
    bool unsure = false;
    for (const Shape& shape : shapes_) {
        if (glm::any(glm::lessThan(point, shape.reachMin)) || glm::any(glm::greaterThan(point, shape.reachMax))) {
            continue;
        }
        switch (Classify(shape, point)) {
            case Verdict::Touches:
                return true;
            case Verdict::Unsure:
                // An unsure shape does not end the loop, since a later shape may be a sure touch
                // and save the query.
                unsure = true;
                break;
            case Verdict::Misses:
                break;
        }
    }
    // One query settles all the unsure shapes, because it tests the whole layer mask.
    return unsure && QueryTouches(point);
}

bool LayerProbe::QueryTouches(const glm::vec3& point) const {
    return engine::Physics().CheckSphere(point, probeRadius_, layerMask_);
}

LayerProbe::Verdict LayerProbe::Classify(const Shape& shape, const glm::vec3& point) const {
    if (shape.kind == Kind::Other) {
        return Verdict::Unsure;
    }
    const glm::vec3 offset = point - shape.centre;
    const glm::vec3 local = shape.toLocal * offset;
    float touchDistance = 0.0f;
    const float distance2 = CoreDistance2(shape, local, touchDistance);
    const float doubt =
        kAbsoluteDoubt + kRelativeDoubt * (L1(offset) + L1(shape.halfExtents) + shape.radius + shape.halfHeight);
    const float sureTouch = touchDistance - doubt;
    // Without the sign test, squaring a negative sureTouch would make it positive and accept
    // points wrongly. With a touch distance of 0.1 and a doubt of 0.001, distances up to 0.099
    // touch, those from 0.101 miss, and those between are unsure.
    if (sureTouch > 0.0f && distance2 <= Square(sureTouch)) {
        return Verdict::Touches;
    }
    if (distance2 >= Square(touchDistance + doubt)) {
        return Verdict::Misses;
    }
    return Verdict::Unsure;
}

// A sphere's core is its centre and a capsule's is its axis segment, so their radius goes into
// touchDistance. Boxes and cylinders are measured to the solid itself, which leaves the probe
// radius alone.
float LayerProbe::CoreDistance2(const Shape& shape, const glm::vec3& local, float& touchDistance) const {
    switch (shape.kind) {
        case Kind::Box:
            touchDistance = probeRadius_;
            return BoxDistance2(local, shape.halfExtents);
        case Kind::Sphere:
            touchDistance = probeRadius_ + shape.radius;
            return glm::dot(local, local);
        case Kind::Capsule:
            touchDistance = probeRadius_ + shape.radius;
            return SegmentDistance2(local, shape.axis, shape.halfHeight);
        case Kind::Cylinder:
            touchDistance = probeRadius_;
            return CylinderDistance2(local, shape.axis, shape.radius, shape.halfHeight);
        case Kind::Other:
            break;
    }
    touchDistance = 0.0f;
    return std::numeric_limits<float>::infinity();
}
