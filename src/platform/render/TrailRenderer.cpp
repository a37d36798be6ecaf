/*
 * Records where a moving object has been and turns that path into a strip of quads. LateUpdate
 * maintains the dropped points; BuildMesh copies them with the live position into a ribbon with
 * ages, then fills the mesh from it. These steps share the buffers in state_, so the returned mesh
 * holds only until the next BuildMesh or the end of the trail. Enabling and disabling keep the
 * registry behind All current.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/render/EnabledRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace engine {

void TrailRenderer::Clear() { state_->points.clear(); }

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Runs before the emitting test so that a trail which stopped emitting still dies away.
    DropExpired(now);
    if (!emitting) {
        return;
    }
    const glm::vec3 position = transform().position();
    auto& points = state_->points;
    // Measured from the last dropped point, not from the last frame, so slow movement adds up: at
    // a spacing of 0.1, steps of 0.04 drop a point on the third one.
    if (points.empty() || glm::distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

void TrailRenderer::DropExpired(double now) {
    auto& points = state_->points;
    // Points are appended as game time advances, so the first live one ends the expired run. Here
    // `p.time` is the moment of the drop and plain `time` the lifetime; an age equal to the
    // lifetime still counts as alive.
    const auto alive = std::find_if(points.begin(), points.end(), [&](const Point& p) { return now - p.time <= time; });
    points.erase(points.begin(), alive);
}

const Mesh* TrailRenderer::BuildMesh(const glm::vec3& viewForward) {
    const double now = Time::time();
    CollectRibbon(now);
    // A quad needs two points, and FillMesh divides by the point count less one.
    if (state_->ribbon.size() < 2) {
        return nullptr;
    }
    FillMesh(alignment == TrailAlignment::Ground ? glm::vec3(0, 1, 0) : -viewForward);
    return &state_->mesh;
}

void TrailRenderer::CollectRibbon(double now) {
    State& s = *state_;
    s.ribbon.clear();
    s.ages.clear();
    for (const Point& p : s.points) {
        s.ribbon.push_back(p.position);
        // Age as a share of the lifetime: 2 seconds into 5 gives 0.4. A lifetime of zero or less
        // skips the division and counts as fully aged.
        s.ages.push_back(time > 0.0f ? std::clamp(static_cast<float>((now - p.time) / time), 0.0f, 1.0f) : 1.0f);
    }
    const glm::vec3 head = transform().position();
    // A head that sits exactly on the newest point would only add a segment of no length.
    if (emitting && (s.ribbon.empty() || s.ribbon.back() != head)) {
        s.ribbon.push_back(head);
        s.ages.push_back(0.0f);
    }
}

void TrailRenderer::FillMesh(const glm::vec3& up) {
    State& s = *state_;
    auto& vertices = s.mesh.EditVertices();
    auto& normals = s.mesh.EditNormals();
    auto& uvs = s.mesh.EditUVs();
    auto& colors = s.mesh.EditColors();
    auto& indices = s.mesh.EditIndices();
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    const std::size_t n = s.ribbon.size();
    glm::vec3 side(1, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points take their direction from the previous to the next point, which evens out
        // corners; the two ends use their single segment.
        const glm::vec3 along = s.ribbon[std::min(i + 1, n - 1)] - s.ribbon[i == 0 ? 0 : i - 1];
        const glm::vec3 across = glm::cross(up, along);
        // The cross product vanishes when the neighbours coincide or the path runs along `up`, and
        // normalizing it would give NaN. Until a usable side turns up, the X axis serves.
        if (glm::length(across) > 1e-6f) {
            side = glm::normalize(across);  // a sharp reversal keeps the last good side
        }
        const float t = s.ages[i];
        const float halfWidth = glm::mix(startWidth, endWidth, t) * 0.5f;
        const glm::vec4 color = glm::mix(startColor, endColor, t);
        // Runs from 0 at the oldest point to 1 at the newest by index, not by length: the third of
        // five points gets 0.5.
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices.insert(vertices.end(), {s.ribbon[i] - side * halfWidth, s.ribbon[i] + side * halfWidth});
        normals.insert(normals.end(), {up, up});
        uvs.insert(uvs.end(), {glm::vec2(u, 0.0f), glm::vec2(u, 1.0f)});
        colors.insert(colors.end(), {color, color});
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        // Front faces wind so that cross(b - a, c - a) points at the viewer (`up`).
        const bool keep = glm::dot(glm::cross(vertices[r0] - vertices[l0], vertices[r1] - vertices[l0]), up) >= 0.0f;
        // Point i owns vertices 2i and 2i + 1. The first quad is 0,1,3 and 0,3,2 when kept, or
        // 0,3,1 and 0,2,3 when flipped.
        indices.insert(indices.end(), {l0, keep ? r0 : r1, keep ? r1 : r0, l0, keep ? r1 : l1, keep ? l1 : r1});
    }
    s.mesh.Apply();
}

const Material& TrailRenderer::drawMaterial() const {
    // Built on first need and then shared by the trails that have no material of their own.
    static const std::shared_ptr<Material> plain = [] {
        auto m = Material::Create("Trail", glm::vec4(1.0f), RenderMode::Transparent);
        m->lit = false;
        m->doubleSided = true;
        return m;
    }();
    return material ? *material : *plain;
}

const std::vector<TrailRenderer*>& TrailRenderer::All() { return EnabledRegistry<TrailRenderer>::All(); }

void TrailRenderer::OnEnable() { EnabledRegistry<TrailRenderer>::Add(this); }

void TrailRenderer::OnDisable() { EnabledRegistry<TrailRenderer>::Remove(this); }

}  // namespace engine
