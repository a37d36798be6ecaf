/*
 * Starts one endless alpha tween when the component starts. A canvas group on the same object
 * takes precedence over the graphic, and the tween reads its settings at that moment.
 */
#include "ui/UIGlow.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

void UIGlow::Start() {
    if (!target) {
        target = gameObject().GetComponent<engine::Graphic>();
    }
    if (auto* g = gameObject().GetComponent<engine::CanvasGroup>()) {
        *animation_ = engine::Tweens()
                          .To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, targetAlpha, duration)
                          .SetTarget(g);
    } else if (engine::Graphic* graphic = target) {
        *animation_ = engine::Tweens()
                          .To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
                              targetAlpha, duration)
                          .SetTarget(graphic);
    }
    // Yoyo plays every second pass backwards, so a full pulse lasts twice `duration`: 2 seconds at
    // the default of 1.
    animation_->SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

void UIGlow::RemapReferences(const engine::ObjectMap& map) { target = map.Remap(target); }
