/*
 * Checks easing functions and keyed curves against values worked out by hand. Evaluate maps a
 * progress from 0 to 1 to an eased value and optionally takes a strength, a period and a duration:
 * Back reads the strength as overshoot, Elastic as amplitude. The tests go from rules shared by
 * the whole enum, through single values and symmetry, to the extra parameters, and end with curves
 * built from keys that carry tangents.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

// Has to name the last enumerator: the loop below casts the integers from 0 up to it, so a curve
// added after it would go untested.
constexpr Ease kLast = Ease::InOutBounce;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Circ is vertical at its ends, hence the tiny step.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror In curves, Out(t) = 1 - In(1 - t): InBounce gives 0.234375 at 0.5 and
    // OutBounce 0.765625. The InOut curves listed run the In curve at half size in their first
    // half, so InOutBounce at 0.25 is half of InBounce at 0.5, 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(0.25f * 3.14159265f)) / 2.0f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, InOutCurvesArePointSymmetricAboutTheMiddle) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        // Points in the first half are enough, since each is paired with its mirror in the second.
        for (float t : {0.1f, 0.3f, 0.45f}) {
            SCOPED_TRACE(static_cast<int>(ease));
            EXPECT_NEAR(Easing::Evaluate(ease, t) + Easing::Evaluate(ease, 1.0f - t), 1.0f, 1e-5f);
        }
    }
}

TEST(Easing, BackOvershootIsItsParameter) {
    // No overshoot is a plain cubic; more overshoot goes further past the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.4f, 0.0f, 0.0f, 1.0f), Easing::Evaluate(Ease::OutCubic, 0.4f), 1e-6f);
    float peakDefault = 0.0f;
    float peakStrong = 0.0f;
    // Sampled in steps of 0.01, so the peaks are close readings, not exact ones; hence the
    // tolerance below.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, t));
        peakStrong = std::max(peakStrong, Easing::Evaluate(Ease::OutBack, t, 4.0f, 0.0f, 1.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 0.005f);  // the classic 10 % overshoot
    EXPECT_GT(peakStrong, peakDefault + 0.1f);
}

TEST(Easing, ElasticPeriodIsInSecondsAndDefaultsToAShareOfTheDuration) {
    // At t = 0.15 a 0.3 s period over 1 s is a quarter wave past its start: 1 + 2^-1.5.
    const float quarterWave = 1.0f + std::exp2(-1.5f);
    // 2^-1.5 is the decay 2^(-10t) at t = 0.15, where the sine is at its top.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.15f, 1.0f, 0.3f, 1.0f), quarterWave, 1e-5f);
    // The default period scales with the duration: the same shape whatever the length.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.15f, 1.0f, 0.0f, 2.0f), quarterWave, 1e-5f);
    // An explicit one does not: 0.3 s over 2 s is three quarters of a wave by then.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.15f, 1.0f, 0.3f, 2.0f), 1.0f - std::exp2(-1.5f), 1e-5f);
    // A larger amplitude swings further; below 1 it acts as 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.75f, 0.0f, 1.0f), Easing::Evaluate(Ease::OutElastic, 0.3f),
                1e-6f);
    EXPECT_GT(std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f, 3.0f, 0.0f, 1.0f) - 1.0f),
              std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
}

TEST(AnimationCurve, HitsItsKeysHoldsFlatOutsideAndBlendsBetween) {
    // A key is time, value and two slopes, one for each side of it.
    engine::AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.5f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);   // flat tangents: a smoothstep, half way at the middle
    // Smoothstep 3t^2 - 2t^3 at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);

    engine::AnimationCurve straight{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 0.25f);
    straight.AddKey({0.5f, 0.0f, 0.0f, 0.0f});
    straight.AddKey({0.5f, 0.9f, 0.0f, 0.0f});  // same time: replaces
    // Two keys from the start plus one at 0.5; the second one added there took the first one's
    // place.
    EXPECT_EQ(straight.keys().size(), 3u);
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 0.9f);
}

}  // namespace
