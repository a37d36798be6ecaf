#pragma once
#include "platform/random/Random.h"

namespace engine {

// A particle setting that is one constant or a random value between two constants.
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}  // NOLINT: a plain number reads as a constant
    MinMaxCurve(float low, float high) : min(low), max(high) {}

    // Draws a random number only when the range is not a constant.
    float Evaluate() const { return min == max ? min : Random::Range(min, max); }
};

}  // namespace engine
