#pragma once
#include <cstdint>

// One shake request: how hard, how long, how many oscillations, and how far (degrees, 0..180)
// each shake direction may turn away from the previous one.
struct ScreenShake {
    float magnitude = 0.0f;
    float duration = 0.0f;
    std::int32_t vibrato = 0;
    float randomness = 0.0f;
};
