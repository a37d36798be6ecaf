/*
 * Appends transformed copies of meshes to one set of arrays and makes a single mesh of them. Add
 * fills in absent attributes, so the four vertex arrays stay equally long. Build copies the
 * arrays, so parts can still be added and Build called again afterwards.
 */
#include "platform/render/MeshCombiner.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

// Parts without normals, uvs or colours get the values the shader assumes for them.
void MeshCombiner::Add(const Mesh& mesh, const glm::mat4& matrix) {
    // Shifts this part's indices past the vertices already stored: after 24 vertices, index 5
    // becomes 29.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    const std::size_t n = mesh.vertices().size();
    for (std::size_t i = 0; i < n; ++i) {
        vertices_.push_back(glm::vec3(matrix * glm::vec4(mesh.vertices()[i], 1.0f)));
        const glm::vec3 normal = i < mesh.normals().size() ? normalMatrix * mesh.normals()[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        normals_.push_back(glm::length(normal) > 0.0f ? glm::normalize(normal) : normal);
        uvs_.push_back(i < mesh.uvs().size() ? mesh.uvs()[i] : glm::vec2(0.0f));
        colors_.push_back(i < mesh.colors().size() ? mesh.colors()[i] : glm::vec4(1.0f));
    }
    // A negative determinant, as from scale (-1,1,1), reverses the winding; swapping each
    // triangle's last two indices restores it.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
    const auto& indices = mesh.indices();
    // Leaves out an incomplete last triangle: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        indices_.push_back(first + indices[t]);
        indices_.push_back(first + indices[mirrored ? t + 2 : t + 1]);
        indices_.push_back(first + indices[mirrored ? t + 1 : t + 2]);
    }
}

std::shared_ptr<Mesh> MeshCombiner::Build(std::string name) const {
    if (empty()) {
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUVs(uvs_);
    mesh->SetColors(colors_);
    mesh->SetIndices(indices_);
    return mesh;
}

}  // namespace engine
