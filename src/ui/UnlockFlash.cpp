/*
 * Restarts a grow-and-fade animation whenever the object is enabled, and deactivates the object
 * when it completes. The component itself is the tween target, which lets enabling and disabling
 * stop a run by the same key.
 */
#include "ui/UnlockFlash.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

void UnlockFlash::OnEnable() {
    engine::Transform& t = transform();
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    // A group added here lets touches through to what lies under the flash; a group already on the
    // object keeps its own setting.
    if (!group) {
        group = &gameObject().AddComponent<engine::CanvasGroup>();
        group->SetBlocksRaycasts(false);
    }
    // An earlier run must stop before scale and alpha are reset, or it could overwrite the start
    // values.
    engine::Tweens().KillByTarget(this);
    t.SetLocalScale(glm::vec3(START_SCALE));
    group->SetAlpha(1.0f);
    // Join runs the fade alongside the growth: over 0.8 seconds the scale goes from 0.4 to 1.6
    // while alpha falls from 1 to 0.
    engine::Tweens()
        .Sequence()
        .Append(engine::Tweens()
                    .To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
                        glm::vec3(END_SCALE), DURATION)
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens()
                  .To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, DURATION)
                  .SetEase(engine::Ease::InQuad))
        .SetTarget(this)
        .OnComplete([this] { gameObject().SetActive(false); });
}

// The callbacks hold this object's transform and group, so no run may go on once it is disabled.
void UnlockFlash::OnDisable() { engine::Tweens().KillByTarget(this); }
