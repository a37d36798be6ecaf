/*
 * Computes the coefficients of a second-order recursive filter and runs samples through it. Set
 * chooses the formulas by kind; Process combines the result with the last two inputs and outputs.
 * Set leaves that history alone, so settings can change mid-signal, and Run continues from it too:
 * an unrelated signal needs a new Biquad to start from silence.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Biquad::Biquad(Kind kind, double hz, double q, double gainDb) : kind_(kind) { Set(hz, q, gainDb); }

void Biquad::Set(double hz, double q, double gainDb) {
    // The clamp keeps w between 0 and 0.9 pi, so its sine, and with it alpha, stays positive.
    const double w = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    // Square root of the linear gain, as Peak applies it twice at its centre: 12 dB gives a =
    // 1.995, and a * a = 3.98. The pass filters ignore it.
    const double a = std::pow(10.0, gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind_) {
        case Kind::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::Peak:
            b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
            break;
        case Kind::HighShelf: {
            const double root = 2 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) + (a - 1) * cw + root);
            b1 = -2 * a * ((a - 1) + (a + 1) * cw);
            b2 = a * ((a + 1) + (a - 1) * cw - root);
            a0 = (a + 1) - (a - 1) * cw + root;
            a1 = 2 * ((a - 1) - (a + 1) * cw);
            a2 = (a + 1) - (a - 1) * cw - root;
            break;
        }
    }
    // Scaling by a0 here spares Process a division per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older slots are filled first, or both would hold the newest value.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

void Biquad::Run(Signal& signal) {
    for (float& s : signal) {
        s = Process(s);
    }
}

}  // namespace synth
