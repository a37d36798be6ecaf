/*
 * Distance helpers: the float one leaves out the square root, and the integer one sums in 64 bits
 * and narrows only after a range check.
 */
#include "util/Vector2Extensions.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

// From (3, 4) to (0, 0) this is 25, so compare it with a squared radius.
float Vector2Extensions::SqrDistance(const glm::vec2& v, const glm::vec2& other) {
    const glm::vec2 d = v - other;
    return glm::dot(d, d);
}

int Vector2Extensions::ManhattanDistance(const glm::ivec2& a, const glm::ivec2& b) {
    // Each difference fits 33 bits, their sum 34: 64-bit arithmetic cannot overflow.
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    const std::int64_t distance = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    // Points at x = -2147483648 and x = 2147483647 on one row are 4294967295 apart and end up
    // here.
    if (distance > std::numeric_limits<int>::max()) {
        throw std::overflow_error("Vector2Extensions::ManhattanDistance: distance between (" + std::to_string(a.x) +
                                  ", " + std::to_string(a.y) + ") and (" + std::to_string(b.x) + ", " +
                                  std::to_string(b.y) + ") does not fit an int");
    }
    return static_cast<int>(distance);
}
