#pragma once
#include "platform/tween/Ease.h"
#include "ui/UIAnimation.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

// Pulses its element's UI group alpha to `targetAlpha` and back, forever; without a group, the
// target graphic's alpha.
class UIGlow : public UIAnimation<UIGlow, engine::Graphic> {
public:
    float targetAlpha = 0.0f;
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void Start() override;
};
