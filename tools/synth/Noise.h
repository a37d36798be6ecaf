#pragma once
#include <cstdint>

namespace synth {

// Deterministic noise and random numbers: the same seed renders the same sound on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed);

    float White();  // uniform in -1..1
    float Pink();   // about -3 dB per octave, roughly -1..1
    double Uniform(double low, double high);
    int Int(int low, int high);  // inclusive

private:
    std::uint64_t Next();

    std::uint64_t state_;
    float pink_[7] = {};
};

}  // namespace synth
