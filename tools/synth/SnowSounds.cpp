// The snow-cut sounds, one set per snow look. They play for nearly every cleared tuft, so they are short,
// soft at the start of the attack and varied: each variant has its own grains and a slightly different size.
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Recipes.h"
#include "Reverb.h"

namespace synth {
namespace {

Signal Crunchy(Noise& n, std::uint64_t seed, double size) {
    // Packed flakes breaking: dense grains over a short swish.
    Signal out = Grains(0.14 * size, 18, 1200.0, 5500.0, seed, 0.004);
    MixInto(out, Burst({0.12 * size, 0.008, 2600.0 * n.Uniform(0.9, 1.1), 1500.0, 0.7, true, seed + 1}), 0.0, 0.5f);
    MixInto(out, Burst({0.08, 0.004, 520.0, 300.0, 0.8, true, seed + 2}), 0.0, 0.3f);
    return out;
}

Signal Powder(Noise& n, std::uint64_t seed, double size) {
    // Light powder: a breathy puff with only a few grains.
    Signal out = Burst({0.2 * size, 0.02, 1900.0 * n.Uniform(0.9, 1.1), 850.0, 0.5, true, seed});
    MixInto(out, Grains(0.12 * size, 5, 2000.0, 6000.0, seed + 1, 0.003), 0.01, 0.3f);
    MixInto(out, Burst({0.15 * size, 0.015, 7000.0, 5000.0, 0.7, false, seed + 2}), 0.0, 0.15f);
    return out;
}

Signal Icy(Noise& n, std::uint64_t seed, double size) {
    // A crisp crack and a few icy tinkles.
    Signal out = Burst({0.012, 0.0003, 6000.0, 4000.0, 0.7, false, seed});
    MixInto(out, Grains(0.08 * size, 10, 4000.0, 9500.0, seed + 1, 0.002), 0.0, 0.6f);
    const int tinkles = n.Int(2, 4);
    for (int i = 0; i < tinkles; ++i) {
        const double hz = n.Uniform(2800.0, 6500.0);
        MixInto(out, ModalHit(hz, GlassModes(), 0.16 * size), n.Uniform(0.0, 0.06), static_cast<float>(n.Uniform(0.2, 0.4)));
    }
    return out;
}

Signal Slush(Noise& n, std::uint64_t seed, double size) {
    // Wet snow: a resonant squelch falling in pitch, a dull splat and a bubble or two.
    Signal out = Burst({0.18 * size, 0.01, 1400.0 * n.Uniform(0.85, 1.15), 350.0, 3.5, false, seed});
    MixInto(out, Burst({0.15 * size, 0.006, 600.0, 250.0, 0.7, true, seed + 1}), 0.0, 0.6f);
    MixInto(out, Glide(700.0 * n.Uniform(0.9, 1.2), 1150.0, 0.045), n.Uniform(0.03, 0.07), 0.12f);
    MixInto(out, Glide(900.0 * n.Uniform(0.9, 1.2), 1400.0, 0.035), n.Uniform(0.08, 0.12), 0.08f);
    return out;
}

Signal Packed(Noise& n, std::uint64_t seed, double size) {
    // Hard crust: lower, firmer grains and a small thunk.
    Signal out = Grains(0.11 * size, 30, 700.0, 3000.0, seed, 0.006);
    MixInto(out, Thump(185.0 * n.Uniform(0.9, 1.1), 110.0, 0.08, seed + 1), 0.0, 0.35f);
    MixInto(out, Burst({0.08 * size, 0.004, 1200.0, 700.0, 0.8, true, seed + 2}), 0.0, 0.4f);
    return out;
}

Signal Sparkle(Noise& n, std::uint64_t seed, double size) {
    // Glittering snow: a soft crunch with two high chimes from a pentatonic scale.
    const double notes[] = {96, 98, 100, 103, 105, 108};  // C7 D7 E7 G7 A7 C8
    Signal out = Grains(0.12 * size, 10, 2500.0, 7000.0, seed, 0.003);
    Scale(out, 0.6f);
    const int first = n.Int(0, 3);
    MixInto(out, FmBell(NoteHz(notes[first]), 0.25, 2.0, 1.2), 0.0, 0.35f);
    MixInto(out, FmBell(NoteHz(notes[first + n.Int(1, 2)]), 0.22, 2.0, 1.0), 0.045, 0.25f);
    Reverb(0.4f, 0.3f).Apply(out, 0.3f, 0.08);
    return out;
}

}  // namespace

const char* SnowLookName(SnowLook look) {
    switch (look) {
        case SnowLook::Normal: return "normal";
        case SnowLook::Powder: return "powder";
        case SnowLook::Ice: return "ice";
        case SnowLook::Slush: return "slush";
        case SnowLook::Packed: return "packed";
        case SnowLook::Sparkle: return "sparkle";
    }
    return "normal";
}

Signal SnowCut(SnowLook look, int variant) {
    const auto seed = static_cast<std::uint64_t>(1000 + 100 * static_cast<int>(look) + 7 * variant);
    Noise n(seed);
    const double size = n.Uniform(0.88, 1.12);
    Signal out;
    switch (look) {
        case SnowLook::Normal: out = Crunchy(n, seed, size); break;
        case SnowLook::Powder: out = Powder(n, seed, size); break;
        case SnowLook::Ice: out = Icy(n, seed, size); break;
        case SnowLook::Slush: out = Slush(n, seed, size); break;
        case SnowLook::Packed: out = Packed(n, seed, size); break;
        case SnowLook::Sparkle: out = Sparkle(n, seed, size); break;
    }
    Biquad(Biquad::Kind::HighPass, 120.0).Run(out);
    FadeOut(out, 0.02);
    return out;
}

}  // namespace synth
