/*
 * Evaluates a level curve made of consecutive segments, each starting from the level where the
 * previous one ended. At walks the list from the front on every call, so Apply costs samples times
 * segments.
 */
#include "Envelope.h"

#include <cmath>

namespace synth {
namespace {

constexpr double kSteepness = 6.0;  // of the exponential curve

}  // namespace

Envelope& Envelope::To(double seconds, float level, Curve curve) {
    segments_.push_back({seconds, level, curve});
    return *this;
}

Envelope& Envelope::Hold(double seconds) {
    const float level = segments_.empty() ? start_ : segments_.back().level;
    return To(seconds, level);
}

float Envelope::At(double seconds) const {
    float from = start_;
    for (const Segment& segment : segments_) {
        if (seconds < segment.seconds) {
            const double u = segment.seconds > 0 ? seconds / segment.seconds : 1.0;
            // Dividing by the value at u = 1 makes the curve land exactly on the segment's level;
            // halfway through it has covered about 95% of the way.
            const double shaped = segment.curve == Curve::Linear
                                      ? u
                                      : (1.0 - std::exp(-kSteepness * u)) / (1.0 - std::exp(-kSteepness));
            return static_cast<float>(from + (segment.level - from) * shaped);
        }
        // Time is now relative to the next segment. A zero-length segment is passed straight over
        // here, so it acts as a jump.
        seconds -= segment.seconds;
        from = segment.level;
    }
    return from;
}

void Envelope::Apply(Signal& signal) const {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= At(Seconds(i));
    }
}

Envelope Envelope::Percussive(double attack, double decay) {
    Envelope e(0.0f);
    e.To(attack, 1.0f).To(decay, 0.0f, Curve::Exponential);
    return e;
}

}  // namespace synth
