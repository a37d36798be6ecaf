#pragma once
#include <vector>

#include "Signal.h"

namespace synth {

// A feedback echo with a darkening repeat.
class Delay {
public:
    Delay(double seconds, float feedback, float toneHz = 3500.0f);

    float Process(float x);
    void ApplyInPlace(Signal& signal, float wet);

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
    float feedback_;
    float lowPassCoefficient_;
    float lowPassState_ = 0.0f;
};

}  // namespace synth
