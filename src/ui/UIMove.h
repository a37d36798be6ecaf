#pragma once
#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Waits `delay`, then moves an element by `deltaMove`; the two steps repeat forever from the start.
class UIMove : public engine::Behaviour<UIMove> {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    glm::vec3 deltaMove{0.0f};
    engine::Ease ease = engine::Ease::InOutSine;
    engine::RectTransform* target = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    engine::FreshOnCopy<engine::TweenHandle> animation_;
};
