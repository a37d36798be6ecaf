/*
 * Blends a and b along parts of a sine wave, with t clamped first so the result starts at a and
 * ends at b, up to rounding.
 */
#include "util/Interp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// Starts fast and levels off towards b: at t = 0.5 about 71 percent of the way is done.
float Interp::SineIn(float a, float b, float t) { return a + (b - a) * std::sin(Clamp01(t) * kPi / 2.0f); }

// Starts slowly and is fastest at b: the sine climbs from -1 to 0, so t = 0.5 gives about 29
// percent.
float Interp::SineOut(float a, float b, float t) {
    return a + (b - a) * (std::sin((0.5f * Clamp01(t) + 1.5f) * kPi) + 1.0f);
}

float Interp::SineInOut(float a, float b, float t) {
    return a + (b - a) * (0.5f * std::sin((Clamp01(t) + 1.5f) * kPi) + 0.5f);
}
