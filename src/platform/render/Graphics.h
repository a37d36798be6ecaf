#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// Immediate draws from game code, queued for this frame's render and drawn by every camera that
// sees `layer`. Nothing is kept for the next frame: ask again every frame.
class Graphics {
public:
    static constexpr int kMaxInstancesPerCall = 1023;

    // One mesh at `matrix` (object to world).
    static void DrawMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& matrix,
                         std::shared_ptr<const Material> material, int layer = 0);
    // `count` copies of a mesh, one per matrix, in one draw call. The material must allow instancing
    // and `count` must be at most 1023; otherwise nothing is drawn and an error is logged.
    // The matrices are copied, so the array may be reused at once. A count of 0 draws nothing.
    static void DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                                  const glm::mat4* matrices, int count, int layer = 0);
    // The matrices `matrices[i]` for every i of the lists of `picks` (a compacted list of the live ones of a
    // larger array), in as few instanced draw calls as the instance limit allows. None picked draws nothing.
    static void DrawMeshInstanced(const std::shared_ptr<const Mesh>& mesh,
                                  const std::shared_ptr<const Material>& material, const glm::mat4* matrices,
                                  std::span<const std::span<const std::uint32_t>> picks, int layer = 0);
};

}  // namespace engine
