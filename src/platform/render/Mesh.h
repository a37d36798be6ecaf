#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/GpuSlot.h"

namespace engine {

// Triangles with per-vertex positions and normals, optional uvs and colours (one sub-mesh).
// Front faces wind clockwise seen from the front: in our left-handed frame the face normal is
// cross(b - a, c - a).
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUVs(std::vector<glm::vec2> uvs);
    void SetColors(std::vector<glm::vec4> colors);
    void SetIndices(std::vector<std::uint32_t> indices);

    // In-place editing for meshes rebuilt every frame (trails): fill these, then call Apply().
    std::vector<glm::vec3>& EditVertices() { return vertices_; }
    std::vector<glm::vec3>& EditNormals() { return normals_; }
    std::vector<glm::vec2>& EditUVs() { return uvs_; }
    std::vector<glm::vec4>& EditColors() { return colors_; }
    std::vector<std::uint32_t>& EditIndices() { return indices_; }
    // Recomputes the bounds and marks the mesh for upload.
    void Apply();

    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int indexCount() const { return static_cast<int>(indices_.size()); }
    int triangleCount() const { return indexCount() / 3; }

    // False with the reason when optional arrays do not match the vertex count or an index is out of range.
    bool Validate(std::string& error) const;

    // Bumped by every change, so a backend knows when to upload again.
    std::uint64_t version() const { return version_; }
    const GpuSlot& gpu() const { return gpu_; }

private:
    void Changed();

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    GpuSlot gpu_;
};

}  // namespace engine
