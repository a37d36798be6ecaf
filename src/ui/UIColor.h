#pragma once
#include <glm/glm.hpp>

#include "platform/tween/Ease.h"
#include "ui/UIAnimation.h"

namespace engine {
class Graphic;
}  // namespace engine

// Shifts a graphic's colour to `targetColor` and back, forever.
class UIColor : public UIAnimation<UIColor, engine::Graphic> {
public:
    glm::vec4 targetColor{1.0f};
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void Start() override;
};
