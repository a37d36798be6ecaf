/*
 * Gathers the children a layout works on, narrows its rectangle by the padding and turns a wanted
 * position into anchor-based fields, which RectTransform resolves again when the rectangle is
 * read.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children()) {
        if (child->activeSelf() && child->IsAlive()) {
            if (auto* rect = child->GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, const Rect& parentRect, const glm::vec2& min, const glm::vec2& size) {
    child.anchorMin = glm::vec2(0.0f, 1.0f);
    child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    const glm::vec2 topLeft(parentRect.min.x, parentRect.max.y);
    // With a parent from (-100, -50) to (100, 50), a 40 by 20 child with a centred pivot and `min`
    // (-100, 30) gets (20, -10).
    child.anchoredPosition = min + child.pivot * size - topLeft;
}

Rect LayoutGroup::ContentRect(const Rect& rect) const {
    return {{rect.min.x + padding.left, rect.min.y + padding.bottom}, {rect.max.x - padding.right, rect.max.y - padding.top}};
}

}  // namespace engine
