/*
 * Builds a rounded box as a stack of horizontal rings with equal vertex counts, so that vertex i
 * of one ring pairs with vertex i of the next. TuftMound::Build works out the sizes, adds the
 * rings from the top down, fans the top closed and joins neighbouring rings with bands. A ring has
 * to be added before any triangle that uses it, because Triangle reads positions and normals to
 * settle the winding.
 */
#include "snow/TuftMound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/Mesh.h"

namespace {

// Signs of the four vertical edges, in order around the box.
constexpr glm::vec2 kCorners[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

struct Rings {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;

    // One ring at height `y` whose normals lean `theta` from straight up; `spread` is how far it reaches
    // beyond the flat inner box.
    void AddRing(const glm::vec2& inner, float y, float spread, float theta, int corner) {
        for (int q = 0; q < 4; ++q) {
            const float start = glm::half_pi<float>() * static_cast<float>(q);
            // Both ends of the quarter turn are included, so the last vertex of one edge and the
            // first of the next share a phi, and the flat side between them gets a single normal
            // direction.
            for (int i = 0; i <= corner; ++i) {
                const float phi = start + glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(corner);
                const glm::vec2 out(std::cos(phi), std::sin(phi));
                const glm::vec2 at = kCorners[q] * inner + out * spread;
                vertices.emplace_back(at.x, y, at.y);
                normals.emplace_back(std::sin(theta) * out.x, std::cos(theta), std::sin(theta) * out.y);
            }
        }
    }

    // Wound to face along the shape's normals; zero-area ones (where a ring collapses) are left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::length(face) < 1e-9f) {
            return;
        }
        const bool flip = glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f;
        indices.insert(indices.end(), {a, flip ? c : b, flip ? b : c});
    }

    void Band(std::uint32_t upper, std::uint32_t lower, std::uint32_t loop) {
        for (std::uint32_t i = 0; i < loop; ++i) {
            const std::uint32_t j = (i + 1) % loop;
            Triangle(upper + i, lower + i, lower + j);
            Triangle(upper + i, lower + j, upper + j);
        }
    }
};

}  // namespace

std::shared_ptr<engine::Mesh> TuftMound::Build(const glm::vec3& size, float rounding, int corner, int bands) {
    const glm::vec3 half = glm::max(size * 0.5f, glm::vec3(0.0f));
    // The half sizes were raised to at least 0 above, since std::clamp needs an upper bound no
    // lower than its lower one.
    const float r = std::clamp(rounding, 0.0f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - r;
    corner = std::max(1, corner);
    bands = std::max(1, bands);
    // For size 1 each way, rounding 0.25, corner 2 and bands 2, loop is 12 and the rings stand at
    // y = 0.5, about 0.427, 0.25 and -0.25, which makes 48 vertices.
    const auto loop = static_cast<std::uint32_t>(4 * (corner + 1));
    Rings rings;
    for (int k = 0; k <= bands; ++k) {
        const float theta = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(bands);
        rings.AddRing({inner.x, inner.z}, inner.y + r * std::cos(theta), r * std::sin(theta), theta, corner);
    }
    if (inner.y > 0.0f) {
        rings.AddRing({inner.x, inner.z}, -inner.y, r, glm::half_pi<float>(), corner);  // straight down into the ground
        // The extra ring counts as one more band, or the loop below would leave the sides open.
        ++bands;
    }
    // The top ring has spread 0, so each corner's vertices coincide; Triangle drops the empty fan
    // pieces this gives.
    for (std::uint32_t i = 1; i + 1 < loop; ++i) {
        rings.Triangle(0, i, i + 1);  // the flat top
    }
    for (int k = 0; k < bands; ++k) {
        rings.Band(static_cast<std::uint32_t>(k) * loop, static_cast<std::uint32_t>(k + 1) * loop, loop);
    }
    auto mesh = std::make_shared<engine::Mesh>("TuftMound");
    mesh->SetVertices(std::move(rings.vertices));
    mesh->SetNormals(std::move(rings.normals));
    mesh->SetIndices(std::move(rings.indices));
    return mesh;
}
