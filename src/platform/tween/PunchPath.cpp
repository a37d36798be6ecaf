/*
 * Builds a path from zero back to zero, alternating along and against the punch with a reach that
 * shrinks evenly.
 */
#include "platform/tween/PunchPath.h"

#include <algorithm>

namespace engine {

std::vector<glm::vec3> PunchPath::Build(const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> offsets{glm::vec3(0.0f)};
    for (int i = 0; i < swings; ++i) {
        // With 4 swings the reach is 1, 0.75, 0.5, 0.25; the second and fourth are reversed and
        // scaled by back.
        const float reach = static_cast<float>(swings - i) / static_cast<float>(swings);
        offsets.push_back(i % 2 == 0 ? punch * reach : -punch * reach * back);
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

}  // namespace engine
