#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

namespace engine {

// Creates and runs every value animation. The main loop calls Update once a frame, after the
// components' Update. Tweens made or killed inside tween callbacks are safe: a tween made during an
// Update first moves at the next one. Tags (0 = none) and targets (nullptr = none) find top-level
// tweens only; a tween inside a sequence belongs to the sequence.
//
//   engine::Tweens().To(getter, setter, to, duration).SetEase(Ease::OutBack).SetDelay(d)
//       .SetLoops(2, LoopType::Yoyo).SetTag(7).SetTarget(this).OnComplete(f);
class TweenManager {
public:
    using Vec3Getter = std::function<glm::vec3()>;
    using Vec3Setter = std::function<void(const glm::vec3&)>;

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the getter's value when the tween starts to `to` (or by `to`, with SetRelative).
    // T is the getter's type: float, glm::vec2/vec3/vec4 or glm::quat (slerped).
    template <typename Getter, typename Setter, typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
        requires Tweenable<T> && std::invocable<Setter&, const T&>
    TweenHandle To(Getter getter, Setter setter, const std::type_identity_t<T>& to, float duration) {
        return Add(std::make_shared<ValueTween<T>>(typename ValueTween<T>::Getter(std::move(getter)),
                                                   typename ValueTween<T>::Setter(std::move(setter)), to, duration));
    }

    // From a fixed value to `to`, through a setter alone.
    template <Tweenable T>
    TweenHandle FromTo(std::type_identity_t<std::function<void(const T&)>> setter, const T& from,
                       const std::type_identity_t<T>& to, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(setter), from, to, duration));
    }

    // Shakes a position, rotation (Euler degrees) or scale around its start value and ends exactly there.
    // `strength` per axis, `vibrato` shakes per second, `randomness` 0..180 degrees (see ShakePath).
    TweenHandle Shake(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
    TweenHandle Shake(Vec3Getter getter, Vec3Setter setter, float duration, float strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
    // Punches the value by `punch` and springs back to the start (see PunchPath).
    TweenHandle Punch(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
    // Moves to `end` in `jumps` hops of `jumpHeight` along +Y.
    TweenHandle Jump(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float jumpHeight, int jumps,
                     float duration);
    // An empty sequence to build with Append, Join, Insert, AppendInterval and the callbacks.
    SequenceHandle Sequence();

    // Each returns how many tweens it reached. Killing runs no completion unless `complete` is set.
    int KillByTag(int tag, bool complete = false);
    int KillByTarget(const void* target, bool complete = false);
    int CompleteByTag(int tag);
    int CompleteByTarget(const void* target);
    void KillAll(bool complete = false);
    // A tween with this tag or target is active and not yet complete.
    bool IsTweening(int tag) const;
    bool IsTweening(const void* target) const;
    int ActiveCount() const;

    // Game-time tweens move by the scaled time, real-time ones by the unscaled time.
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

private:
    TweenHandle Add(std::shared_ptr<Tween> tween);
    int Apply(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& action);
    bool Any(const std::function<bool(const Tween&)>& match) const;
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int busy_ = 0;  // walks of tweens_ in progress; the list is only compacted outside them
    bool updating_ = false;
};

// The game's tween manager.
TweenManager& Tweens();

}  // namespace engine
