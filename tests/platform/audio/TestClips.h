/*
 * Builds sine clips in memory, giving tests sounds of known name and length without files.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audiotest {

// A mono sine clip at the given frequency and amplitude (0..1 of full scale).
inline engine::AudioClipPtr Sine(std::string name, float seconds, float hz = 440.0f, float amplitude = 0.5f,
                                 int rate = 44100) {
    // Fractions of a sample are dropped; 0.5 s at 44100 Hz gives 22050.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        // Amplitudes up to 1 fit in 16 bits; 0.5 peaks near 16384.
        samples[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase)));
    }
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples), 1, rate);
}

}  // namespace audiotest
