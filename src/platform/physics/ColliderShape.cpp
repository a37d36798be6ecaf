/*
 * Computes the world-aligned box around a rotated shape, choosing a formula by kind. Matrix
 * columns are the shape's local axes in world space, and their absolute values give the reach on
 * both sides.
 */
#include "platform/physics/ColliderShape.h"

namespace engine {
namespace {

glm::vec3 AxisExtents(const glm::mat3& r, int axis, float halfHeight) { return glm::abs(r[axis]) * halfHeight; }

// A disc of `radius` perpendicular to the unit axis `a` reaches radius * sqrt(1 - a_i^2) along world axis i.
glm::vec3 DiscExtents(const glm::vec3& a, float radius) {
    // Rounding can push a component of `a` just past 1; the clamp keeps the square root from
    // giving NaN.
    return radius * glm::sqrt(glm::max(glm::vec3(0.0f), glm::vec3(1.0f) - a * a));
}

glm::vec3 ConvexExtents(const std::vector<glm::vec3>& points, const glm::vec3& centre, const glm::mat3& r,
                        glm::vec3& mid) {
    glm::vec3 lo(0.0f);
    glm::vec3 hi(0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = r * points[i];
        // The first point seeds both corners, so the origin is not wrongly included; an empty list
        // leaves a zero-size box at `centre`.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    mid = centre + (lo + hi) * 0.5f;
    return (hi - lo) * 0.5f;
}

}  // namespace

Bounds ColliderShape::WorldBounds(const glm::vec3& centre, const glm::quat& rotation) const {
    const glm::mat3 r = glm::mat3_cast(rotation);
    switch (kind) {
        case Kind::Box:
            // A unit half-extent box turned 45 degrees about Z reaches about 0.707 + 0.707 = 1.414
            // along X.
            return {centre, glm::abs(r[0]) * halfExtents.x + glm::abs(r[1]) * halfExtents.y +
                                glm::abs(r[2]) * halfExtents.z};
        case Kind::Sphere:
            return {centre, glm::vec3(radius)};
        case Kind::Capsule:
            return {centre, AxisExtents(r, axis, halfHeight) + glm::vec3(radius)};
        case Kind::Cylinder:
            return {centre, AxisExtents(r, axis, halfHeight) + DiscExtents(r[axis], radius)};
        case Kind::ConvexMesh: {
            glm::vec3 mid;
            const glm::vec3 extents = ConvexExtents(points, centre, r, mid);
            return {mid, extents};
        }
    }
    return {centre, glm::vec3(0.0f)};
}

}  // namespace engine
