#pragma once

namespace synth {

// A phase accumulator with a band-limited saw (polyBLEP), so bright tones do not alias.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Saw };

    explicit Oscillator(Shape shape, double phase = 0.0) : shape_(shape), phase_(phase) {}

    // The next sample at this frequency (which may change every sample).
    float Next(double hz);

private:
    Shape shape_;
    double phase_;
};

}  // namespace synth
