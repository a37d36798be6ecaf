#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;

// Where a UI element lies inside its parent's rectangle. The anchors are fractions of the parent's
// rectangle (equal anchors pin a point, different ones stretch); `anchoredPosition` moves the pivot from
// the anchor point (+y up) and `sizeDelta` is the size beyond the stretch between the anchors, both in
// canvas units. The object's Transform adds on top: local position as an extra offset, local rotation and
// scale about the pivot. A UI object without a RectTransform fills its parent.
class RectTransform : public Behaviour<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The one on `object`, added when missing.
    static RectTransform& Ensure(GameObject& object);
    // Anchors, pivot, position and size in one call.
    void Set(const glm::vec2& anchorMinimum, const glm::vec2& anchorMaximum, const glm::vec2& pivotPoint,
             const glm::vec2& position, const glm::vec2& size);
    // Fills the parent with the given insets (left, bottom, right, top).
    void Stretch(const glm::vec4& insets = glm::vec4(0.0f));

    // The rectangle in this element's own units, relative to its pivot.
    Rect rect() const;
    // Size in own units (rect().size()).
    glm::vec2 size() const { return rect().size(); }
    // Local units to canvas units, measured from the bottom-left corner of the root canvas.
    glm::mat4 CanvasMatrix() const;
    // Local units to screen pixels (bottom-left origin).
    glm::mat4 ScreenMatrix() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    std::array<glm::vec2, 4> ScreenCorners() const;
    // Axis-aligned bounds of the corners.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // A screen pixel in this element's own units (relative to its pivot).
    glm::vec2 ScreenToLocal(const glm::vec2& screen) const;
    bool ContainsScreenPoint(const glm::vec2& screen) const;

    // The root canvas above (or on) this element, if any.
    Canvas* rootCanvas() const;

    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;

    // The placement math, shared with the drawing and hit-test walks that carry the parent's rectangle down.
    // `parentRect` is in the parent's own units; the result maps own units to the parent's units.
    static glm::mat4 LocalToParent(const RectTransform* element, const Transform& transform, const Rect& parentRect);
    static Rect RectIn(const RectTransform* element, const Rect& parentRect);
};

}  // namespace engine
