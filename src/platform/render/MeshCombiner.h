#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine {

// Merges meshes that are drawn with one material into one mesh, so a still model of many parts costs
// one draw call per material. Each part is placed by its matrix; mirrored parts keep their front faces.
class MeshCombiner {
public:
    void Add(const Mesh& mesh, const glm::mat4& matrix);
    bool empty() const { return vertices_.empty(); }
    // Null when nothing was added.
    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
