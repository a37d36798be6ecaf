#pragma once
#include <glm/glm.hpp>

#include "platform/tween/TweenHandle.h"

namespace engine {
class Graphic;
}  // namespace engine

// Colour and alpha animations of images and labels, targeted at the graphic so a newer one can replace them.
class UITint {
public:
    static engine::TweenHandle To(engine::Graphic& graphic, const glm::vec4& color, float duration);
    // Only the alpha moves; the colour stays.
    static engine::TweenHandle Alpha(engine::Graphic& graphic, float alpha, float duration);
};
