/*
 * Chains scale tweens into an endless sequence and returns its handle, through which the caller
 * can stop it. The transform is held by reference and must outlive the sequence.
 */
#include "ui/UIPulse.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace {

engine::TweenHandle ScaleTo(engine::Transform& t, float scale, float duration) {
    return engine::Tweens().To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
                               glm::vec3(scale), duration);
}

}  // namespace

engine::SequenceHandle UIPulse::Beat(engine::Transform& t, float rest) { return Beat(t, HIGH, LOW, rest); }

engine::SequenceHandle UIPulse::Beat(engine::Transform& t, float high, float low, float rest) {
    engine::SequenceHandle beat = engine::Tweens().Sequence();
    // The four moves take 0.15 + 0.075 + 0.15 + 0.15 = 0.525 s, so a `rest` of 1 gives a 1.525 s
    // round.
    beat.Append(ScaleTo(t, high, BUMP_TIME).SetEase(engine::Ease::Linear))
        .Append(ScaleTo(t, low, DIP_TIME))
        .Append(ScaleTo(t, high, BUMP_TIME).SetEase(engine::Ease::Linear))
        .Append(ScaleTo(t, 1.0f, BUMP_TIME))
        .AppendInterval(rest)
        .SetLoops(-1)
        .OnKill([&t] { t.SetLocalScale(glm::vec3(1.0f)); });
    return beat;
}
