/*
 * Pins down the numeric, colour, text and integration helpers with values worked out by hand. The
 * helpers are static and keep no state between the tests, so each test stands alone and mostly
 * probes the edges: values outside a range, channels that would overflow, missing text and step
 * counts below one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "util/ExtensionMethods.h"

namespace {

using EM = ExtensionMethods;

// 5 lies halfway through 0..10 and so lands halfway through 100..200. 20 lies two range widths in
// and gives 300, so callers that need a bounded result must clamp it themselves.
TEST(ExtensionMethods, MapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(EM::Map(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(EM::Map(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300.0f);
    EXPECT_FLOAT_EQ(EM::Map(2.0f, 0.0f, 10.0f, 1.0f, 0.0f), 0.8f);  // reversed target range
}

TEST(ExtensionMethods, ApproxIsRelativeWithAFloorNearZero) {
    EXPECT_TRUE(EM::Approx(0.0f, 0.0f));
    EXPECT_TRUE(EM::Approx(0.0f, 4.0f * std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(EM::Approx(0.0f, 1e-30f));
    EXPECT_FALSE(EM::Approx(0.0f, 1e-7f));
    // The tolerance grows with the values: at a million, 0.5 apart is equal but 2 apart is not.
    EXPECT_TRUE(EM::Approx(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(EM::Approx(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(EM::Approx(1.0f, 1.0f + std::numeric_limits<float>::epsilon()));
}

TEST(ExtensionMethods, DampingClampsTheBlendFactor) {
    // The blend factor is 1 - 0.25 = 0.75, which takes 0 to 7.5. Without the clamp, the next case
    // would have a factor of -1 and move away from the target.
    EXPECT_FLOAT_EQ(EM::SmoothDamp(0.0f, 10.0f, 0.25f, 1.0f), 7.5f);
    EXPECT_FLOAT_EQ(EM::SmoothDamp(0.0f, 10.0f, 2.0f, 1.0f), 0.0f);  // 1 - 2 < 0 is clamped
    EXPECT_NEAR(EM::DampLambda(0.0f, 10.0f, 1.0f, 1.0f), 10.0f * (1.0f - std::exp(-1.0f)), 1e-5f);
    const glm::vec2 damped = EM::DampLambda(glm::vec2(0, 4), glm::vec2(10, 0), 1.0f, 1.0f);
    EXPECT_NEAR(damped.x, 6.3212056f, 1e-5f);
    EXPECT_NEAR(damped.y, 4.0f - 4.0f * 0.63212056f, 1e-5f);
}

TEST(ExtensionMethods, ColourSettersKeepTheOtherChannels) {
    EXPECT_EQ(EM::SetAlpha(glm::vec4(0.1f, 0.2f, 0.3f, 0.4f), 0.9f), glm::vec4(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(EM::SetAlpha(glm::u8vec4(1, 2, 3, 4), 200), glm::u8vec4(1, 2, 3, 200));
    // The alpha of 0 in the new colour is ignored and the old 0.4 stays.
    EXPECT_EQ(EM::SetRGB(glm::vec4(0.1f, 0.2f, 0.3f, 0.4f), glm::vec4(1, 1, 1, 0)), glm::vec4(1, 1, 1, 0.4f));
    EXPECT_FLOAT_EQ(EM::GetLightness(glm::vec4(1, 1, 1, 0)), 1.0f);
}

TEST(ExtensionMethods, AddAndSubtractNoAlphaClampEachChannel) {
    const glm::u8vec4 color(10, 128, 250, 77);
    // 250 + 10 would wrap round in a byte, so it stops at 255; alpha 77 takes no part.
    EXPECT_EQ(EM::AddNoAlpha(color, 10), glm::u8vec4(20, 138, 255, 77));
    EXPECT_EQ(EM::SubtractNoAlpha(color, 20), glm::u8vec4(0, 108, 230, 77));
    EXPECT_EQ(EM::AddNoAlpha(color, 255), glm::u8vec4(255, 255, 255, 77));
    EXPECT_EQ(EM::SubtractNoAlpha(color, 255), glm::u8vec4(0, 0, 0, 77));
}

TEST(ExtensionMethods, ContainsHonoursTheComparison) {
    using C = EM::StringComparison;
    // Missing text contains nothing, not even the empty string, whereas empty text does contain
    // it.
    EXPECT_FALSE(EM::Contains(std::nullopt, "", C::Ordinal));
    EXPECT_TRUE(EM::Contains("Snowman", "man", C::Ordinal));
    EXPECT_FALSE(EM::Contains("Snowman", "MAN", C::Ordinal));
    EXPECT_TRUE(EM::Contains("Snowman", "MAN", C::OrdinalIgnoreCase));
    EXPECT_FALSE(EM::Contains("Snow", "snowman", C::OrdinalIgnoreCase));
    EXPECT_TRUE(EM::Contains("", "", C::OrdinalIgnoreCase));
}

TEST(ExtensionMethods, IntegrateWithOneStepIsThePlainTrapezoid) {
    auto square = [](float x) { return x * x; };
    // One trapezoid of width 2 over the heights 1 and 9 gives 10, well above the true area of
    // 26/3.
    EXPECT_FLOAT_EQ(EM::Integrate(square, 1.0f, 3.0f, 1), 2.0f * (1.0f + 9.0f) / 2.0f);
}

TEST(ExtensionMethods, IntegrateConvergesAndRunsBackwards) {
    auto square = [](float x) { return x * x; };
    EXPECT_NEAR(EM::Integrate(square, 0.0f, 3.0f, 1000), 9.0f, 1e-4f);
    // Swapped bounds make the step width negative, which flips the sign of the area.
    EXPECT_NEAR(EM::IntegrateCurve(square, 3.0f, 0.0f, 1000), -9.0f, 1e-4f);
    // Two steps of width 1: the ends count half, (0 + 4) / 2 = 2, and the middle point counts in
    // full, 1, for a sum of 3.
    EXPECT_FLOAT_EQ(EM::Integrate(square, 0.0f, 2.0f, 2), 1.0f * (0.0f + 4.0f) / 2.0f + 1.0f);
}

TEST(ExtensionMethods, IntegrateRejectsStepCountsBelowOne) {
    auto one = [](float) { return 1.0f; };
    EXPECT_THROW(EM::Integrate(one, 0.0f, 1.0f, 0), std::invalid_argument);
    EXPECT_THROW(EM::Integrate(one, 0.0f, 1.0f, -2), std::invalid_argument);
}

}  // namespace
