/*
 * Turns normalised time into progress: a custom curve wins over the standard ease, Linear stays in
 * double, and the rest go to Easing in float.
 */
#include "platform/tween/EaseSpec.h"

#include <algorithm>

#include "platform/tween/Easing.h"

namespace engine {

EaseSpec::EaseSpec(AnimationCurve curve)
    : curve_([keys = std::move(curve)](float t) { return keys.Evaluate(t); }) {}

double EaseSpec::Evaluate(double t, float duration) const {
    if (curve_) {
        return curve_(static_cast<float>(t));
    }
    if (ease_ == Ease::Linear) {
        return std::clamp(t, 0.0, 1.0);
    }
    // A missing period is passed as 0, which makes Elastic derive one from the duration.
    return Easing::Evaluate(ease_, static_cast<float>(t), overshootOrAmplitude_.value_or(Easing::DefaultOvershootOrAmplitude(ease_)),
                            period_.value_or(0.0f), duration);
}

}  // namespace engine
