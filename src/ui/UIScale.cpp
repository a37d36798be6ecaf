/*
 * Builds a tween that reads and writes the local scale of a transform; both callbacks hold it by
 * reference, so the transform must outlive the tween.
 */
#include "ui/UIScale.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

engine::TweenHandle UIScale::To(engine::Transform& t, const glm::vec3& scale, float duration) {
    return engine::Tweens().To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, scale,
                               duration);
}
