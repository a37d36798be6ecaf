/*
 * Builds shapes as closures that give a signed distance for a point. Primitives compute it from
 * geometry; combinators wrap other shapes and either change the returned distance or move the
 * query point before asking the inner shape. Moving a shape therefore applies the inverse move to
 * the point. Captures are by value, so a composed shape owns its parts.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace uiart::sdf {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

glm::vec2 Turn(glm::vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // A zero-length segment counts as the point a, which avoids dividing by zero.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

Sdf Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Sdf Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return [=](glm::vec2 p) {
        const glm::vec2 q = (p - centre) / radii;
        // The smaller radius brings the unit-circle distance back to pixels but understates it
        // along the longer axis: with radii 40 and 20, a point 60 to the right gives (1.5 - 1) *
        // 20 = 10, not 20.
        return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

Sdf RoundBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    return [=](glm::vec2 p) {
        // Measures against a box shrunk by the radius; subtracting the radius at the end grows it
        // back with round corners. The min term supplies the negative distance inside the shrunken
        // box, where the length is 0.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Sdf RoundRect(glm::vec2 min, glm::vec2 max, float radius) {
    return RoundBox((min + max) * 0.5f, (max - min) * 0.5f, radius);
}

Sdf Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    return [=](glm::vec2 p) { return SegmentDistance(p, a, b) - halfWidth; };
}

Sdf Polyline(const std::vector<glm::vec2>& points, float halfWidth) {
    return [=](glm::vec2 p) {
        float d = 1e9f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
        }
        return d - halfWidth;
    };
}

Sdf Polygon(std::vector<glm::vec2> points) {
    return [points = std::move(points)](glm::vec2 p) {
        float d = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[i], b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Each edge crossed to the right of p flips the result, so corner order does not
            // matter. The first test also rejects horizontal edges, which keeps the division away
            // from zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -d : d;
    };
}

Sdf Star(glm::vec2 centre, float outer, float inner, int points, float rotationDegrees) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // With y down, -90 degrees puts the first outer corner at the top; five points make ten
        // corners, 36 degrees apart.
        const float angle = (rotationDegrees - 90.0f) * kDegrees + std::numbers::pi_v<float> * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(corners));
}

Sdf Arc(glm::vec2 centre, float radius, float halfWidth, float facingDegrees, float halfApertureDegrees) {
    const float aperture = halfApertureDegrees * kDegrees;
    const glm::vec2 end = radius * glm::vec2(std::cos(aperture), std::sin(aperture));
    return [=](glm::vec2 p) {
        // Turning the facing direction onto +x and folding y leaves one half of the arc and a
        // single end to measure against.
        glm::vec2 q = Turn(p - centre, -facingDegrees * kDegrees);
        q.y = std::abs(q.y);
        const float angle = std::atan2(q.y, q.x);
        const float d = angle <= aperture ? std::abs(glm::length(q) - radius) : glm::length(q - end);
        return d - halfWidth;
    };
}

Sdf Below(float y) {
    return [=](glm::vec2 p) { return y - p.y; };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Sdf Union(std::vector<Sdf> shapes) {
    return [shapes = std::move(shapes)](glm::vec2 p) {
        float d = 1e9f;
        for (const auto& s : shapes) {
            d = std::min(d, s(p));
        }
        return d;
    };
}

Sdf Subtract(Sdf a, Sdf cut) {
    // Negating a distance swaps inside and outside, so this keeps the part of a that lies outside
    // cut.
    return [=](glm::vec2 p) { return std::max(a(p), -cut(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Offset(Sdf a, float by) {
    return [=](glm::vec2 p) { return a(p) - by; };
}

Sdf Outline(Sdf a, float halfWidth) {
    return [=](glm::vec2 p) { return std::abs(a(p)) - halfWidth; };
}

Sdf Translate(Sdf a, glm::vec2 by) {
    return [=](glm::vec2 p) { return a(p - by); };
}

Sdf Rotate(Sdf a, glm::vec2 around, float degrees) {
    return [=](glm::vec2 p) { return a(around + Turn(p - around, -degrees * kDegrees)); };
}

Sdf Scale(Sdf a, glm::vec2 around, float factor) {
    // The point is divided by the factor, so the distance is multiplied by it to stay in picture
    // pixels; factor must not be 0.
    return [=](glm::vec2 p) { return a(around + (p - around) / factor) * factor; };
}

Sdf MirrorX(Sdf a, float axisX) {
    return [=](glm::vec2 p) { return a({2.0f * axisX - p.x, p.y}); };
}

}  // namespace uiart::sdf
