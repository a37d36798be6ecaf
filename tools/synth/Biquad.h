#pragma once
#include "Signal.h"

namespace synth {

// A second-order filter (the usual audio cookbook designs). Settings may change every sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak, HighShelf };

    Biquad(Kind kind, double hz, double q = 0.7071, double gainDb = 0.0);

    void Set(double hz, double q = 0.7071, double gainDb = 0.0);
    float Process(float x);
    void Run(Signal& signal);

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
