#pragma once
#include <functional>
#include <optional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

// The easing of one tween: a standard curve with optional parameters, or a custom curve.
// Custom curves map normalised time 0..1 to progress and are used as they are (no clamping),
// so they may overshoot or return anywhere they like.
class EaseSpec {
public:
    using Curve = std::function<float(float)>;

    EaseSpec() = default;
    EaseSpec(Ease ease) : ease_(ease) {}  // NOLINT: an Ease is an EaseSpec
    EaseSpec(Ease ease, float overshootOrAmplitude) : ease_(ease), overshootOrAmplitude_(overshootOrAmplitude) {}
    EaseSpec(Ease ease, float amplitude, float period) : ease_(ease), overshootOrAmplitude_(amplitude), period_(period) {}
    explicit EaseSpec(Curve curve) : curve_(std::move(curve)) {}
    explicit EaseSpec(AnimationCurve curve);

    // Progress at normalised time t of an animation `duration` seconds long. Linear keeps the
    // double precision, so sequence steps land exactly on their times.
    double Evaluate(double t, float duration) const;

private:
    Ease ease_ = kDefaultEase;
    std::optional<float> overshootOrAmplitude_;
    std::optional<float> period_;
    Curve curve_;
};

}  // namespace engine
