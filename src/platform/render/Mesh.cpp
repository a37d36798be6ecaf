/*
 * Replaces a mesh's arrays and keeps bounds_ and version_ in step with them. Each setter ends in
 * Changed, and SetVertices gets there through Apply, because the bounds depend on positions alone.
 * Setters do not compare array sizes, so they can run in any order; Validate checks the finished
 * mesh.
 */
#include "platform/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    Apply();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    indices_ = std::move(indices);
    Changed();
}

void Mesh::Apply() {
    if (vertices_.empty()) {
        bounds_ = {};
    } else {
        // Starting from a real vertex keeps the origin out of the box: x values 2 and 5 give 2 to
        // 5, not 0 to 5.
        glm::vec3 lo = vertices_.front();
        glm::vec3 hi = lo;
        for (const glm::vec3& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    Changed();
}

void Mesh::Changed() { ++version_; }

bool Mesh::Validate(std::string& error) const {
    const std::size_t n = vertices_.size();
    // With 4 vertices, an optional array may hold 0 or 4 entries, but not 3.
    const auto matches = [n](std::size_t size) { return size == 0 || size == n; };
    if (!matches(normals_.size()) || !matches(uvs_.size()) || !matches(colors_.size())) {
        error = "mesh \"" + name_ + "\": normals, uvs or colours do not match its " + std::to_string(n) + " vertices";
        return false;
    }
    if (indices_.size() % 3 != 0) {
        error = "mesh \"" + name_ + "\": " + std::to_string(indices_.size()) + " indices do not make whole triangles";
        return false;
    }
    for (std::uint32_t index : indices_) {
        // Indices count from 0, so with 4 vertices the highest valid one is 3.
        if (index >= n) {
            error = "mesh \"" + name_ + "\": index " + std::to_string(index) + " is past its " + std::to_string(n) +
                    " vertices";
            return false;
        }
    }
    return true;
}

}  // namespace engine
