/*
 * Answers where a point lies against a collider by copying the collider's scaled shape, centre,
 * inverse rotation and bounds once and testing points against that copy. Points are first moved
 * into the shape's own unrotated frame, where a short formula per kind decides; convex meshes fall
 * back to their world bounds. A copy does not follow a collider that moves later, so it has to be
 * taken after the object is placed.
 */
#include "Solid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace {

using Kind = engine::ColliderShape::Kind;

// The component of `v` along the shape's long axis, and the rest.
float Along(const glm::vec3& v, int axis) { return v[axis]; }

float Across(const glm::vec3& v, int axis) {
    glm::vec3 rest = v;
    rest[axis] = 0.0f;
    return glm::length(rest);
}

bool IsSnowMarker(const engine::GameObject& object) {
    return object.layer() == engine::Layers::kGrass || object.layer() == engine::Layers::kNoGrass;
}

}  // namespace

std::vector<Solid> Solid::Of(const engine::GameObject& root, bool obstaclesOnly) {
    std::vector<Solid> solids;
    for (const engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
        const engine::GameObject& owner = collider->gameObject();
        if (!IsSnowMarker(owner) && (!obstaclesOnly || owner.CompareTag("Obstacle"))) {
            solids.emplace_back(*collider);
        }
    }
    return solids;
}

Solid::Solid(const engine::Collider& collider)
    : shape_(collider.ScaledShape(collider.transform().lossyScale())),
      centre_(collider.transform().TransformPoint(collider.center())),
      toLocal_(glm::inverse(collider.transform().rotation())),
      bounds_(collider.bounds()) {}

// Scale is already part of shape_, so only offset and rotation are undone and lengths stay in
// world units.
glm::vec3 Solid::ToLocal(const glm::vec3& point) const { return toLocal_ * (point - centre_); }

bool Solid::Contains(const glm::vec3& point) const {
    const glm::vec3 local = ToLocal(point);
    switch (shape_.kind) {
        case Kind::Box:
            return glm::all(glm::lessThanEqual(glm::abs(local), shape_.halfExtents));
        case Kind::Sphere:
            return glm::length(local) <= shape_.radius;
        case Kind::Cylinder:
            return std::abs(Along(local, shape_.axis)) <= shape_.halfHeight && Across(local, shape_.axis) <= shape_.radius;
        case Kind::Capsule: {
            // The nearest point on the capsule's core line, whose half-length leaves out the round
            // ends: with halfHeight 1 and radius 0.5, a point 1.3 along the axis clamps to 1, lies
            // 0.3 from it and is inside.
            glm::vec3 core(0.0f);
            core[shape_.axis] = std::clamp(Along(local, shape_.axis), -shape_.halfHeight, shape_.halfHeight);
            return glm::length(local - core) <= shape_.radius;
        }
        case Kind::ConvexMesh:
            break;
    }
    return glm::all(glm::lessThanEqual(glm::abs(point - bounds_.center), bounds_.extents));
}

float Solid::GroundDistance(const glm::vec3& point) const {
    // Measured at the solid's own height, so only the distance across the ground counts.
    const glm::vec3 level(point.x, centre_.y, point.z);
    const glm::vec3 local = ToLocal(level);
    switch (shape_.kind) {
        case Kind::Box:
            // Only the excess beyond a face counts: half extents (1, 1, 1) and local (3, 0, 0.5)
            // give (2, -1, -0.5), clamped to (2, 0, 0), so the distance is 2.
            return glm::length(glm::max(glm::abs(local) - shape_.halfExtents, glm::vec3(0.0f)));
        case Kind::Sphere:
            return std::max(0.0f, glm::length(local) - shape_.radius);
        case Kind::Cylinder:
        case Kind::Capsule:
            return std::max(0.0f, Across(local, shape_.axis) - shape_.radius);
        case Kind::ConvexMesh:
            break;
    }
    // The bounds are aligned to the world, so this takes the world point and not the local one.
    const glm::vec3 outside = glm::max(glm::max(bounds_.min() - level, level - bounds_.max()), glm::vec3(0.0f));
    return glm::length(glm::vec2(outside.x, outside.z));
}
