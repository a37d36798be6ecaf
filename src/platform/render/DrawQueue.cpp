/*
 * Gathers the meshes requested during a frame into entries that index one shared matrix array.
 * Both adding methods first drop what an earlier frame left, so entries and matrices empty
 * together and the indices stay valid. The queue is one shared instance and takes no lock.
 */
#include "platform/render/DrawQueue.h"

#include "platform/time/Time.h"

namespace engine {

DrawQueue& DrawQueue::Instance() {
    static DrawQueue queue;
    return queue;
}

void DrawQueue::Add(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                    const glm::mat4* matrices, int count, int layer, bool instanced) {
    DropOldFrame();
    if (instanced && !keepsInstanceMatrices_) {
        // Only the count is kept; -1 tells readers that there are no matrices to look up.
        entries_.push_back({std::move(mesh), std::move(material), -1, count, layer, true});
        return;
    }
    // Copied: the caller may reuse its array before the frame is drawn.
    entries_.push_back({std::move(mesh), std::move(material), static_cast<int>(matrices_.size()), count, layer,
                        instanced});
    matrices_.insert(matrices_.end(), matrices, matrices + count);
}

void DrawQueue::AddPicked(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                          const glm::mat4* matrices, std::span<const std::span<const std::uint32_t>> picks, int layer,
                          int perEntry) {
    DropOldFrame();
    Entry* open = nullptr;
    for (const std::span<const std::uint32_t> list : picks) {
        for (const std::uint32_t pick : list) {
            // An entry runs on across lists and closes only when full: with perEntry 3, lists of 2
            // and 3 picks give entries of 3 and 2. Empty lists add nothing.
            if (!open || open->count == perEntry) {
                const int first = keepsInstanceMatrices_ ? static_cast<int>(matrices_.size()) : -1;
                open = &entries_.emplace_back(Entry{mesh, material, first, 0, layer, true});
            }
            ++open->count;
            if (keepsInstanceMatrices_) {
                matrices_.push_back(matrices[pick]);
            }
        }
    }
}

void DrawQueue::Clear() {
    entries_.clear();
    matrices_.clear();
}

void DrawQueue::DropOldFrame() {
    // Compares for a change of frame, so only the first request of a frame clears and later ones
    // append.
    if (frame_ != Time::frameCount()) {
        frame_ = Time::frameCount();
        Clear();
    }
}

}  // namespace engine
