/*
 * Switches a panel on and off through its canvas group, where alpha carries the fade and two flags
 * carry the input. Show and Hide both activate the object first, then either tween the alpha or
 * jump to its end value. Both ways end in the matching finished hook, which tells the listeners.
 * Tweens are targeted at the group, so the latest call wins over an earlier one.
 */
#include "ui/UIPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ProgressBar.h"

void UIPanel::Awake() { group(); }

void UIPanel::Connect(const UIContext& context) {
    context_ = context;
    // Levels are handed out once, here, so a bar added to the panel later needs another Connect.
    for (ProgressBar* bar : gameObject().GetComponentsInChildren<ProgressBar>(true)) {
        bar->level = context.Level();
    }
}

void UIPanel::RemapReferences(const engine::ObjectMap& map) { group_ = map.Remap(group_); }

engine::CanvasGroup& UIPanel::group() {
    if (!group_) {
        group_ = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group_) {
            group_ = &gameObject().AddComponent<engine::CanvasGroup>();
        }
    }
    return *group_;
}

bool UIPanel::IsVisible() const { return gameObject().activeSelf(); }

void UIPanel::Show(bool with_animation) {
    gameObject().SetActive(true);
    engine::CanvasGroup& g = group();
    g.SetInteractable(true);
    g.SetBlocksRaycasts(true);
    if (with_animation) {
        // A fade-in starts from zero even when it interrupts a half-done hide, while a fade-out
        // starts from the current alpha.
        g.SetAlpha(0.0f);
        Fade(1.0f, [this] { OnShowFinished(); });
    } else {
        // A fade still running would go on writing alpha after the jump and then call its own
        // finished hook.
        engine::Tweens().KillByTarget(&g);
        g.SetAlpha(1.0f);
        OnShowFinished();
    }
}

void UIPanel::Hide(bool with_animation) {
    // A panel that is already off is switched on as well and goes through the whole hide,
    // listeners included.
    gameObject().SetActive(true);
    engine::CanvasGroup& g = group();
    g.SetInteractable(false);
    g.SetBlocksRaycasts(false);
    if (with_animation) {
        Fade(0.0f, [this] { OnHideFinished(); });
    } else {
        engine::Tweens().KillByTarget(&g);
        g.SetAlpha(0.0f);
        OnHideFinished();
    }
}

// A newer show or hide kills the running fade, so its completion never runs.
void UIPanel::Fade(float to, std::function<void()> finished) {
    engine::CanvasGroup& g = group();
    engine::Tweens().KillByTarget(&g);
    engine::Tweens()
        .To([&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, to, FADE_DURATION)
        .SetTarget(&g)
        .OnComplete(std::move(finished));
}

void UIPanel::OnShowFinished() {
    if (!OnShown->Empty()) {
        OnShown->Invoke();
    }
}

void UIPanel::OnHideFinished() {
    if (!OnHidden->Empty()) {
        OnHidden->Invoke();
    }
    // Comes after the listeners, so IsVisible still returns true while they run.
    gameObject().SetActive(false);
}
