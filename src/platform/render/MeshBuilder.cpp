/*
 * Gathers separate triangles in three parallel arrays and hands them over as one mesh. Quad splits
 * into two calls of Triangle, which settles winding and normal; Build then moves the arrays out
 * and leaves the builder empty for another mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <numeric>

namespace engine {

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward,
                           const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // The length is twice the area, and dividing by 0 would spoil the normal.
    if (length < 1e-9f) {
        return;
    }
    normal /= length;
    // Only the sign counts, so outward may be rough and of any length. For (0,0,0), (1,0,0),
    // (0,0,1) the normal is (0,-1,0); with outward (0,1,0) the last two corners swap and the
    // normal turns up.
    const bool flip = glm::dot(normal, outward) < 0.0f;
    const glm::vec3& second = flip ? c : b;
    const glm::vec3& third = flip ? b : c;
    vertices_.insert(vertices_.end(), {a, second, third});
    const glm::vec3 n = flip ? -normal : normal;
    normals_.insert(normals_.end(), {n, n, n});
    uvs_.insert(uvs_.end(), {uvA, flip ? uvC : uvB, flip ? uvB : uvC});
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& outward, const QuadUVs& uvs) {
    Triangle(a, b, c, outward, uvs[0], uvs[1], uvs[2]);
    Triangle(a, c, d, outward, uvs[0], uvs[2], uvs[3]);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    std::vector<std::uint32_t> indices(vertices_.size());
    std::iota(indices.begin(), indices.end(), 0u);
    mesh->SetNormals(std::move(normals_));
    mesh->SetUVs(std::move(uvs_));
    mesh->SetIndices(std::move(indices));
    mesh->SetVertices(std::move(vertices_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    return mesh;
}

}  // namespace engine
