// Unlocks, upgrades, daily rewards, stage and level ends: bright bells, brass and sleigh bells in C major.
#include <cmath>
#include <numbers>
#include <vector>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Recipes.h"
#include "Reverb.h"

namespace synth {
namespace {

constexpr double kC5 = 72;

// A crash-cymbal-like wash: bright noise with a long decay.
Signal Cymbal(double seconds, std::uint64_t seed) {
    Signal out = Burst({seconds, 0.002, 8000.0, 6000.0, 0.5, false, seed});
    Biquad(Biquad::Kind::HighPass, 3500.0).Run(out);
    return out;
}

Signal Timpani(double hz, std::uint64_t seed) { return Thump(hz * 1.3, hz, 0.45, seed); }

// A quick drum roll that grows towards its end.
Signal SnareRoll(double seconds, std::uint64_t seed) {
    Signal out = Silence(seconds + 0.1);
    const int hits = static_cast<int>(seconds * 28.0);
    for (int i = 0; i < hits; ++i) {
        const double u = static_cast<double>(i) / hits;
        MixInto(out, Burst({0.06, 0.001, 2200.0, 1800.0, 0.6, false, seed + static_cast<std::uint64_t>(i)}), i / 28.0,
                static_cast<float>(0.25 + 0.75 * u * u));
    }
    return out;
}

struct Note {
    double midi;
    double at;
    double seconds;
};

void Bells(Signal& out, const std::vector<Note>& notes, float level, double ratio = 3.5) {
    for (const Note& n : notes) {
        MixInto(out, FmBell(NoteHz(n.midi), n.seconds, ratio, 1.6), n.at, level);
    }
}

void BrassLine(Signal& out, const std::vector<Note>& notes, float level) {
    for (const Note& n : notes) {
        MixInto(out, Brass(NoteHz(n.midi), n.seconds), n.at, level);
        MixInto(out, Brass(NoteHz(n.midi - 12), n.seconds), n.at, level * 0.5f);
    }
}

}  // namespace

Signal CarUnlock() {
    // A swell, then a C major bell arpeggio over a warm chord, with a shake of sleigh bells.
    Signal out = Whoosh(0.45, 400.0, 3000.0, 1.0, 0.9, 701);
    Scale(out, 0.4f);
    Bells(out, {{kC5 + 12, 0.35, 0.9}, {kC5 + 16, 0.42, 0.9}, {kC5 + 19, 0.49, 0.9}, {kC5 + 24, 0.56, 1.1}}, 0.4f);
    MixInto(out, Pad({NoteHz(kC5), NoteHz(kC5 + 4), NoteHz(kC5 + 7)}, 1.1, 2000.0), 0.35, 0.3f);
    MixInto(out, SleighBells(0.3, 702), 0.35, 0.35f);
    MixInto(out, Grains(0.6, 30, 5000.0, 11000.0, 703, 0.002), 0.4, 0.25f);
    Reverb(0.6f, 0.35f).Apply(out, 0.35f, 0.6);
    FadeOut(out, 0.3);
    return out;
}

Signal Upgrade() {
    // Power rising: a sweeping saw climbs an octave while an arpeggio runs up to a ringing chord.
    Oscillator saw(Oscillator::Shape::Saw);
    Biquad filter(Biquad::Kind::LowPass, 300.0, 2.0);
    Signal sweep(Samples(0.6));
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const double u = Seconds(i) / 0.6;
        filter.Set(300.0 * std::pow(15.0, u), 2.5);
        sweep[i] = static_cast<float>(std::sin(std::numbers::pi * u)) * filter.Process(saw.Next(220.0 * std::pow(2.0, u)));
    }
    Signal out = sweep;
    Scale(out, 0.35f);
    Bells(out, {{kC5, 0.08, 0.5}, {kC5 + 4, 0.16, 0.5}, {kC5 + 7, 0.24, 0.5}, {kC5 + 12, 0.32, 0.5}, {kC5 + 16, 0.4, 0.6}},
          0.3f);
    Bells(out, {{kC5 + 12, 0.58, 1.0}, {kC5 + 16, 0.58, 1.0}, {kC5 + 19, 0.58, 1.0}, {kC5 + 24, 0.6, 1.0}}, 0.22f, 2.0);
    MixInto(out, SleighBells(0.25, 711), 0.58, 0.3f);
    Reverb(0.55f, 0.35f).Apply(out, 0.3f, 0.5);
    FadeOut(out, 0.3);
    return out;
}

