/*
 * Reduces a signal to a single frequency, either the power-weighted mean or the strongest one
 * inside a band. Both measures start from PowerSpectrum, which cuts the signal into overlapping
 * windowed frames, transforms them with Fft and sums the power in each bin. They differ in frame
 * length, and BinHz must be given the same length as the transform or the frequencies come out
 * scaled. Nothing is kept between calls.
 */
#include "Spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace synth {
namespace {

using Complex = std::complex<double>;

// Works in place and needs a power-of-two size, which both frame lengths used here are.
void Fft(std::vector<Complex>& a) {
    const std::size_t n = a.size();
    // Bit-reversal order: j counts up from the top bit, so for n = 8 the indices 1, 2, 3 pair with
    // 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const Complex w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            Complex wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const Complex u = a[i + k];
                const Complex v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Summed power spectrum of Hann-windowed frames, half overlapping.
std::vector<double> PowerSpectrum(const Signal& signal, std::size_t frame) {
    std::vector<double> power(frame / 2, 0.0);
    // The start == 0 test gives a signal shorter than one frame a single pass, padded with zeros.
    for (std::size_t start = 0; start + frame <= signal.size() || start == 0; start += frame / 2) {
        std::vector<Complex> buffer(frame, 0.0);
        for (std::size_t i = 0; i < frame && start + i < signal.size(); ++i) {
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / frame);
            buffer[i] = signal[start + i] * window;
        }
        Fft(buffer);
        for (std::size_t k = 0; k < frame / 2; ++k) {
            power[k] += std::norm(buffer[k]);
        }
        if (start + frame >= signal.size()) {
            break;
        }
    }
    return power;
}

double BinHz(std::size_t bin, std::size_t frame) { return static_cast<double>(bin) * kRate / static_cast<double>(frame); }

}  // namespace

double Spectrum::Centroid(const Signal& signal) {
    const auto power = PowerSpectrum(signal, kFrame);
    double weighted = 0.0;
    double total = 0.0;
    // Bin 0 is skipped because a constant offset would pull the mean towards 0 Hz.
    for (std::size_t k = 1; k < power.size(); ++k) {
        weighted += BinHz(k, kFrame) * power[k];
        total += power[k];
    }
    return total > 0 ? weighted / total : 0.0;
}

double Spectrum::Dominant(const Signal& signal, double lowHz, double highHz) {
    constexpr std::size_t kLongFrame = 16384;  // fine resolution for low engine tones
    const auto power = PowerSpectrum(signal, kLongFrame);
    std::size_t best = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        const double hz = BinHz(k, kLongFrame);
        // best == 0 means nothing found yet, so a band that holds no bin returns 0 Hz.
        if (hz >= lowHz && hz <= highHz && (best == 0 || power[k] > power[best])) {
            best = k;
        }
    }
    return BinHz(best, kLongFrame);
}

}  // namespace synth
