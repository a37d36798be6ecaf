/*
 * Starts an endless yoyo colour tween on the assigned graphic, or on the object's own graphic when
 * none is assigned.
 */
#include "ui/UIColor.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "ui/UITint.h"

void UIColor::Start() {
    if (!target) {
        target = gameObject().GetComponent<engine::Graphic>();
    }
    if (!target) {
        return;
    }
    *animation_ = UITint::To(*target, targetColor, duration).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
