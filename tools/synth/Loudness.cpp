/*
 * Measures level as the root of a mean square, over the plain signal or a K-weighted copy, and
 * reports it in dB with a floor for silence. Normalize builds on this: it measures, applies one
 * gain to the whole signal and then bends the peaks that remain too high.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace synth {
namespace {

constexpr double kFloorDb = -120.0;
constexpr double kWindowSeconds = 0.2;
constexpr double kKneeFraction = 0.75;  // of the ceiling: below, samples pass untouched

double MeanSquare(const Signal& signal, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(signal[i]) * signal[i];
    }
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

// Above the knee the curve bends smoothly towards the ceiling and never crosses it.
float SoftLimit(float x, float ceiling) {
    const float knee = kKneeFraction * ceiling;
    const float magnitude = std::fabs(x);
    if (magnitude <= knee) {
        return x;
    }
    const float room = ceiling - knee;
    // The slope of tanh at zero is 1, so the curve joins the straight part without a corner. With
    // a ceiling of 0.8 the knee is 0.6, and an input of 1.0 comes out at about 0.79.
    const float limited = knee + room * std::tanh((magnitude - knee) / room);
    return std::copysign(limited, x);
}

}  // namespace

// Zero has no logarithm, so silence reads as the floor.
double Loudness::ToDb(double amplitude) { return amplitude > 0 ? std::max(20.0 * std::log10(amplitude), kFloorDb) : kFloorDb; }

double Loudness::FromDb(double db) { return std::pow(10.0, db / 20.0); }

double Loudness::PeakDb(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal) {
        peak = std::max(peak, std::fabs(s));
    }
    return ToDb(peak);
}

double Loudness::RmsDb(const Signal& signal) { return ToDb(std::sqrt(MeanSquare(signal, 0, signal.size()))); }

Signal Loudness::KWeighted(const Signal& signal) {
    Signal weighted = signal;
    Biquad(Biquad::Kind::HighShelf, 1681.97, 0.7071, 4.0).Run(weighted);
    Biquad(Biquad::Kind::HighPass, 38.13, 0.5003).Run(weighted);
    return weighted;
}

double Loudness::MomentaryMaxDb(const Signal& signal) {
    const Signal weighted = KWeighted(signal);
    const std::size_t window = std::min(Samples(kWindowSeconds), weighted.size());
    // Windows overlap by about seven eighths, so a short hit is not missed between two of them.
    // The minimum of 1 keeps the loop moving for tiny or empty clips.
    const std::size_t hop = std::max<std::size_t>(window / 8, 1);
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= weighted.size(); start += hop) {
        loudest = std::max(loudest, MeanSquare(weighted, start, start + window));
    }
    // Clips shorter than the window count as that much quieter, as they are heard.
    const double shortness = static_cast<double>(window) / static_cast<double>(Samples(kWindowSeconds));
    // A 50 ms clip has a shortness of 0.25 and so reads about 6 dB lower.
    return ToDb(std::sqrt(loudest * shortness));
}

double Loudness::IntegratedDb(const Signal& signal) {
    const Signal weighted = KWeighted(signal);
    return ToDb(std::sqrt(MeanSquare(weighted, 0, weighted.size())));
}

double Loudness::SeamRatio(const Signal& signal) {
    if (signal.size() < 2) {
        return 0.0;
    }
    double largest = 0.0;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        largest = std::max(largest, static_cast<double>(std::fabs(signal[i] - signal[i - 1])));
    }
    // A constant signal has no steps and reads 0 instead of dividing by zero.
    return largest > 0 ? std::fabs(signal.front() - signal.back()) / largest : 0.0;
}

void Loudness::Normalize(Signal& signal, double targetDb, bool wholeLength, double ceilingDb) {
    const double current = wholeLength ? IntegratedDb(signal) : MomentaryMaxDb(signal);
    // Limiting has to follow the gain, since the gain decides which peaks pass the knee. Bent
    // peaks can leave the result slightly below the target.
    Scale(signal, static_cast<float>(FromDb(targetDb - current)));
    const auto ceiling = static_cast<float>(FromDb(ceilingDb));
    for (float& s : signal) {
        s = SoftLimit(s, ceiling);
    }
}

}  // namespace synth
