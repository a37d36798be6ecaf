/*
 * A seeded generator in which every kind of draw advances the same state through Next, so equal
 * seeds and an equal order of calls repeat the same values.
 */
#include "Noise.h"

namespace synth {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Discards the first outputs so that neighbouring seeds have time to drift apart.
    for (int i = 0; i < 8; ++i) {
        Next();
    }
}

std::uint64_t Noise::Next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Noise::Uniform(double low, double high) {
    // A double holds 53 bits exactly, so the fraction runs from 0 to just below 1.
    return low + (high - low) * static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
}

float Noise::White() { return static_cast<float>(Uniform(-1.0, 1.0)); }

int Noise::Int(int low, int high) {
    // Both ends are included; high must not be below low.
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
}

float Noise::Pink() {
    // Paul Kellet's filter bank over white noise.
    const float w = White();
    pink_[0] = 0.99886f * pink_[0] + w * 0.0555179f;
    pink_[1] = 0.99332f * pink_[1] + w * 0.0750759f;
    pink_[2] = 0.96900f * pink_[2] + w * 0.1538520f;
    pink_[3] = 0.86650f * pink_[3] + w * 0.3104856f;
    pink_[4] = 0.55000f * pink_[4] + w * 0.5329522f;
    pink_[5] = -0.7616f * pink_[5] - w * 0.0168980f;
    const float out = pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] + w * 0.5362f;
    // Stored after the sum because this term belongs to the next sample.
    pink_[6] = w * 0.115926f;
    return out * 0.2f;
}

}  // namespace synth
