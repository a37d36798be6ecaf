/*
 * Starts one endless back-and-forth colour tween on the chosen graphic, or on the one beside it
 * when none is set.
 */
#include "ui/UIColor.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

void UIColor::Start() {
    if (!target) {
        target = gameObject().GetComponent<engine::Graphic>();
    }
    if (!target) {
        return;
    }
    // The tween's lambdas hold this pointer, so changing `target` later does not move a running
    // tween.
    engine::Graphic* g = target;
    *animation_ = engine::Tweens()
                     .To([g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, targetColor, duration)
                     .SetEase(ease)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetTarget(g);
}

void UIColor::RemapReferences(const engine::ObjectMap& map) { target = map.Remap(target); }
