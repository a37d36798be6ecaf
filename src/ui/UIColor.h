/*
 * Holds the settings that Start reads to build the tween, and the handle of that tween.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Graphic;
}  // namespace engine

// Shifts a graphic's colour to `targetColor` and back, forever.
class UIColor : public engine::Behaviour<UIColor> {
public:
    float duration = 1.0f;
    glm::vec4 targetColor{1.0f};
    engine::Ease ease = engine::Ease::InOutSine;
    // Null means the graphic on the same object; with none there either, nothing animates.
    engine::Graphic* target = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    engine::FreshOnCopy<engine::TweenHandle> animation_;
};
