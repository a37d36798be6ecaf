#pragma once
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}  // namespace engine

// A springy scale punch of an element, replayed from its start on every call.
class UIGrow : public engine::Behaviour<UIGrow> {
public:
    float duration = 1.0f;
    float targetScale = 1.0f;
    engine::RectTransform* target = nullptr;

    void Grow();

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    engine::FreshOnCopy<engine::TweenHandle> animation_;
};
