#pragma once
#include <cstdint>
#include <vector>

#include "Signal.h"

namespace synth {

// The voices every sound is built from. Frequencies in Hz, times in seconds; each returns a dry note at
// about unit peak level.

// Frequency-modulated bell: `ratio` of modulator to carrier (2 harmonic and glassy, 1.4 church bell,
// 3.5 glockenspiel), `index` the starting brightness, which fades with the note.
Signal FmBell(double hz, double seconds, double ratio = 3.5, double index = 2.0);
// Wooden bar struck by a soft mallet (partials 1 : 3.9 : 9.2).
Signal Marimba(double hz, double seconds);
// Plucked string (Karplus-Strong); brightness 0..1.
Signal Pluck(double hz, double seconds, double brightness, std::uint64_t seed);
// Low body blow: a sine falling from `fromHz` to `toHz` with a short click on top.
Signal Thump(double fromHz, double toHz, double seconds, std::uint64_t seed);
// A sine (or triangle) gliding between two pitches with a quick decay: bubbles, pops, blips.
Signal Glide(double fromHz, double toHz, double seconds, bool triangle = false);

struct NoiseBurst {
    double seconds = 0.2;
    double attack = 0.005;
    double fromHz = 1000.0;  // band centre at the start...
    double toHz = 1000.0;    // ...and at the end (exponential sweep)
    double q = 1.0;
    bool pink = false;
    std::uint64_t seed = 1;
};
// Band-passed noise with a percussive envelope.
Signal Burst(const NoiseBurst& burst);
// Band-passed noise that swells and fades while its band sweeps (peak at `peakAt` of the length).
Signal Whoosh(double seconds, double fromHz, double toHz, double q, double peakAt, std::uint64_t seed);
// Crackle of many tiny noise grains in a band, denser at the start: snow crunch, debris, paper.
Signal Grains(double seconds, int count, double lowHz, double highHz, std::uint64_t seed, double grainSeconds = 0.004);

struct Mode {
    double ratio;   // of the base frequency
    double decay;   // seconds to about -60 dB
    double level;
};
// A struck object as a sum of its resonant modes: metal, glass, ice.
Signal ModalHit(double baseHz, const std::vector<Mode>& modes, double seconds);
// Inharmonic modes of a dented steel panel, a coin and a small glass shard.
std::vector<Mode> SteelModes(std::uint64_t seed, double decayScale);
std::vector<Mode> CoinModes();
std::vector<Mode> GlassModes();

// One shake of a bunch of small jingle bells.
Signal SleighBells(double seconds, std::uint64_t seed, double brightness = 1.0);
// Soft chord of detuned saws through a gentle low-pass, slow in and out.
Signal Pad(const std::vector<double>& hz, double seconds, double cutoffHz);
// A synth brass note: saw with a filter that opens on the attack, slight late vibrato.
Signal Brass(double hz, double seconds);

}  // namespace synth
