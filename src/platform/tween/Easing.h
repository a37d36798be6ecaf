#pragma once
#include "platform/tween/Ease.h"

namespace engine {

// The easing formulas (Penner's equations, written out here rather than taken from a library
// because Back and Elastic need their parameters).
//
// `t` is the normalised time 0..1. Every standard curve returns exactly 0 at t <= 0 and 1 at t >= 1.
// Back: `overshootOrAmplitude` is the overshoot (default kDefaultOvershoot; 0 gives a plain cubic).
// Elastic: `overshootOrAmplitude` is the amplitude as a multiple of the change (values below 1 act as 1)
// and `period` is in seconds of the animation, `duration` long; a period of 0 or less means
// 0.3 × duration (0.45 × duration for InOutElastic).
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultAmplitude = 1.0f;

    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period, float duration);
    // With each curve's default parameters and a one-second duration.
    static float Evaluate(Ease ease, float t);
    // The parameter an ease uses when none is given.
    static float DefaultOvershootOrAmplitude(Ease ease);

private:
    static float Sine(Ease ease, float t);
    static float Power(Ease ease, float t);
    static float Expo(Ease ease, float t);
    static float Circ(Ease ease, float t);
    static float Back(Ease ease, float t, float overshoot);
    static float Elastic(Ease ease, float t, float amplitude, float period, float duration);
    static float Bounce(Ease ease, float t);
    static float OutBounce(float t);
};

}  // namespace engine
