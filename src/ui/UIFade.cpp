/*
 * Fades a canvas group's alpha with a tween registered under the group itself, so a later fade or
 * instant set can find and kill the running one before both write the alpha.
 */
#include "ui/UIFade.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

engine::TweenHandle UIFade::To(engine::CanvasGroup& group, float alpha, float duration) {
    engine::Tweens().KillByTarget(&group);
    // The accessors hold the group by reference, so it must outlive the tween.
    return engine::Tweens()
        .To([&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration)
        .SetTarget(&group);
}

void UIFade::Set(engine::CanvasGroup& group, float alpha) {
    engine::Tweens().KillByTarget(&group);
    group.SetAlpha(alpha);
}

void UIFade::SetInput(engine::CanvasGroup& group, bool on) {
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}

bool UIFade::TakesInput(const engine::CanvasGroup& group) { return group.interactable() && group.blocksRaycasts(); }