Signal DailyItemActive() {
    Signal out = Silence(0.1);
    Bells(out, {{91, 0.0, 0.7}, {98, 0.05, 0.6}}, 0.45f, 2.0);  // G6 D7
    MixInto(out, Grains(0.4, 20, 6000.0, 11000.0, 721, 0.002), 0.02, 0.2f);
    Reverb(0.5f, 0.35f).Apply(out, 0.3f, 0.4);
    return out;
}

Signal DailyCoinsX3() {
    // Three rising ka-chings, then a cascade of coins and a bright chord.
    Signal out = Silence(0.2);
    for (int i = 0; i < 3; ++i) {
        MixInto(out, CoinCounter(2 * i), 0.12 * i, 0.6f);
    }
    Noise n(731);
    for (int i = 0; i < 12; ++i) {
        MixInto(out, CoinBounce(i % 4), n.Uniform(0.32, 0.85), static_cast<float>(n.Uniform(0.15, 0.35)));
    }
    Bells(out, {{kC5 + 12, 0.4, 0.8}, {kC5 + 16, 0.4, 0.8}, {kC5 + 19, 0.4, 0.8}}, 0.2f, 2.0);
    Reverb(0.5f, 0.35f).Apply(out, 0.25f, 0.4);
    FadeOut(out, 0.2);
    return out;
}

Signal ChallengeStart() {
    // Drum roll into a short brass fanfare with a cymbal: ready, go!
    Signal out = SnareRoll(0.36, 741);
    Scale(out, 0.5f);
    BrassLine(out, {{67, 0.36, 0.13}, {72, 0.49, 0.13}, {76, 0.62, 0.13}, {79, 0.75, 0.65}}, 0.3f);  // G4 C5 E5 G5
    MixInto(out, Timpani(NoteHz(43), 742), 0.75, 0.5f);
    MixInto(out, Cymbal(0.9, 743), 0.75, 0.25f);
    Reverb(0.55f, 0.4f).Apply(out, 0.28f, 0.5);
    FadeOut(out, 0.25);
    return out;
}

Signal StageCompleted() {
    Signal out = Silence(0.1);
    Bells(out, {{kC5 + 12, 0.0, 0.7}, {kC5 + 16, 0.08, 0.7}, {kC5 + 19, 0.16, 0.9}}, 0.4f);
    MixInto(out, Marimba(NoteHz(kC5 + 7), 0.4), 0.0, 0.25f);
    MixInto(out, Grains(0.5, 24, 5000.0, 11000.0, 751, 0.002), 0.16, 0.2f);
    Reverb(0.5f, 0.35f).Apply(out, 0.3f, 0.4);
    return out;
}

Signal FinalStage() {
    // "Ta-ta-taaa": the last stage of the level is coming.
    Signal out = Silence(0.1);
    BrassLine(out, {{72, 0.0, 0.12}, {72, 0.16, 0.12}, {79, 0.32, 0.75}}, 0.32f);  // C5 C5 G5
    MixInto(out, Timpani(NoteHz(48), 761), 0.0, 0.35f);
    MixInto(out, Timpani(NoteHz(48), 762), 0.16, 0.35f);
    MixInto(out, Timpani(NoteHz(43), 763), 0.32, 0.5f);
    MixInto(out, Cymbal(0.9, 764), 0.32, 0.18f);
    Reverb(0.55f, 0.4f).Apply(out, 0.28f, 0.5);
    FadeOut(out, 0.2);
    return out;
}

