/*
 * Carries each element's rectangle, screen transform, group state and clip down the canvas tree by
 * value. Walk seeds the root from the canvas, and WalkFrom completes a node, visits it and derives
 * a copy for each active child. Siblings therefore never see each other's changes. ScreenBounds
 * and Contains then answer questions about a visited node.
 */
#include "platform/ui/UiTreeWalker.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Folds the element's own groups into what its parent passed down (the same rule as CanvasGroup's walk).
void ApplyGroups(const GameObject& object, UiNode& node) {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool ignoreParents = false;
    bool any = false;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) {
            continue;
        }
        any = true;
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
        interactable = interactable && group->interactable();
        ignoreParents = ignoreParents || group->ignoreParentGroups();
    }
    if (!any) {
        return;
    }
    // With 0.5 from above and one own group at 0.8 the result is 0.4, or 0.8 if that group ignores
    // its parents.
    node.alpha = (ignoreParents ? 1.0f : node.alpha) * alpha;
    node.blocksRaycasts = (ignoreParents || node.blocksRaycasts) && blocks;
    node.interactable = (ignoreParents || node.interactable) && interactable;
}

Graphic* FirstGraphic(const GameObject& object) {
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled()) {
            return g;
        }
    }
    return nullptr;
}

}  // namespace

Rect UiTreeWalker::ScreenBounds(const UiNode& node) { return ScreenBounds(node, node.rect); }

Rect UiTreeWalker::ScreenBounds(const UiNode& node, const Rect& local) {
    const auto at = [&node](float x, float y) { return glm::vec2(node.toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    // All four corners are needed because the element may be rotated: a 10 by 10 square turned 45
    // degrees has bounds about 14.1 wide.
    const glm::vec2 corners[] = {at(local.min.x, local.min.y), at(local.min.x, local.max.y),
                                 at(local.max.x, local.max.y), at(local.max.x, local.min.y)};
    Rect r{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

bool UiTreeWalker::Contains(const UiNode& node, const glm::vec2& screen) {
    if (node.clip && !node.clip->Contains(screen)) {
        return false;
    }
    // The point is taken back into own units, so a rotated rectangle is tested by its true shape;
    // the clip above is tested in screen pixels.
    const glm::vec2 local(glm::inverse(node.toScreen) * glm::vec4(screen, 0.0f, 1.0f));
    return node.rect.Contains(local);
}

void UiTreeWalker::Walk(Canvas& canvas, const Visit& visit) {
    UiNode root;
    root.rect = canvas.rect();
    const float scale = canvas.scaleFactor();
    // At scale factor 2 the canvas point (10, 5) lands on screen pixel (20, 10).
    root.toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
    WalkFrom(canvas.gameObject(), root, visit);
}

void UiTreeWalker::WalkAll(const Visit& visit) {
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        Walk(*canvas, visit);
    }
}

void UiTreeWalker::WalkFrom(GameObject& object, UiNode node, const Visit& visit) {
    node.object = &object;
    node.graphic = FirstGraphic(object);
    ApplyGroups(object, node);
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        // Clips are upright screen rectangles, so a rotated mask clips to its bounds. Nested masks
        // can only shrink the area.
        const Rect bounds = ScreenBounds(node);
        node.clip = node.clip ? node.clip->Intersect(bounds) : bounds;
    }
    for (LayoutGroup* layout : object.GetComponents<LayoutGroup>()) {
        if (layout->enabled()) {
            layout->Arrange(node.rect);
        }
    }
    visit(node);
    const auto& children = object.children();
    // Indexing with a fresh size each round keeps the loop valid if a visit adds children to this
    // object.
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (!child.activeSelf() || !child.IsAlive()) {
            continue;
        }
        // The copy hands down alpha, flags and clip; the rectangle and transform are replaced
        // here, the object and graphic in the call.
        UiNode next = node;
        const RectTransform* element = child.GetComponent<RectTransform>();
        next.toScreen = node.toScreen * RectTransform::LocalToParent(element, child.transform(), node.rect);
        next.rect = RectTransform::RectIn(element, node.rect);
        WalkFrom(child, next, visit);
    }
}

}  // namespace engine
