#pragma once
#include "ui/UIAnimation.h"

namespace engine {
class RectTransform;
}  // namespace engine

// A springy scale punch of an element, replayed from its start on every call.
class UIGrow : public UIAnimation<UIGrow, engine::RectTransform> {
public:
    float targetScale = 1.0f;

    void Grow();
};
