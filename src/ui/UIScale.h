#pragma once
#include <glm/glm.hpp>

#include "platform/tween/TweenHandle.h"

namespace engine {
class Transform;
}  // namespace engine

// Scale animations of screen elements (game time), for sequences and loops to build on.
class UIScale {
public:
    // From the scale when the animation starts to `scale`; no target is set.
    static engine::TweenHandle To(engine::Transform& t, const glm::vec3& scale, float duration);
};
