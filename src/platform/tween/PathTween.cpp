/*
 * Finds the path segment that progress falls in and blends its two offsets, added to the start
 * value.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<glm::vec3> offsets, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {
    // Render needs at least one segment, so a short list is padded with zero offsets.
    if (offsets_.size() < 2) {
        offsets_.resize(2, glm::vec3(0.0f));
    }
}

void PathTween::Render(double progress, bool) {
    const float segments = static_cast<float>(offsets_.size() - 1);
    const float at = std::clamp(static_cast<float>(progress), 0.0f, 1.0f) * segments;
    // At progress 1, at equals segments; holding the index to the last segment makes within 1 and
    // lands on the final offset.
    const auto index = static_cast<std::size_t>(std::min(std::floor(at), segments - 1.0f));
    const float within = at - static_cast<float>(index);
    setter_(start_ + offsets_[index] * (1.0f - within) + offsets_[index + 1] * within);
}

}  // namespace engine
