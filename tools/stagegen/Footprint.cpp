/*
 * Holds a rectangle or disc as centre, size and yaw, and answers questions about it in world
 * coordinates. Turn is the one place that defines the rotation: Outline uses it to carry local
 * corners out to the world, and Contains uses it with the opposite yaw to bring a world point
 * back, so the two must stay inverse to each other. Strip relies on YawOf matching the same
 * convention. The box corners of a rectangle are gathered from its Outline.
 */
#include "Footprint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace stagegen {

Footprint::Footprint(Kind kind, glm::vec2 centre, glm::vec2 size, float yaw)
    : kind_(kind), centre_(centre), size_(size), yaw_(yaw) {}

Footprint Footprint::Rect(glm::vec2 centre, glm::vec2 size, float yaw) { return {Kind::Rect, centre, size, yaw}; }

Footprint Footprint::Strip(glm::vec2 from, glm::vec2 to, float width) {
    const glm::vec2 along = to - from;
    // The width lies on local X and the length on local Z, because YawOf measures from +Z. From
    // (0, 0) to (3, 4) gives centre (1.5, 2), length 5 and yaw about 36.9; the ends are cut square
    // at both points.
    return {Kind::Rect, (from + to) * 0.5f, {width, glm::length(along)}, YawOf(along)};
}

Footprint Footprint::Disc(glm::vec2 centre, float radius) {
    return {Kind::Disc, centre, {radius * 2.0f, radius * 2.0f}, 0.0f};
}

glm::vec2 Footprint::Turn(glm::vec2 local, float yaw) {
    const float r = glm::radians(yaw);
    const float c = std::cos(r);
    const float s = std::sin(r);
    // The engine's local X axis lands on (c, -s) and its Z axis on (s, c).
    return {local.x * c + local.y * s, -local.x * s + local.y * c};
}

// The arguments are x first, not the usual y first, so that +Z is zero degrees and +X is 90.
float Footprint::YawOf(glm::vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

Footprint Footprint::Grown(float by) const {
    // Growth counts on both sides of an axis, hence twice `by`. Shrinking stops at zero per axis:
    // 4 x 10 grown by -3 becomes 0 x 4, not -2 x 4.
    return {kind_, centre_, glm::max(size_ + glm::vec2(2.0f * by), glm::vec2(0.0f)), yaw_};
}

bool Footprint::Contains(glm::vec2 point) const {
    const glm::vec2 d = point - centre_;
    if (kind_ == Kind::Disc) {
        return glm::dot(d, d) <= radius() * radius();
    }
    // Turning the point back lets the test use plain half sizes; points on the border count as
    // inside.
    const glm::vec2 local = Turn(d, -yaw_);
    return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
}

std::vector<Edge> Footprint::Outline(float maxChord) const {
    std::vector<Edge> edges;
    if (kind_ == Kind::Disc) {
        const float circumference = glm::two_pi<float>() * radius();
        // The arc is divided, and a chord is shorter than its arc, so the limit holds: radius 3
        // with a limit of 1 gives 18.85, so 19 chords. Small discs keep at least 8 sides.
        const int chords = std::max(8, static_cast<int>(std::ceil(circumference / maxChord)));
        for (int i = 0; i < chords; ++i) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(chords);
            const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(chords);
            const glm::vec2 p0 = centre_ + radius() * glm::vec2(std::cos(a0), std::sin(a0));
            const glm::vec2 p1 = centre_ + radius() * glm::vec2(std::cos(a1), std::sin(a1));
            // The middle of the chord seen from the centre gives the outward side, which needs a
            // radius above zero to have a direction.
            edges.push_back({p0, p1, glm::normalize((p0 + p1) * 0.5f - centre_), true});
        }
        return edges;
    }
    const glm::vec2 h = size_ * 0.5f;
    // Corner i to corner i + 1 is the side facing normals[i], so both tables must keep the same
    // order.
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    const glm::vec2 normals[4] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        edges.push_back({centre_ + Turn(corners[i], yaw_), centre_ + Turn(corners[(i + 1) % 4], yaw_),
                         Turn(normals[i], yaw_), false});
    }
    return edges;
}

glm::vec2 Footprint::Min() const {
    if (kind_ == Kind::Disc) {
        // Exact from the radius, since the chord ends of an outline need not touch the disc's
        // extreme points.
        return centre_ - glm::vec2(radius());
    }
    glm::vec2 low = centre_;
    // Four sides start at four different corners, so looking at `a` alone covers them. The chord
    // length has no effect on a rectangle.
    for (const Edge& edge : Outline(1.0f)) {
        low = glm::min(low, edge.a);
    }
    return low;
}

glm::vec2 Footprint::Max() const {
    if (kind_ == Kind::Disc) {
        return centre_ + glm::vec2(radius());
    }
    glm::vec2 high = centre_;
    for (const Edge& edge : Outline(1.0f)) {
        high = glm::max(high, edge.a);
    }
    return high;
}

}  // namespace stagegen
