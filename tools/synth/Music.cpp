// The background music: a cheerful wintry tune in C major, 16 bars at 144 beats a minute (about 27 s).
// Celesta-like bells carry the melody over a plucked bass, a soft pad and sleigh bells; every note that
// rings past the end continues at the start and the echoes are settled over the loop, so it repeats
// without a seam.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Biquad.h"
#include "Delay.h"
#include "Instruments.h"
#include "Noise.h"
#include "Recipes.h"
#include "Reverb.h"

namespace synth {
namespace {

constexpr double kBeat = 60.0 / kMusicBpm;

// "G5:1.5 E5:0.5 r:1": note names (sharps with #) or r for a rest, each with its length in beats.
struct Step {
    double midi;  // < 0 for a rest
    double beats;
};

double ParseNote(const std::string& name) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const int letter = offsets[name[0] - 'A'];
    const bool sharp = name[1] == '#';
    const int octave = std::stoi(name.substr(sharp ? 2 : 1));
    return 12 * (octave + 1) + letter + (sharp ? 1 : 0);
}

std::vector<Step> Parse(const std::string& line) {
    std::vector<Step> steps;
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        const auto colon = token.find(':');
        const std::string name = token.substr(0, colon);
        steps.push_back({name == "r" ? -1.0 : ParseNote(name), std::stod(token.substr(colon + 1))});
    }
    return steps;
}

const char* const kMelody =
    // A
    "G5:1.5 E5:0.5 C6:1.5 B5:0.5  A5:1 G5:1 E5:2  F5:0.5 G5:0.5 A5:1 C6:1 A5:1  G5:3 r:1 "
    // A'
    "G5:1.5 E5:0.5 C6:1.5 D6:0.5  E6:1 D6:1 C6:1 A5:1  F5:1 A5:1 B5:1 D6:1  C6:3 r:1 "
    // B
    "A5:0.5 A5:0.5 A5:1 C6:1 A5:1  B5:0.5 B5:0.5 B5:1 D6:1 B5:1  G5:1 B5:1 E6:1.5 D6:0.5  C6:2 A5:2 "
    // A'' and the way back to the top
    "F5:1 A5:1 C6:1 F6:1  E6:1 D6:1 B5:1 G5:1  C6:1 G5:1 A5:1 E5:1  F5:1 E5:0.5 D5:0.5 G5:2";

// Two chords a bar (the same one twice for a whole bar): root, third, fifth as MIDI notes.
struct Chord {
    double root, third, fifth;
};
const Chord kC{48, 52, 55}, kAm{45, 48, 52}, kF{41, 45, 48}, kG{43, 47, 50}, kDm{50, 53, 57}, kEm{40, 43, 47};
const Chord kChords[32] = {kC,  kC, kAm, kAm, kF,  kF, kG,  kG,  kC,  kC, kAm, kAm, kDm, kG, kC, kC,
                           kF,  kF, kG,  kG,  kEm, kEm, kAm, kAm, kF, kF, kG,  kG,  kC,  kAm, kDm, kG};

double At(double beats) { return beats * kBeat; }

// An octave down, unless that falls below A1 where a small speaker gives nothing back.
double BassNote(double midi) { return midi - 12 < 33 ? midi : midi - 12; }

Signal MelodyBus(double loop) {
    Signal bus(Samples(loop), 0.0f);
    double beat = 0.0;
    for (const Step& step : Parse(kMelody)) {
        if (step.midi >= 0) {
            const double ring = std::max(step.beats * kBeat * 1.8, 0.7);
            MixWrapped(bus, FmBell(NoteHz(step.midi), ring, 3.5, 1.3), At(beat), 0.5f);
            MixWrapped(bus, Marimba(NoteHz(step.midi - 12), std::min(ring, 0.6)), At(beat), 0.22f);
            // The last phrase gets a sparkle an octave up.
            if (beat >= 48.0) {
                MixWrapped(bus, FmBell(NoteHz(step.midi + 12), ring * 0.7, 2.0, 1.0), At(beat), 0.12f);
            }
        }
        beat += step.beats;
    }
    return SteadyPeriod(bus, [](Signal& s) {
        Delay echo(At(0.75), 0.3f, 3000.0f);
        echo.ApplyInPlace(s, 0.22f);
        Reverb(0.6f, 0.4f).ApplyInPlace(s, 0.3f);
    });
}

Signal BassBus(double loop) {
    Signal bus(Samples(loop), 0.0f);
    for (int half = 0; half < 32; ++half) {
        const Chord& c = kChords[half];
        // Root on the beat, fifth on the next: a bouncy two-step.
        const double notes[] = {BassNote(c.root), BassNote(c.fifth)};
        for (int i = 0; i < 2; ++i) {
            const auto seed = static_cast<std::uint64_t>(900 + 2 * half + i);
            MixWrapped(bus, Pluck(NoteHz(notes[i]), 0.5, 0.35, seed), At(2.0 * half + i), i == 0 ? 0.55f : 0.42f);
        }
    }
    return SteadyPeriod(bus, [](Signal& s) { Biquad(Biquad::Kind::LowPass, 1200.0).Run(s); });
}

Signal PadBus(double loop) {
    Signal bus(Samples(loop), 0.0f);
    for (int half = 0; half < 32; ++half) {
        const Chord& c = kChords[half];
        const std::vector<double> voicing = {NoteHz(c.root + 12), NoteHz(c.third + 12), NoteHz(c.fifth + 12)};
        MixWrapped(bus, Pad(voicing, At(2.0) + 0.25, 1300.0), At(2.0 * half), 0.16f);
    }
    return SteadyPeriod(bus, [](Signal& s) { Reverb(0.7f, 0.5f).ApplyInPlace(s, 0.35f); });
}

Signal DrumBus(double loop) {
    Signal bus(Samples(loop), 0.0f);
    const int beats = static_cast<int>(kMusicBeats);
    for (int b = 0; b < beats; ++b) {
        const auto seed = static_cast<std::uint64_t>(2000 + b);
        if (b % 2 == 0) {
            MixWrapped(bus, Thump(120.0, 48.0, 0.25, seed), At(b), 0.45f);
        } else {
            // A soft clap: three quick bursts.
            for (int k = 0; k < 3; ++k) {
                MixWrapped(bus, Burst({0.09, 0.001, 1500.0, 1200.0, 0.9, false, seed * 3 + k}), At(b) + 0.009 * k,
                           k == 2 ? 0.22f : 0.12f);
            }
        }
        // Sleigh bells on every eighth, leaning on the off-beats.
        MixWrapped(bus, SleighBells(0.18, seed + 500), At(b), 0.16f);
        MixWrapped(bus, SleighBells(0.18, seed + 700), At(b + 0.5), 0.26f);
    }
    return SteadyPeriod(bus, [](Signal& s) { Reverb(0.35f, 0.5f).ApplyInPlace(s, 0.15f); });
}

}  // namespace

Signal MusicLoop() {
    const double loop = At(kMusicBeats);
    const Signal melody = MelodyBus(loop);
    const Signal bass = BassBus(loop);
    const Signal pad = PadBus(loop);
    const Signal drums = DrumBus(loop);
    Signal mix(melody.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] = melody[i] + 1.4f * bass[i] + pad[i] + 0.8f * drums[i];
    }
    return mix;
}

}  // namespace synth
