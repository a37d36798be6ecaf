#pragma once
#include <glm/glm.hpp>

namespace engine {
class BoxCollider;
}

// Small 3-vector helpers.
class Vector3Extensions {
public:
    static glm::vec3 SetX(const glm::vec3& v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 SetY(const glm::vec3& v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(const glm::vec3& v, float z) { return {v.x, v.y, z}; }
    static glm::vec3 Divide(const glm::vec3& dividend, const glm::vec3& divisor) { return dividend / divisor; }
    // x × y × z; throws std::overflow_error when the product does not fit an int.
    static int Area(const glm::ivec3& vector);
    // A point drawn uniformly inside the box, in world space (the box's transform scales, turns and moves it).
    static glm::vec3 GetRandomPointInCollider(const engine::BoxCollider& area);
};
