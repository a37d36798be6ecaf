/*
 * Runs each sample through eight damped feedback combs side by side, then passes their sum through
 * four all-passes in series. The buffers keep their contents between calls, so one object carries
 * the tail of a signal into the next.
 */
#include "Reverb.h"

namespace synth {
namespace {

// Mutually prime delays in samples at 44.1 kHz.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassDelays[] = {556, 441, 341, 225};
constexpr float kAllPassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;

}  // namespace

// For roomSize 0..1 the feedback is 0.7..0.98 (0.5 gives 0.84); it must stay below 1 for the combs
// to die away.
Reverb::Reverb(float roomSize, float damping) : feedback_(0.7f + 0.28f * roomSize), damping_(0.4f * damping) {
    for (int d : kCombDelays) {
        combs_.push_back({std::vector<float>(static_cast<std::size_t>(d), 0.0f)});
    }
    for (int d : kAllPassDelays) {
        allPasses_.push_back({std::vector<float>(static_cast<std::size_t>(d), 0.0f)});
    }
}

float Reverb::Process(float x) {
    const float input = x * kInputGain;
    float out = 0.0f;
    for (Comb& c : combs_) {
        // The oldest sample is read before its slot is overwritten, which makes the buffer length
        // the delay.
        const float delayed = c.buffer[c.index];
        c.store = delayed * (1.0f - damping_) + c.store * damping_;
        c.buffer[c.index] = input + c.store * feedback_;
        c.index = (c.index + 1) % c.buffer.size();
        out += delayed;
    }
    for (AllPass& a : allPasses_) {
        const float delayed = a.buffer[a.index];
        a.buffer[a.index] = out + delayed * kAllPassFeedback;
        a.index = (a.index + 1) % a.buffer.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::Apply(Signal& signal, float wet, double tailSeconds) {
    // The appended zeros are input too: the filters ring out across them.
    signal.resize(signal.size() + Samples(tailSeconds), 0.0f);
    ApplyInPlace(signal, wet);
}

void Reverb::ApplyInPlace(Signal& signal, float wet) {
    for (float& s : signal) {
        s += wet * Process(s);
    }
}

}  // namespace synth
