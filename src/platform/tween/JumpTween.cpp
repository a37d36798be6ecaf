/*
 * Blends straight from the start value to the end and adds a parabolic hop to y for each jump.
 * Progress outside 0..1 follows the same line without a hop.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Getter getter, Setter setter, const glm::vec3& end, float height, int jumps, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      height_(height),
      jumps_(std::max(1, jumps)) {}

void JumpTween::Render(double progress, bool) {
    const auto t = static_cast<float>(progress);
    glm::vec3 value = start_ * (1.0f - t) + end_ * t;
    if (t > 0.0f && t < 1.0f) {
        float whole = 0.0f;
        // The fraction is the place within the current hop: with 3 jumps, t = 0.5 gives 1.5, so
        // arc is 0.5 and y gains the full height.
        const float arc = std::modf(t * static_cast<float>(jumps_), &whole);
        // A parabola through 0 at both ends of the arc, `height_` at its middle.
        value.y += height_ * 4.0f * arc * (1.0f - arc);
    }
    setter_(value);
}

}  // namespace engine
