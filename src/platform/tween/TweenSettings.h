#pragma once
#include <functional>
#include <utility>

#include "platform/tween/EaseSpec.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRef.h"

namespace engine {

// The chainable settings shared by every kind of tween handle; each returns the handle itself.
// Settings on a tween that is gone do nothing.
template <typename Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self& SetEase(Ease ease) { return With([&](Tween& t) { t.SetEase(EaseSpec(ease)); }); }
    // Back: overshoot; Elastic: amplitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return With([&](Tween& t) { t.SetEase(EaseSpec(ease, overshootOrAmplitude)); });
    }
    // Elastic: amplitude and period in seconds.
    Self& SetEase(Ease ease, float amplitude, float period) {
        return With([&](Tween& t) { t.SetEase(EaseSpec(ease, amplitude, period)); });
    }
    Self& SetEase(EaseSpec::Curve curve) { return With([&](Tween& t) { t.SetEase(EaseSpec(std::move(curve))); }); }
    Self& SetEase(const AnimationCurve& curve) { return With([&](Tween& t) { t.SetEase(EaseSpec(curve)); }); }
    Self& SetDelay(float seconds) { return With([&](Tween& t) { t.SetDelay(seconds); }); }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // The end value is a change from the start value ("by" instead of "to").
    Self& SetRelative(bool relative = true) { return With([&](Tween& t) { t.SetRelative(relative); }); }
    // A numeric tag for KillByTag and friends; 0 means none.
    Self& SetTag(int tag) { return With([&](Tween& t) { t.SetTag(tag); }); }
    // What the tween animates, for KillByTarget and friends.
    Self& SetTarget(const void* target) { return With([&](Tween& t) { t.SetTarget(target); }); }
    // Real time ignores the game's time scale.
    Self& SetRealTime(bool realTime = true) { return With([&](Tween& t) { t.SetRealTime(realTime); }); }
    // Off: the tween stays after completing and can be restarted.
    Self& SetAutoKill(bool autoKill) { return With([&](Tween& t) { t.SetAutoKill(autoKill); }); }
    Self& OnStart(Tween::Callback callback) { return With([&](Tween& t) { t.OnStart(std::move(callback)); }); }
    Self& OnUpdate(Tween::Callback callback) { return With([&](Tween& t) { t.OnUpdate(std::move(callback)); }); }
    Self& OnComplete(Tween::Callback callback) { return With([&](Tween& t) { t.OnComplete(std::move(callback)); }); }
    Self& OnKill(Tween::Callback callback) { return With([&](Tween& t) { t.OnKill(std::move(callback)); }); }

protected:
    template <typename Change>
    Self& With(Change&& change) {
        if (auto tween = Lock()) {
            change(*tween);
        }
        return static_cast<Self&>(*this);
    }
};

}  // namespace engine
