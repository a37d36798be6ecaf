#pragma once
#include "Signal.h"

namespace synth {

// Spectral measures for checking sounds without hearing them.
class Spectrum {
public:
    // Energy-weighted mean frequency over the whole signal (brightness), Hz.
    static double Centroid(const Signal& signal);
    // The strongest frequency between lowHz and highHz, Hz.
    static double Dominant(const Signal& signal, double lowHz, double highHz);

private:
    static constexpr std::size_t kFrame = 2048;
};

}  // namespace synth
