#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Collider;
}  // namespace engine

// Answers "does a small sphere here touch any collider of these layers?" for many points, as the physics
// world's sphere check would. The colliders near the area are read once; boxes, spheres, capsules and
// cylinders are then tested directly. A point whose answer lies too close to a shape's surface to be sure
// after rounding, or that reaches a shape not tested directly, is asked of the physics world itself, so
// the answers are always the physics world's.
class LayerProbe {
public:
    // Every point asked about must lie within `areaRadius` of the origin.
    LayerProbe(unsigned layerMask, float probeRadius, float areaRadius);

    bool Touches(const glm::vec3& point) const;

private:
    enum class Verdict { Touches, Misses, Unsure };
    enum class Kind { Box, Sphere, Capsule, Cylinder, Other };

    struct Shape {
        Kind kind = Kind::Other;
        glm::vec3 reachMin{0.0f};  // the world box of the points whose probe may touch the shape
        glm::vec3 reachMax{0.0f};
        glm::vec3 centre{0.0f};
        glm::mat3 toLocal{1.0f};
        glm::vec3 halfExtents{0.0f};  // Box
        float radius = 0.0f;          // Sphere, Capsule, Cylinder
        float halfHeight = 0.0f;      // Capsule, Cylinder
        int axis = 1;                 // Capsule, Cylinder
    };

    // The physics world's own answer.
    bool QueryTouches(const glm::vec3& point) const;
    Shape Describe(const engine::Collider& collider) const;
    Verdict Classify(const Shape& shape, const glm::vec3& point) const;
    // Squared distance from a point in the shape's frame to the shape's core, and (out) the distance from
    // the core at which a probe starts to touch.
    float CoreDistance2(const Shape& shape, const glm::vec3& local, float& touchDistance) const;

    unsigned layerMask_;
    float probeRadius_;
    std::vector<Shape> shapes_;
};
