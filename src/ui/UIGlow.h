#pragma once
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

// Pulses its element's UI group alpha to `targetAlpha` and back, forever; without a group, the
// target graphic's alpha.
class UIGlow : public engine::Behaviour<UIGlow> {
public:
    float duration = 1.0f;
    float targetAlpha = 0.0f;
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Graphic* target = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    engine::FreshOnCopy<engine::TweenHandle> animation_;
};
