#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "Signal.h"

namespace synth {
namespace {

// Smooths the step of a discontinuity at phase 0 over one sample either side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(double hz) {
    const double dt = std::fabs(hz) / kRate;
    double out = 0.0;
    switch (shape_) {
        case Shape::Sine:
            out = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Shape::Saw:
            out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Shape::Triangle:
            // Its harmonics fall fast enough that aliasing stays inaudible.
            out = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
            break;
    }
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return static_cast<float>(out);
}

}  // namespace synth
