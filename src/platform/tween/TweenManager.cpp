/*
 * Owns the running tweens and moves them once per frame. The factory methods build a tween, store
 * it and hand back a weak handle. Updating, killing and completing all go through Apply, which
 * walks the list while callbacks may add tweens or start further walks. Dead tweens therefore stay
 * in the list, skipped by IsTopLevel, until an Update ends with no walk in progress and Compact
 * removes them.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchPath.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/ShakePath.h"

namespace engine {

namespace {

bool IsTopLevel(const Tween& tween) { return tween.IsActive() && !tween.nested(); }

// Complete must come first, as it ignores a killed tween. The Kill covers tweens with auto-kill
// off and does nothing if completing already killed this one.
void Finish(Tween& tween, bool complete) {
    if (complete) {
        tween.Complete();
    }
    tween.Kill();
}

}  // namespace

TweenManager& Tweens() {
    // Built on the first call, so it does not depend on the order in which other globals are
    // constructed.
    static TweenManager manager;
    return manager;
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Made before the move below empties the pointer. The list holds the owning reference; the
    // handle does not keep the tween alive.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    tweens_.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength,
                                int vibrato, float randomness, bool fadeOut) {
    return Add(std::make_shared<PathTween>(std::move(getter), std::move(setter),
                                           ShakePath::Build(duration, strength, vibrato, randomness, fadeOut), duration));
}

TweenHandle TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut) {
    // One strength for the three axes, so all of them shake unless it is 0.
    return Shake(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle TweenManager::Punch(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration,
                                int vibrato, float elasticity) {
    return Add(std::make_shared<PathTween>(std::move(getter), std::move(setter),
                                           PunchPath::Build(punch, duration, vibrato, elasticity), duration));
}

TweenHandle TweenManager::Jump(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float jumpHeight,
                               int jumps, float duration) {
    return Add(std::make_shared<JumpTween>(std::move(getter), std::move(setter), end, jumpHeight, jumps, duration));
}

SequenceHandle TweenManager::Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // Stored directly rather than through Add, because the caller needs a SequenceHandle and not a
    // plain TweenHandle.
    tweens_.push_back(sequence);
    return SequenceHandle(sequence);
}

int TweenManager::Apply(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& action) {
    // A counter and not a flag, since an action's callback may start another walk inside this one.
    ++busy_;
    int reached = 0;
    // By index and up to the count at the start: actions may run callbacks that add tweens.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the vector
        // and leave a reference dangling.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (IsTopLevel(*tween) && match(*tween)) {
            action(*tween);
            ++reached;
        }
    }
    --busy_;
    return reached;
}

bool TweenManager::Any(const std::function<bool(const Tween&)>& match) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&match](const std::shared_ptr<Tween>& tween) {
        return IsTopLevel(*tween) && !tween->IsComplete() && match(*tween);
    });
}

int TweenManager::KillByTag(int tag, bool complete) {
    // Tag 0 means untagged; without this check it would match every top-level tween that was never
    // given a tag.
    if (tag == 0) {
        return 0;
    }
    // Completed tweens that were kept alive match here as well, and are killed and counted.
    return Apply([tag](const Tween& t) { return t.tag() == tag; }, [complete](Tween& t) { Finish(t, complete); });
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    return Apply([target](const Tween& t) { return t.target() == target; },
                 [complete](Tween& t) { Finish(t, complete); });
}

int TweenManager::CompleteByTag(int tag) {
    if (tag == 0) {
        return 0;
    }
    // Tweens already complete are left out, so the count covers only those this call told to
    // complete.
    return Apply([tag](const Tween& t) { return t.tag() == tag && !t.IsComplete(); }, [](Tween& t) { t.Complete(); });
}

int TweenManager::CompleteByTarget(const void* target) {
    if (target == nullptr) {
        return 0;
    }
    return Apply([target](const Tween& t) { return t.target() == target && !t.IsComplete(); },
                 [](Tween& t) { t.Complete(); });
}

void TweenManager::KillAll(bool complete) {
    // Tweens added by callbacks during the walk lie beyond its starting count and survive.
    Apply([](const Tween&) { return true; }, [complete](Tween& t) { Finish(t, complete); });
}

bool TweenManager::IsTweening(int tag) const {
    return tag != 0 && Any([tag](const Tween& t) { return t.tag() == tag; });
}

bool TweenManager::IsTweening(const void* target) const {
    return target != nullptr && Any([target](const Tween& t) { return t.target() == target; });
}

int TweenManager::ActiveCount() const {
    // Paused tweens count, and so do completed ones kept with auto-kill off, unlike in IsTweening.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::shared_ptr<Tween>& t) { return IsTopLevel(*t); }));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    // A nested call would advance the tweens twice in one frame.
    if (updating_) {
        Log::Error("TweenManager::Update: called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    Apply([](const Tween&) { return true; },
          [=](Tween& t) { t.Advance(t.realTime() ? unscaledDeltaTime : scaledDeltaTime); });
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    // Still above zero when Update was called from a callback of, say, KillByTag: erasing then
    // would shift the indices of that outer walk. The next Update cleans up instead.
    if (busy_ == 0) {
        // Tweens that were put inside a sequence leave the list too, so the manager no longer
        // keeps them alive.
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !IsTopLevel(*t); });
    }
}

}  // namespace engine
