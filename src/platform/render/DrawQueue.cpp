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
    // Copied: the caller may reuse its array before the frame is drawn.
    entries_.push_back({std::move(mesh), std::move(material), static_cast<int>(matrices_.size()), count, layer,
                        instanced});
    matrices_.insert(matrices_.end(), matrices, matrices + count);
}

void DrawQueue::Clear() {
    entries_.clear();
    matrices_.clear();
}

void DrawQueue::DropOldFrame() {
    if (frame_ != Time::frameCount()) {
        frame_ = Time::frameCount();
        Clear();
    }
}

}  // namespace engine
