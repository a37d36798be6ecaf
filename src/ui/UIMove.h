#pragma once
#include <glm/glm.hpp>

#include "platform/tween/Ease.h"
#include "ui/UIAnimation.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Waits `delay`, then moves an element by `deltaMove`; the two steps repeat forever from the start.
class UIMove : public UIAnimation<UIMove, engine::RectTransform> {
public:
    float delay = 0.0f;
    glm::vec3 deltaMove{0.0f};
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void Start() override;
};
