/*
 * Converts between seconds and sample counts, and mixes, shapes and repeats sample buffers. Times
 * are turned into whole samples by one rounding function, so lengths and offsets given in seconds
 * agree.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Negative times count as 0, so a negative offset mixes at the start.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kRate)); }

double Seconds(std::size_t samples) { return static_cast<double>(samples) / kRate; }

Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

void MixInto(Signal& target, const Signal& source, double atSeconds, float gain) {
    const std::size_t start = Samples(atSeconds);
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += gain * source[i];
    }
}

void MixWrapped(Signal& target, const Signal& source, double atSeconds, float gain) {
    if (target.empty()) {
        return;
    }
    const std::size_t start = Samples(atSeconds);
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[(start + i) % target.size()] += gain * source[i];
    }
}

void Scale(Signal& signal, float gain) {
    for (float& s : signal) {
        s *= gain;
    }
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t n = std::min(Samples(seconds), signal.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Works backwards from the end: with n = 4 the last four gains are 0.75, 0.5, 0.25 and 0.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Saturate(Signal& signal, float drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1; drive must not be 0.
    const float norm = std::tanh(drive);
    for (float& s : signal) {
        s = std::tanh(drive * s) / norm;
    }
}

Signal Tile(const Signal& period, int times) {
    Signal out;
    out.reserve(period.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), period.begin(), period.end());
    }
    return out;
}

// `process` must keep the length, because the result is cut from the end by the size of one
// period.
Signal SteadyPeriod(const Signal& period, const std::function<void(Signal&)>& process) {
    Signal tiled = Tile(period, 3);
    process(tiled);
    return Signal(tiled.end() - static_cast<std::ptrdiff_t>(period.size()), tiled.end());
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace synth
