#pragma once
#include <glm/glm.hpp>

// Small 2-vector helpers.
class Vector2Extensions {
public:
    static glm::vec2 SetX(const glm::vec2& v, float x) { return {x, v.y}; }
    static glm::vec2 SetY(const glm::vec2& v, float y) { return {v.x, y}; }
    // The z of the 3D cross product: positive when other lies counter-clockwise of v.
    static float Cross(const glm::vec2& v, const glm::vec2& other) { return v.x * other.y - v.y * other.x; }
    static float SqrDistance(const glm::vec2& v, const glm::vec2& other);
    // Throws std::overflow_error when the distance does not fit an int.
    static int ManhattanDistance(const glm::ivec2& a, const glm::ivec2& b);
};
