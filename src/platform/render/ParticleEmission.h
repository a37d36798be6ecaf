#pragma once
#include <vector>

#include "platform/render/MinMaxCurve.h"

namespace engine {

// When a playing particle system makes new particles.
struct ParticleEmission {
    // `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
    struct Burst {
        float time = 0.0f;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };

    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};     // particles per second
    MinMaxCurve rateOverDistance{0.0f};  // particles per world unit the system moves
    std::vector<Burst> bursts;
};

}  // namespace engine
