#pragma once
#include "platform/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

// Fades and input switches of UI groups, as every screen uses them.
class UIFade {
public:
    // Replaces any animation of the group with a fade of its alpha to `alpha` (game time).
    static engine::TweenHandle To(engine::CanvasGroup& group, float alpha, float duration);
    // Stops the group's animations and sets its alpha at once.
    static void Set(engine::CanvasGroup& group, float alpha);
    // Whether the group takes input and pointer hits.
    static void SetInput(engine::CanvasGroup& group, bool on);
    static bool TakesInput(const engine::CanvasGroup& group);
};
