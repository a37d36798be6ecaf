#pragma once
#include <vector>

#include "Signal.h"

namespace synth {

// A small room/hall: parallel damped comb filters into series all-passes (the classic Schroeder/Moorer
// design). Mono in, mono out.
class Reverb {
public:
    // roomSize 0..1 sets the tail length; damping 0..1 darkens it.
    Reverb(float roomSize, float damping);

    float Process(float x);
    // Mixes the reverb of `signal` into it, lengthening it by `tailSeconds` so the tail is kept.
    void Apply(Signal& signal, float wet, double tailSeconds);
    // For periodic signals (no lengthening); use through SteadyPeriod.
    void ApplyInPlace(Signal& signal, float wet);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_;
    float damping_;
};

}  // namespace synth
