#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// Draws asked for by game code this frame (Graphics::DrawMesh and DrawMeshInstanced), drawn by every
// camera whose culling mask has their layer. Entries of an earlier frame are dropped on the first request
// of a new frame, so a queue nobody renders (headless without a renderer) never grows.
class DrawQueue {
public:
    struct Entry {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        int firstMatrix = 0;  // into matrices(); -1 for instances whose matrices were not kept
        int count = 0;
        int layer = 0;
        bool instanced = false;
    };

    static DrawQueue& Instance();

    void Add(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, const glm::mat4* matrices,
             int count, int layer, bool instanced);
    // Instanced entries of `matrices[i]` for every i of `picks`, in order, at most `perEntry` to an entry.
    void AddPicked(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                   const glm::mat4* matrices, std::span<const std::span<const std::uint32_t>> picks, int layer,
                   int perEntry);
    // Off where nothing is drawn (headless): instanced entries keep their counts but not their matrices.
    void SetKeepsInstanceMatrices(bool keep) { keepsInstanceMatrices_ = keep; }
    // Forgets everything queued; capacity is kept for the next frame.
    void Clear();

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<glm::mat4>& matrices() const { return matrices_; }

private:
    void DropOldFrame();

    std::vector<Entry> entries_;
    std::vector<glm::mat4> matrices_;
    std::int64_t frame_ = -1;
    bool keepsInstanceMatrices_ = true;
};

}  // namespace engine
