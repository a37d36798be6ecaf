/*
 * A circular buffer whose length sets the echo time; what is fed back first passes a one-pole
 * low-pass, so each repeat comes out duller than the one before.
 */
#include "Delay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Delay::Delay(double seconds, float feedback, float toneHz)
    : buffer_(std::max<std::size_t>(Samples(seconds), 1), 0.0f),
      feedback_(feedback),
      lowPassCoefficient_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * toneHz / kRate))) {}

float Delay::Process(float x) {
    // Read before the slot is overwritten below: it still holds the value stored one full buffer
    // length ago.
    const float delayed = buffer_[index_];
    lowPassState_ += lowPassCoefficient_ * (delayed - lowPassState_);
    buffer_[index_] = x + feedback_ * lowPassState_;
    index_ = (index_ + 1) % buffer_.size();
    return delayed;
}

void Delay::ApplyInPlace(Signal& signal, float wet) {
    for (float& s : signal) {
        s += wet * Process(s);
    }
}

}  // namespace synth
