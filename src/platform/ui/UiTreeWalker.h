#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One element of a canvas tree as the walk reached it, with everything inherited from above folded in.
struct UiNode {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;  // the first enabled graphic on the element
    Rect rect;                   // own units
    glm::mat4 toScreen{1.0f};    // own units to screen pixels
    float alpha = 1.0f;          // UI groups' alpha (not the graphic's colour)
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;    // screen pixels, from enclosing masks
};

// Walks the active elements of a root canvas, parents first in sibling order (drawing order), running
// each element's layouts before its children are placed.
class UiTreeWalker {
public:
    using Visit = std::function<void(const UiNode&)>;

    static void Walk(Canvas& canvas, const Visit& visit);
    // Every enabled root canvas, bottom first.
    static void WalkAll(const Visit& visit);
    // The screen point lies in the node's rectangle and inside its clip.
    static bool Contains(const UiNode& node, const glm::vec2& screen);
    // Screen bounds of the node's rectangle, or of `local` (own units) in it.
    static Rect ScreenBounds(const UiNode& node);
    static Rect ScreenBounds(const UiNode& node, const Rect& local);

private:
    static void WalkFrom(GameObject& object, UiNode node, const Visit& visit);
};

}  // namespace engine
