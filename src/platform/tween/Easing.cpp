/*
 * Computes the standard easing curves. Evaluate settles both ends, then sends the ease to its
 * family's formula. Most families supply just their In shape and let Mirrored derive Out and
 * InOut, while Elastic writes out its three forms. ModeOf and FamilyOf do arithmetic on the
 * enumerator's number, so the order of Ease is part of the logic.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

enum class Mode { In, Out, InOut };

// The enumeration lists every family as In, Out, InOut after Linear.
Mode ModeOf(Ease ease) { return static_cast<Mode>((static_cast<int>(ease) - 1) % 3); }
// InOutCubic is number 9: (9 - 1) / 3 gives family 2 and (9 - 1) % 3 gives mode 2, InOut.
int FamilyOf(Ease ease) { return (static_cast<int>(ease) - 1) / 3; }

// Out and InOut of the families whose Out is the mirror image of their In.
template <typename In>
float Mirrored(Mode mode, float t, In in) {
    switch (mode) {
    case Mode::In:
        return in(t);
    case Mode::Out:
        return 1.0f - in(1.0f - t);
    case Mode::InOut:
        // Each half is the In shape at double speed and half height. For Quad at t = 0.75, in(0.5)
        // is 0.25, so the result is 1 - 0.125 = 0.875.
        return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
    }
    return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, DefaultOvershootOrAmplitude(ease), 0.0f, 1.0f);
}

float Easing::DefaultOvershootOrAmplitude(Ease ease) {
    return FamilyOf(ease) == FamilyOf(Ease::InBack) ? kDefaultOvershoot : kDefaultAmplitude;
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period, float duration) {
    // The ends are returned before the formulas run because not each of them hits its ends
    // exactly: InElastic with default parameters would give about -0.0005 at t = 0.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine: case Ease::OutSine: case Ease::InOutSine:
        return Sine(ease, t);
    case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo:
        return Expo(ease, t);
    case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc:
        return Circ(ease, t);
    case Ease::InBack: case Ease::OutBack: case Ease::InOutBack:
        return Back(ease, t, overshootOrAmplitude);
    case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic:
        return Elastic(ease, t, overshootOrAmplitude, period, duration);
    case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce:
        return Bounce(ease, t);
    default:
        return Power(ease, t);
    }
}

float Easing::Sine(Ease ease, float t) {
    return Mirrored(ModeOf(ease), t, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
}

// Quad, Cubic, Quart and Quint: families 1 to 4 are the powers 2 to 5.
float Easing::Power(Ease ease, float t) {
    const float exponent = static_cast<float>(FamilyOf(ease) + 1);
    return Mirrored(ModeOf(ease), t, [exponent](float x) { return std::pow(x, exponent); });
}

float Easing::Expo(Ease ease, float t) {
    return Mirrored(ModeOf(ease), t, [](float x) { return x <= 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f); });
}

float Easing::Circ(Ease ease, float t) {
    return Mirrored(ModeOf(ease), t, [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
}

float Easing::Back(Ease ease, float t, float overshoot) {
    // The in-out form overshoots by the usual 1.525 times more on each half, so it looks as strong as In or Out.
    const float s = ModeOf(ease) == Mode::InOut ? overshoot * 1.525f : overshoot;
    // The bracket is negative while x is below s / (s + 1), about 0.63 for the default overshoot,
    // so the curve dips under 0 before it climbs to 1.
    return Mirrored(ModeOf(ease), t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
}

float Easing::Elastic(Ease ease, float t, float amplitude, float period, float duration) {
    const Mode mode = ModeOf(ease);
    // The period is in seconds, so wave multiplies normalised time by d. Counting a duration of 0
    // or less as one second also keeps the default p above 0 for the division.
    const float d = duration > 0.0f ? duration : 1.0f;
    const float p = period > 0.0f ? period : d * (mode == Mode::InOut ? 0.45f : 0.3f);
    float a = amplitude;
    float shift = p / 4.0f;
    if (a < 1.0f) {
        a = 1.0f;
    } else {
        // The shift makes the wave equal -1/a at u = 0, so the Out form starts at a * (-1/a) + 1 =
        // 0. For a = 1 this is the quarter period set above.
        shift = p / kTwoPi * std::asin(1.0f / a);
    }
    auto wave = [&](float u) { return std::sin((u * d - shift) * kTwoPi / p); };
    switch (mode) {
    case Mode::In:
        return -(a * std::exp2(10.0f * (t - 1.0f)) * wave(t - 1.0f));
    case Mode::Out:
        return a * std::exp2(-10.0f * t) * wave(t) + 1.0f;
    case Mode::InOut: {
        // Centres the curve on t = 0.5: there u is 0 and both branches give 0.5, so the halves
        // join without a jump.
        const float u = 2.0f * t - 1.0f;
        return u < 0.0f ? -0.5f * a * std::exp2(10.0f * u) * wave(u) : 0.5f * a * std::exp2(-10.0f * u) * wave(u) + 1.0f;
    }
    }
    return t;
}

float Easing::Bounce(Ease ease, float t) {
    // The In shape is OutBounce turned round, so Mirrored's Out turns it back and yields
    // OutBounce(t) itself.
    return Mirrored(ModeOf(ease), t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
}

float Easing::OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas that meet at height 1. Since n is d squared, the first reaches 1 at t = 1 /
    // d. Each later one is centred on its own low point: the second falls to 0.75 at 1.5 / d and
    // is back at 1 at 2 / d.
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace engine
