#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its element. The canvas walk runs layouts before every draw and hit
// test, parents first; a laid-out child is anchored to the parent's top-left corner and keeps its pivot.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays out the children of this element inside `rect` (the element's own rectangle).
    virtual void Arrange(const Rect& rect) = 0;

protected:
    // Active children with a rectangle, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts `child`'s rectangle at `min` (bottom-left, in this element's units) with `size`.
    static void Place(RectTransform& child, const Rect& parentRect, const glm::vec2& min, const glm::vec2& size);
    // The padded inner rectangle.
    Rect ContentRect(const Rect& rect) const;
};

}  // namespace engine
