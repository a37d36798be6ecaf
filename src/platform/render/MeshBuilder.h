#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine {

// Collects flat-shaded faces: every triangle gets its own three vertices with the face normal.
// Callers say which way a face looks; the winding is fixed up to match, so generators need not care.
class MeshBuilder {
public:
    using QuadUVs = std::array<glm::vec2, 4>;
    static constexpr QuadUVs kUnitQuadUVs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};

    // Zero-area triangles are skipped (poles of a sphere, collapsed corners).
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward,
                  const glm::vec2& uvA = {0, 0}, const glm::vec2& uvB = {0, 0}, const glm::vec2& uvC = {0, 0});
    // Corners in order around the edge, either way round.
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec3& outward, const QuadUVs& uvs = kUnitQuadUVs);

    std::shared_ptr<Mesh> Build(std::string name);

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
};

}  // namespace engine
