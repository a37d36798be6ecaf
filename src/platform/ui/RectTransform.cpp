/*
 * Works out where an element lies by walking up to the topmost canvas and folding each ancestor's
 * rectangle and matrix back down. Nothing is cached: every query repeats the walk, so results
 * follow the current fields, and a caller that visits a whole tree does better to carry the
 * parent's rectangle and use LocalToParent and RectIn directly. The canvas, corner, bounds and hit
 * queries are all built on that one fold, and the screen variants add the canvas scale factor
 * last.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

// The topmost object with a Canvas on the way up from `object` (itself included).
const GameObject* RootCanvasObject(const GameObject& object) {
    const GameObject* root = nullptr;
    // The loop doesn't stop at the first canvas: each higher one overwrites the last, so a nested
    // canvas never becomes the origin of the placement.
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) {
            root = o;
        }
    }
    return root;
}

struct Placement {
    Rect rect;
    glm::mat4 toCanvas{1.0f};
};

// Folds the placements from the root canvas (or the top of a canvas-less tree) down to `object`.
Placement PlacementOf(const GameObject& object) {
    const GameObject* canvasObject = RootCanvasObject(object);
    std::vector<const GameObject*> chain;
    // The root canvas object stays out of the chain, so its own transform adds nothing. Asked
    // about that object itself, the chain is empty and the result is the canvas rectangle with an
    // identity matrix.
    for (const GameObject* o = &object; o && o != canvasObject; o = o->parent()) {
        chain.push_back(o);
    }
    // Without a canvas the fold starts from a zero-sized rectangle, so the top element's size is
    // just its `sizeDelta`.
    Placement p;
    if (canvasObject) {
        p.rect = canvasObject->GetComponent<Canvas>()->rect();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform* element = (*it)->GetComponent<RectTransform>();
        // The matrix must come first, because it needs the parent's rectangle, which the next line
        // replaces with the element's own.
        p.toCanvas = p.toCanvas * RectTransform::LocalToParent(element, (*it)->transform(), p.rect);
        p.rect = RectTransform::RectIn(element, p.rect);
    }
    return p;
}

std::array<glm::vec2, 4> CornersOf(const Rect& r, const glm::mat4& m) {
    const auto at = [&m](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

Rect BoundsOf(const std::array<glm::vec2, 4>& corners) {
    Rect r{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

float ScaleOf(const GameObject& object) {
    const GameObject* canvasObject = RootCanvasObject(object);
    return canvasObject ? canvasObject->GetComponent<Canvas>()->scaleFactor() : 1.0f;
}

}  // namespace

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::Set(const glm::vec2& anchorMinimum, const glm::vec2& anchorMaximum, const glm::vec2& pivotPoint,
                        const glm::vec2& position, const glm::vec2& size) {
    anchorMin = anchorMinimum;
    anchorMax = anchorMaximum;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(const glm::vec4& insets) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    const glm::vec2 low(insets.x, insets.y);
    const glm::vec2 high(insets.z, insets.w);
    // Insets of 10, 20, 30, 40 with a centred pivot give a `sizeDelta` of (-40, -60) and a
    // position of (-10, -10). The position depends on the current pivot, so set the pivot before
    // calling this.
    sizeDelta = -(low + high);
    // The pivot sits between the insets in proportion to where it is in the rectangle.
    anchoredPosition = low * (1.0f - pivot) - high * pivot;
}

glm::mat4 RectTransform::LocalToParent(const RectTransform* element, const Transform& transform,
                                       const Rect& parentRect) {
    const glm::vec3& local = transform.localPosition();
    glm::vec2 pivotAt(local.x, local.y);
    if (element) {
        // The pivot's reference point lies between the two anchors at the pivot's own fraction.
        // Anchors 0 and 1 with pivot 0.25 refer to a quarter of the way across the parent. An
        // object without an element is offset from the parent's pivot by its local position alone.
        pivotAt += parentRect.At(glm::mix(element->anchorMin, element->anchorMax, element->pivot)) +
                   element->anchoredPosition;
    }
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(pivotAt, local.z));
    // Translation, then rotation, then scale: own units have the pivot at zero, so both turn and
    // scale happen about the pivot.
    m = m * glm::mat4_cast(transform.localRotation());
    return glm::scale(m, transform.localScale());
}

Rect RectTransform::RectIn(const RectTransform* element, const Rect& parentRect) {
    if (!element) {
        return parentRect;
    }
    const glm::vec2 size = parentRect.size() * (element->anchorMax - element->anchorMin) + element->sizeDelta;
    // A width of 100 with pivot 0.25 runs from -25 to 75. The size isn't clamped, so a strongly
    // negative `sizeDelta` gives an empty rectangle.
    const glm::vec2 min = -element->pivot * size;
    return {min, min + size};
}

Rect RectTransform::rect() const { return PlacementOf(gameObject()).rect; }

glm::mat4 RectTransform::CanvasMatrix() const { return PlacementOf(gameObject()).toCanvas; }

glm::mat4 RectTransform::ScreenMatrix() const {
    const float scale = ScaleOf(gameObject());
    // The scale multiplies from the left, so it also scales the translations already gathered in
    // canvas units; depth is left alone.
    return glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f)) * CanvasMatrix();
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    const Placement p = PlacementOf(gameObject());
    return CornersOf(p.rect, p.toCanvas);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const { return CornersOf(rect(), ScreenMatrix()); }

Rect RectTransform::CanvasRect() const { return BoundsOf(CanvasCorners()); }

Rect RectTransform::ScreenRect() const { return BoundsOf(ScreenCorners()); }

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screen) const {
    return glm::vec2(glm::inverse(ScreenMatrix()) * glm::vec4(screen, 0.0f, 1.0f));
}

// Testing in local units makes the hit follow a rotated element exactly, where ScreenRect would
// also include the empty corners of its bounds.
bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const { return rect().Contains(ScreenToLocal(screen)); }

Canvas* RectTransform::rootCanvas() const {
    const GameObject* o = RootCanvasObject(gameObject());
    return o ? o->GetComponent<Canvas>() : nullptr;
}

void RectTransform::SetAsFirstSibling() { SetSiblingIndex(0); }

void RectTransform::SetAsLastSibling() {
    const GameObject* parent = gameObject().parent();
    // The count includes this object, so the last index is one less. A root object outside a scene
    // counts as its only sibling and gets index 0.
    const int count = parent ? static_cast<int>(parent->children().size())
                             : (gameObject().scene() ? gameObject().scene()->rootCount() : 1);
    SetSiblingIndex(count - 1);
}

void RectTransform::SetSiblingIndex(int index) { transform().SetSiblingIndex(index); }

int RectTransform::GetSiblingIndex() const { return transform().GetSiblingIndex(); }

}  // namespace engine