Signal PodiumShow() {
    // The podium rises: a harp glissando up the pentatonic scale over a swell, ending on a shimmering chord.
    Signal out = Whoosh(0.9, 250.0, 1800.0, 0.9, 0.8, 771);
    Scale(out, 0.3f);
    const double steps[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 11; ++i) {
        const double midi = 60 + 12 * (i / 5) + steps[i % 5];
        MixInto(out, Pluck(NoteHz(midi), 0.8, 0.75, 772 + static_cast<std::uint64_t>(i)), 0.065 * i, 0.3f);
    }
    Bells(out, {{kC5 + 12, 0.75, 1.0}, {kC5 + 16, 0.75, 1.0}, {kC5 + 19, 0.75, 1.0}}, 0.2f, 2.0);
    MixInto(out, SleighBells(0.3, 773), 0.75, 0.3f);
    Reverb(0.6f, 0.35f).Apply(out, 0.35f, 0.6);
    FadeOut(out, 0.3);
    return out;
}

Signal ConfettiPop() {
    // A party popper: a sharp pop and a rustle of paper settling.
    Signal out = Burst({0.03, 0.0005, 2600.0, 1000.0, 0.6, false, 781});
    MixInto(out, Thump(260.0, 100.0, 0.07, 782), 0.0, 0.7f);
    MixInto(out, Grains(0.85, 90, 2500.0, 9500.0, 783, 0.003), 0.02, 0.4f);
    Bells(out, {{100, 0.05, 0.4}, {103, 0.1, 0.35}}, 0.12f, 2.0);
    Reverb(0.4f, 0.4f).Apply(out, 0.2f, 0.3);
    FadeOut(out, 0.15);
    return out;
}

Signal WinJingle() {
    // The level is won: a bright little tune with bells and brass, a bouncing bass and sleigh bells.
    const double beat = 0.2;
    Signal out = Silence(3.0);
    const std::vector<Note> tune = {{79, 0, 0.4}, {84, 1, 0.4}, {88, 2, 0.4}, {91, 3, 0.7},
                                    {88, 5, 0.35}, {91, 6, 0.35}, {96, 7, 1.9}};
    std::vector<Note> timed;
    for (const Note& n : tune) {
        timed.push_back({n.midi, n.at * beat, n.seconds});
    }
    Bells(out, timed, 0.32f);
    std::vector<Note> brass;
    for (const Note& n : timed) {
        brass.push_back({n.midi - 12, n.at, n.midi == 96 ? 1.2 : 0.16});
    }
    BrassLine(out, brass, 0.12f);
    const std::vector<Note> bass = {{48, 0, 0.5}, {43, 3 * beat, 0.5}, {48, 7 * beat, 1.4}};
    for (const Note& n : bass) {
        MixInto(out, Pluck(NoteHz(n.midi), n.seconds, 0.4, 790 + static_cast<std::uint64_t>(n.midi)), n.at, 0.5f);
    }
    MixInto(out, Pad({NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)}, 1.6, 1800.0), 7 * beat, 0.25f);
    for (int i = 0; i < 8; ++i) {
        MixInto(out, SleighBells(0.2, 800 + static_cast<std::uint64_t>(i)), i * beat, i % 2 ? 0.3f : 0.18f);
    }
    MixInto(out, SleighBells(0.5, 810), 7 * beat, 0.35f);
    MixInto(out, Timpani(NoteHz(36), 811), 7 * beat, 0.45f);
    MixInto(out, Cymbal(1.4, 812), 7 * beat, 0.15f);
    Reverb(0.65f, 0.35f).Apply(out, 0.35f, 0.6);
    out.resize(Samples(3.2));
    FadeOut(out, 0.4);
    return out;
}

Signal Lose() {
    // A muted trombone sighing down: wah, wah, wah, wahhh.
    Signal out = Silence(0.1);
    const Note notes[] = {{67, 0.0, 0.3}, {66, 0.32, 0.3}, {65, 0.64, 0.3}, {64, 0.96, 0.8}};
    for (const Note& n : notes) {
        Signal tone = Brass(NoteHz(n.midi - 12), n.seconds);
        Biquad(Biquad::Kind::LowPass, 900.0, 2.0).Run(tone);
        MixInto(out, tone, n.at, 0.8f);
    }
    Reverb(0.4f, 0.5f).Apply(out, 0.2f, 0.4);
    FadeOut(out, 0.2);
    return out;
}

}  // namespace synth
