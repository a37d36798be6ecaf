/*
 * Computes corner points for paths and loops as plain lists. The closed shapes go round from +x
 * towards +z and do not repeat their first point at the end, so closing them is left to the user
 * of the list; the zigzag is an open line.
 */
#include "Outlines.h"

#include <cmath>

namespace stagegen {

std::vector<glm::vec2> Outlines::Octagon(glm::vec2 centre, glm::vec2 half, float cut) {
    const glm::vec2 h = half;
    // With half size (11, 17) and cut 6 the bottom side runs from (-5, -17) to (5, -17), and the
    // next point is (11, -11).
    return {centre + glm::vec2(-h.x + cut, -h.y), centre + glm::vec2(h.x - cut, -h.y),
            centre + glm::vec2(h.x, -h.y + cut),  centre + glm::vec2(h.x, h.y - cut),
            centre + glm::vec2(h.x - cut, h.y),   centre + glm::vec2(-h.x + cut, h.y),
            centre + glm::vec2(-h.x, h.y - cut),  centre + glm::vec2(-h.x, -h.y + cut)};
}

std::vector<glm::vec2> Outlines::Polygon(glm::vec2 centre, float radius, int sides, float startDegrees) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < sides; ++i) {
        // Dividing by `sides`, not by one less, keeps the last corner one step short of the first.
        const float a = glm::radians(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

std::vector<glm::vec2> Outlines::Zigzag(float swing, float fromZ, float step, int bends) {
    std::vector<glm::vec2> points;
    // Both ends count, so 3 bends give 4 points.
    for (int i = 0; i <= bends; ++i) {
        points.emplace_back(i % 2 == 0 ? -swing : swing, fromZ + step * static_cast<float>(i));
    }
    return points;
}

}  // namespace stagegen
