#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

// Mono samples at kRate, nominally within -1..1.
using Signal = std::vector<float>;

std::size_t Samples(double seconds);
double Seconds(std::size_t samples);
Signal Silence(double seconds);

// Adds `source` × gain into `target` from `atSeconds` on, growing `target` when needed.
void MixInto(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);
// As MixInto, but what runs past the end continues at the start: for loops.
void MixWrapped(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);

void Scale(Signal& signal, float gain);
void FadeOut(Signal& signal, double seconds);
// Gentle saturation; `drive` 1 is nearly clean for small signals.
void Saturate(Signal& signal, float drive);

Signal Tile(const Signal& period, int times);
// Runs `process` over three copies of one period and keeps the last: filters, reverbs and other time-invariant
// effects have settled there into an exact period, so the result loops without a seam.
Signal SteadyPeriod(const Signal& period, const std::function<void(Signal&)>& process);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

}  // namespace synth
