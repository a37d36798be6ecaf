#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle from `min` (bottom-left) to `max` (top-right).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromSize(const glm::vec2& position, const glm::vec2& size) { return {position, position + size}; }

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges included, so a point on a shared border hits both neighbours.
    bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
    Rect Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    // The point at normalised position `t` (0,0 bottom-left, 1,1 top-right).
    glm::vec2 At(const glm::vec2& t) const { return min + size() * t; }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
