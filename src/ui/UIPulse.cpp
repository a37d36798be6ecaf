/*
 * Builds a looping scale sequence on a transform, which the caller ends by killing the returned
 * handle.
 */
#include "ui/UIPulse.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIScale.h"

engine::SequenceHandle UIPulse::Beat(engine::Transform& t, float rest) { return Beat(t, HIGH, LOW, rest); }

// One round lasts 0.15 + 0.075 + 0.15 + 0.15 = 0.525 seconds plus the rest. The kill callback
// keeps a reference to the transform, so the transform must outlive the sequence.
engine::SequenceHandle UIPulse::Beat(engine::Transform& t, float high, float low, float rest) {
    engine::SequenceHandle beat = engine::Tweens().Sequence();
    beat.Append(UIScale::To(t, glm::vec3(high), BUMP_TIME).SetEase(engine::Ease::Linear))
        .Append(UIScale::To(t, glm::vec3(low), DIP_TIME))
        .Append(UIScale::To(t, glm::vec3(high), BUMP_TIME).SetEase(engine::Ease::Linear))
        .Append(UIScale::To(t, glm::vec3(1.0f), BUMP_TIME))
        .AppendInterval(rest)
        .SetLoops(-1)
        .OnKill([&t] { t.SetLocalScale(glm::vec3(1.0f)); });
    return beat;
}
