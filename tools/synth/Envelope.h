#pragma once
#include <vector>

#include "Signal.h"

namespace synth {

// A level over time built from segments: Envelope(0).To(0.01, 1).To(0.3, 0, Envelope::Curve::Exponential).
class Envelope {
public:
    enum class Curve { Linear, Exponential };  // exponential: fast first, like a natural decay

    explicit Envelope(float start = 0.0f) : start_(start) {}

    Envelope& To(double seconds, float level, Curve curve = Curve::Linear);
    Envelope& Hold(double seconds);

    float At(double seconds) const;
    void Apply(Signal& signal) const;

    // A quick rise and a natural exponential fall (the level drops to about 1/1000 over `decay`).
    static Envelope Percussive(double attack, double decay);

private:
    struct Segment {
        double seconds;
        float level;
        Curve curve;
    };
    float start_;
    std::vector<Segment> segments_;
};

}  // namespace synth
