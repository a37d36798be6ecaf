#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace uiart {

// A shape as a signed distance in pixels (negative inside) at a point of the picture (y down).
using Sdf = std::function<float(glm::vec2)>;

namespace sdf {

Sdf Circle(glm::vec2 centre, float radius);
// Axis-aligned ellipse; the distance is exact on the outline, which is all coverage needs.
Sdf Ellipse(glm::vec2 centre, glm::vec2 radii);
Sdf RoundBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
// A box by its corners.
Sdf RoundRect(glm::vec2 min, glm::vec2 max, float radius);
// A stroke from a to b with round caps.
Sdf Segment(glm::vec2 a, glm::vec2 b, float halfWidth);
// A stroke through the points in order.
Sdf Polyline(const std::vector<glm::vec2>& points, float halfWidth);
// A closed polygon, corners in either order.
Sdf Polygon(std::vector<glm::vec2> points);
// An n-pointed star.
Sdf Star(glm::vec2 centre, float outer, float inner, int points, float rotationDegrees = 0.0f);
// A ring stroke of radius r around `facingDegrees` (0 = right, 90 = down), `halfApertureDegrees` either side.
Sdf Arc(glm::vec2 centre, float radius, float halfWidth, float facingDegrees, float halfApertureDegrees);
// The half plane below the line y (y down).
Sdf Below(float y);

Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> shapes);
Sdf Subtract(Sdf a, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// Grows (positive) or shrinks (negative) the shape; also rounds its corners when growing.
Sdf Offset(Sdf a, float by);
// A hollow outline of the shape's edge.
Sdf Outline(Sdf a, float halfWidth);
Sdf Translate(Sdf a, glm::vec2 by);
Sdf Rotate(Sdf a, glm::vec2 around, float degrees);
Sdf Scale(Sdf a, glm::vec2 around, float factor);
Sdf MirrorX(Sdf a, float axisX);

}  // namespace sdf
}  // namespace uiart
