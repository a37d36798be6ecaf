/*
 * Starts an endless yoyo of an element's alpha between its current value and targetAlpha.
 */
#include "ui/UIGlow.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "ui/UITint.h"

void UIGlow::Start() {
    if (!target) {
        target = gameObject().GetComponent<engine::Graphic>();
    }
    // A canvas group wins even when a target is assigned; the graphic is used only without one.
    if (auto* g = gameObject().GetComponent<engine::CanvasGroup>()) {
        *animation_ = engine::Tweens()
                          .To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, targetAlpha, duration)
                          .SetTarget(g);
    } else if (engine::Graphic* graphic = target) {
        *animation_ = UITint::Alpha(*graphic, targetAlpha, duration);
    }
    animation_->SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
