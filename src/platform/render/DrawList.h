#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class RenderBackend;
struct FrameStats;

// The draws of one camera pass: opaque ones in submission order, then transparent ones from far to near. Its arrays keep their capacity from pass to pass, so building it allocates nothing once warm.
class DrawList {
public:
    void Clear();
    // One mesh at `model`.
    void Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth);
    // Copies whose matrices live in `source` from `first` on (the source must not change until drawn).
    void AddInstanced(const Mesh& mesh, const Material& material, const std::vector<glm::mat4>& source, int first,
                      int count, float depth);
    // Copies with their own colours, appended here by `write(matrices, colors)`; returns how many it wrote.
    template <typename Write>
    int AddColoredInstances(const Mesh& mesh, const Material& material, float depth, Write write) {
        const int first = static_cast<int>(matrices_.size());
        const int firstColor = static_cast<int>(colors_.size());
        write(matrices_, colors_);
        const int count = static_cast<int>(matrices_.size()) - first;
        if (count > 0) {
            Push({&mesh, &material, &matrices_, first, count, firstColor, true, depth, 0});
        }
        return count;
    }

    void Sort();
    void Issue(RenderBackend& backend, FrameStats& stats) const;
    bool empty() const { return opaque_.empty() && transparent_.empty(); }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        const std::vector<glm::mat4>* source;
        int first;
        int count;
        int firstColor;  // into colors_, or -1
        bool instanced;
        float depth;     // distance in front of the camera
        std::uint32_t sequence;
    };

    void Push(Item item);
    void IssueItem(const Item& item, RenderBackend& backend, FrameStats& stats) const;

    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<glm::mat4> matrices_;
    std::vector<glm::vec4> colors_;
    std::uint32_t sequence_ = 0;
};

}  // namespace engine
