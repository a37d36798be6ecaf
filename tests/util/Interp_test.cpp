/*
 * Runs the sine easing curves through one shared set of checks: their ends, their clamping outside
 * 0..1 and their midpoint. A table supplies each curve as a function pointer with its expected
 * midpoint, and a separate test demands exact end values from SineIn.
 */
#include <gtest/gtest.h>

#include "util/Interp.h"

namespace {

using Curve = float (*)(float, float, float);

struct CurveCase {
    const char* name;
    Curve curve;
    float atHalf;  // fraction of the way from a to b at t = 0.5
};

class InterpCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(InterpCurves, ClampsTIntoTheUnitRange) {
    const CurveCase& c = GetParam();
    EXPECT_FLOAT_EQ(c.curve(2.0f, 10.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(c.curve(2.0f, 10.0f, 1.0f), 10.0f);
    EXPECT_EQ(c.curve(2.0f, 10.0f, -3.0f), c.curve(2.0f, 10.0f, 0.0f));
    EXPECT_EQ(c.curve(2.0f, 10.0f, 7.0f), c.curve(2.0f, 10.0f, 1.0f));
    // From 2 to 10 the span is 8, so SineIn at one half must give 2 + 8 * 0.7071 = 7.657.
    EXPECT_NEAR(c.curve(2.0f, 10.0f, 0.5f), 2.0f + 8.0f * c.atHalf, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(All, InterpCurves,
                         ::testing::Values(CurveCase{"SineIn", &Interp::SineIn, 0.70710678f},
                                           CurveCase{"SineOut", &Interp::SineOut, 0.29289322f},
                                           CurveCase{"SineInOut", &Interp::SineInOut, 0.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The paged scroller relies on SineIn landing on its ends exactly when the gesture overshoots.
TEST(Interp, SineInOutsideTheRangeReturnsExactlyAOrB) {
    EXPECT_EQ(Interp::SineIn(2.0f, 10.0f, -0.5f), 2.0f);
    EXPECT_EQ(Interp::SineIn(2.0f, 10.0f, 1.5f), 10.0f);
    // An end of exactly 0 leaves no room for rounding error, which a near comparison would hide.
    EXPECT_EQ(Interp::SineIn(-1.0f, 0.0f, 9.0f), 0.0f);
}

}  // namespace
