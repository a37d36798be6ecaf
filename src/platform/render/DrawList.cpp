/*
 * Collects the draws of a pass and hands them to a backend. Adding stores an item in the opaque or
 * transparent list by its material; Sort then orders the transparent list, and Issue walks both
 * lists, counting each draw in the stats. Items point to their mesh, material and matrix array, so
 * those must outlive Issue.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/FrameStats.h"
#include "platform/render/RenderBackend.h"

namespace engine {

void DrawList::Clear() {
    opaque_.clear();
    transparent_.clear();
    matrices_.clear();
    colors_.clear();
    sequence_ = 0;
}

void DrawList::Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth) {
    // An index and not a pointer: later additions may grow matrices_ and move its elements.
    const int first = static_cast<int>(matrices_.size());
    matrices_.push_back(model);
    Push({&mesh, &material, &matrices_, first, 1, -1, false, depth, 0});
}

void DrawList::AddInstanced(const Mesh& mesh, const Material& material, const std::vector<glm::mat4>& source,
                            int first, int count, float depth) {
    if (count > 0) {
        Push({&mesh, &material, &source, first, count, -1, true, depth, 0});
    }
}

void DrawList::Push(Item item) {
    item.sequence = sequence_++;
    (item.material->transparent() ? transparent_ : opaque_).push_back(item);
}

void DrawList::Sort() {
    // Opaque draws keep their submission order, so coplanar surfaces always resolve the same way.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        // Farthest first, so nearer surfaces blend over farther ones. std::sort is not stable, so
        // equal depths fall back to submission order.
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
}

void DrawList::Issue(RenderBackend& backend, FrameStats& stats) const {
    for (const Item& item : opaque_) {
        IssueItem(item, backend, stats);
    }
    for (const Item& item : transparent_) {
        IssueItem(item, backend, stats);
    }
}

void DrawList::IssueItem(const Item& item, RenderBackend& backend, FrameStats& stats) const {
    // A negative first means there are no matrices to pass on; the count still reaches the backend
    // and the stats.
    const glm::mat4* models = item.first >= 0 ? item.source->data() + item.first : nullptr;
    if (item.instanced) {
        const glm::vec4* colors = item.firstColor >= 0 ? colors_.data() + item.firstColor : nullptr;
        backend.DrawInstanced(*item.mesh, *item.material, models, colors, item.count);
    } else {
        backend.Draw(*item.mesh, *item.material, *models);
    }
    stats.CountDraw(item.mesh->triangleCount(), item.count, item.instanced);
}

}  // namespace engine
