/*
 * Plays a scale punch on the target, or on its own transform without one.
 */
#include "ui/UIGrow.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

void UIGrow::Grow() {
    // SetAutoKill(false) below keeps a finished punch active, so later calls replay it instead of
    // stacking a second tween on the same scale.
    if (animation_->IsActive()) {
        animation_->Restart();
        return;
    }
    engine::Transform& t = target ? target->transform() : transform();
    *animation_ = engine::Tweens()
                      .Punch([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
                             glm::vec3(targetScale), duration, 10, 1.0f)
                      .SetAutoKill(false)
                      .SetTarget(&t);
}
