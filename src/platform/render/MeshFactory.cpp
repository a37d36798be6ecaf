/*
 * Generates the basic shapes as meshes centred on the origin. Each generator works out corner
 * points and uvs, hands them to a MeshBuilder with a rough outward direction, and lets the builder
 * settle winding and face normals. Box and Plane share GridFace, which cuts long faces into cells;
 * the round shapes step around the y axis through OnCircle. Segment counts that are too low are
 * raised to the smallest that still gives a solid.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

// The three axes of one box face: its normal and the two directions across it.
struct FaceAxes {
    glm::vec3 normal;
    glm::vec3 u;
    glm::vec3 v;
};

// Opposite faces share the same u and v, so their corners run the same way round; only the normal
// passed to the builder tells them apart.
constexpr FaceAxes kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

// Grid lines across one side of a rounded box: the rounded band near each edge is cut at equal angles.
std::vector<float> RoundedLines(float half, float radius, int segments) {
    // Gives 2 * (segments + 1) ascending lines. With half 1, radius 0.25 and 2 segments: -1,
    // -0.854, -0.75, 0.75, 0.854, 1. The tangent reaches 1 at 45 degrees, so the outer lines land
    // on the box edge, where the neighbouring face takes over.
    std::vector<float> lines;
    const float inner = half - radius;
    for (int i = segments; i >= 0; --i) {
        lines.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * i / segments));
    }
    for (int i = 0; i <= segments; ++i) {
        lines.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * i / segments));
    }
    return lines;
}

// The world curve bends vertices only: a long face (a ground piece) is cut into cells so that it follows
// the bend instead of cutting straight through it. Shorter faces stay whole, so small pieces laid over
// one another in content keep their exact common plane.
constexpr float kLongestWholeFace = 8.0f;
constexpr float kLongestCell = 2.0f;
// A face from a bad file (huge, infinite) gets longer cells instead of an unbounded count.
constexpr float kMostCells = 256.0f;

int Cells(float length) {
    if (!(length > kLongestWholeFace)) {  // NaN included
        return 1;
    }
    // A length of 8 stays whole, 9 gives 5 cells of 1.8, and 1000 stops at 256 cells. The limit is
    // applied before the cast because an infinite float has no int value.
    return static_cast<int>(std::min(std::ceil(length / kLongestCell), kMostCells));
}

// The face from centre - u - v to centre + u + v as a grid of cells, its uvs running 0..1 across it.
void GridFace(MeshBuilder& builder, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v,
              const glm::vec3& normal) {
    // u and v are half extents, hence the doubling to get the full side.
    const int nu = Cells(2.0f * glm::length(u));
    const int nv = Cells(2.0f * glm::length(v));
    const auto at = [&](int i, int j) {
        // Maps i from 0..nu to -1..1, so the first and last grid lines fall exactly on the face's
        // edges.
        return centre + u * (2.0f * static_cast<float>(i) / static_cast<float>(nu) - 1.0f) +
               v * (2.0f * static_cast<float>(j) / static_cast<float>(nv) - 1.0f);
    };
    const auto uv = [&](int i, int j) {
        return glm::vec2(static_cast<float>(i) / static_cast<float>(nu), static_cast<float>(j) / static_cast<float>(nv));
    };
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            builder.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), normal,
                         {uv(i, j), uv(i + 1, j), uv(i + 1, j + 1), uv(i, j + 1)});
        }
    }
}

// Angle 0 lies on +x and a quarter turn on +z.
glm::vec3 OnCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Fits the cap's disc into the unit uv square: with radius 2, x = -2 gives 0, x = 0 gives 0.5 and
// x = 2 gives 1.
glm::vec2 CapUV(const glm::vec3& p, float radius) { return {p.x / radius * 0.5f + 0.5f, p.z / radius * 0.5f + 0.5f}; }

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(const glm::vec3& size) {
    MeshBuilder builder;
    const glm::vec3 half = size * 0.5f;
    for (const FaceAxes& face : kBoxFaces) {
        // Multiplying by half keeps just the axis in question: for size (2, 4, 6) the +x face has
        // centre (1, 0, 0), u (0, 0, 3) and v (0, 2, 0).
        GridFace(builder, face.normal * half, face.u * half, face.v * half, face.normal);
    }
    return builder.Build("Box");
}

std::shared_ptr<Mesh> MeshFactory::RoundedBox(const glm::vec3& size, float radius, int segments) {
    MeshBuilder builder;
    const glm::vec3 half = size * 0.5f;
    // The radius cannot exceed half the shortest side, or the inner box would turn inside out:
    // size (4, 2, 2) with radius 5 gets 1.
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = std::max(1, segments);
    const glm::vec3 inner = half - r;
    // A point on the plain box moves onto the rounded surface around the shrunken inner box.
    const auto round = [&](const glm::vec3& p) {
        // With half 1 and r 0.25, the edge point (1, 1, 0) has core (0.75, 0.75, 0) and is pulled
        // in to about (0.927, 0.927, 0).
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 out = p - core;
        const float length = glm::length(out);
        // With radius 0 the point is its own core; returning it as it is avoids dividing by zero.
        return length > 0.0f ? core + out / length * r : p;
    };
    for (const FaceAxes& face : kBoxFaces) {
        // The dot product picks the box's half size along the face's u axis.
        const std::vector<float> us = RoundedLines(glm::dot(glm::abs(face.u), half), r, steps);
        const std::vector<float> vs = RoundedLines(glm::dot(glm::abs(face.v), half), r, steps);
        const glm::vec3 c = face.normal * half;
        const auto at = [&](std::size_t i, std::size_t j) { return round(c + face.u * us[i] + face.v * vs[j]); };
        for (std::size_t i = 0; i + 1 < us.size(); ++i) {
            for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
                // Cells in the rounded band tilt away from the face normal, but by less than 90
                // degrees, so it still tells outside from inside.
                builder.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), face.normal);
            }
        }
    }
    return builder.Build("RoundedBox");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    MeshBuilder builder;
    const int n = std::max(3, segments);
    const float h = height * 0.5f;
    const glm::vec3 top(0, h, 0);
    const glm::vec3 bottom(0, -h, 0);
    for (int i = 0; i < n; ++i) {
        const float a0 = glm::two_pi<float>() * i / n;
        const float a1 = glm::two_pi<float>() * (i + 1) / n;
        // The direction at the middle of the side: with 4 segments the first side spans 0 to 90
        // degrees and looks towards 45.
        const glm::vec3 outward = OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f);
        const float u0 = static_cast<float>(i) / n;
        // The last side ends at u = 1, not back at 0, so the texture wraps once around without
        // running backwards at the seam.
        const float u1 = static_cast<float>(i + 1) / n;
        const glm::vec3 b0 = OnCircle(radius, a0, -h), b1 = OnCircle(radius, a1, -h);
        const glm::vec3 t0 = OnCircle(radius, a0, h), t1 = OnCircle(radius, a1, h);
        builder.Quad(b0, b1, t1, t0, outward, {glm::vec2(u0, 0), glm::vec2(u1, 0), glm::vec2(u1, 1), glm::vec2(u0, 1)});
        builder.Triangle(top, t0, t1, {0, 1, 0}, {0.5f, 0.5f}, CapUV(t0, radius), CapUV(t1, radius));
        builder.Triangle(bottom, b0, b1, {0, -1, 0}, {0.5f, 0.5f}, CapUV(b0, radius), CapUV(b1, radius));
    }
    return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
    MeshBuilder builder;
    const int n = std::max(3, segments);
    const float h = height * 0.5f;
    const glm::vec3 tip(0, h, 0);
    const glm::vec3 base(0, -h, 0);
    for (int i = 0; i < n; ++i) {
        const float a0 = glm::two_pi<float>() * i / n;
        const float a1 = glm::two_pi<float>() * (i + 1) / n;
        const glm::vec3 b0 = OnCircle(radius, a0, -h), b1 = OnCircle(radius, a1, -h);
        const glm::vec3 outward = OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f);
        // The outward hint is level although the side slopes; it only has to point to the outer
        // side. The tip takes u = 0.5 in each triangle.
        builder.Triangle(tip, b0, b1, outward, {0.5f, 1.0f}, {static_cast<float>(i) / n, 0.0f},
                         {static_cast<float>(i + 1) / n, 0.0f});
        builder.Triangle(base, b0, b1, {0, -1, 0}, {0.5f, 0.5f}, CapUV(b0, radius), CapUV(b1, radius));
    }
    return builder.Build("Cone");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    MeshBuilder builder;
    const int n = std::max(3, segments);
    // Two rings are the least that leave a row of points at the equator between the poles.
    const int m = std::max(2, rings);
    const auto at = [&](int i, int j) {
        // Latitude runs from -90 degrees at j = 0 to +90 at j = m, so v grows from the bottom pole
        // to the top.
        const float lat = glm::pi<float>() * (static_cast<float>(j) / m - 0.5f);
        const float lon = glm::two_pi<float>() * i / n;
        return OnCircle(radius * std::cos(lat), lon, radius * std::sin(lat));
    };
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i) {
            const glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            const float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
            const float v0 = static_cast<float>(j) / m, v1 = static_cast<float>(j + 1) / m;
            // The sphere is centred on the origin, so the sum of the four corners points outward
            // through the middle of the quad.
            builder.Quad(a, b, c, d, a + b + c + d,
                         {glm::vec2(u0, v0), glm::vec2(u1, v0), glm::vec2(u1, v1), glm::vec2(u0, v1)});
        }
    }
    return builder.Build("Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth) {
    MeshBuilder builder;
    // Lies at y = 0 facing up and is cut like a box face: 20 by 4 becomes 10 by 1 cells.
    GridFace(builder, glm::vec3(0.0f), {width * 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, depth * 0.5f}, {0, 1, 0});
    return builder.Build("Plane");
}

std::shared_ptr<Mesh> MeshFactory::Quad(float width, float height) {
    MeshBuilder builder;
    const float x = width * 0.5f, y = height * 0.5f;
    // Looks towards -z and stays a single quad at any size. The corners start at the lower left to
    // match the default uvs, which put (0, 0) there.
    builder.Quad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {0, 0, -1});
    return builder.Build("Quad");
}

}  // namespace engine
