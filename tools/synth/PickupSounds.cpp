// Coins, snowmen and the magnet of the stage transition.
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Recipes.h"
#include "Reverb.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The classic bright "ka-ching": a note and the fourth above it, quickly after.
Signal CoinChime(double midi, double gap) {
    Signal out = FmBell(NoteHz(midi), 0.32, 2.0, 2.4);
    MixInto(out, FmBell(NoteHz(midi + 5), 0.45, 2.0, 2.0), gap, 0.9f);
    return out;
}

// The electric hum of the lifting magnet: a buzzy low tone with a slow wobble.
Signal Hum(double fromHz, double toHz, double seconds, const Envelope& level) {
    Oscillator saw(Oscillator::Shape::Saw);
    Oscillator sine(Oscillator::Shape::Sine);
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        const double wobble = 0.8 + 0.2 * std::sin(kTwoPi * 6.0 * t);
        out[i] = static_cast<float>(wobble * level.At(t)) * (0.6f * saw.Next(hz) + 0.6f * sine.Next(hz * 0.5));
    }
    Biquad(Biquad::Kind::LowPass, 700.0, 1.1).Run(out);
    Biquad(Biquad::Kind::Peak, 300.0, 2.0, 5.0).Run(out);
    return out;
}

}  // namespace

Signal CoinSpawn(int variant) {
    // A little pop as the coin jumps out, then its glint.
    const double notes[] = {88, 91, 93};  // E6 G6 A6
    Signal out = Glide(480.0 + 60 * variant, 1500.0, 0.07, true);
    Scale(out, 0.5f);
    MixInto(out, FmBell(NoteHz(notes[variant]), 0.4, 3.5, 1.5), 0.025, 0.6f);
    MixInto(out, FmBell(NoteHz(notes[variant] + 12), 0.25, 3.5, 1.0), 0.07, 0.25f);
    Reverb(0.3f, 0.4f).Apply(out, 0.2f, 0.15);
    return out;
}

Signal CoinBounce(int variant) {
    // A coin landing: a short metallic tink with a dull tap under it.
    Noise n(300 + variant);
    Signal out = ModalHit(n.Uniform(2100.0, 2800.0), CoinModes(), 0.22);
    MixInto(out, Burst({0.005, 0.0002, 5500.0, 5000.0, 1.0, false, 310 + static_cast<std::uint64_t>(variant)}), 0.0, 0.3f);
    MixInto(out, Thump(400.0, 250.0, 0.03, 320 + variant), 0.0, 0.15f);
    FadeOut(out, 0.04);
    return out;
}

Signal CoinCounter(int step) {
    // B5 C#6 D#6 E6 F#6: each coin that arrives in quick succession rings a step higher.
    const double steps[] = {83, 85, 87, 88, 90};
    Signal out = CoinChime(steps[step], 0.065);
    Reverb(0.35f, 0.4f).Apply(out, 0.2f, 0.2);
    return out;
}

Signal SnowmanSpawn() {
    // Snow gathering and rising with a magical swell, finished by a soft crunch and a sparkle.
    Signal out = Whoosh(0.8, 300.0, 2600.0, 1.2, 0.85, 401);
    Oscillator tri(Oscillator::Shape::Triangle);
    Oscillator vibrato(Oscillator::Shape::Sine);
    Signal rise(Samples(0.72));
    const Envelope swell = Envelope(0.0f).To(0.6, 1.0f).To(0.12, 0.0f);
    for (std::size_t i = 0; i < rise.size(); ++i) {
        const double t = Seconds(i);
        const double hz = 300.0 * std::pow(3.0, t / 0.72) * (1.0 + 0.012 * vibrato.Next(7.0));
        rise[i] = swell.At(t) * tri.Next(hz);
    }
    Biquad(Biquad::Kind::LowPass, 2500.0).Run(rise);
    MixInto(out, rise, 0.0, 0.25f);
    MixInto(out, Grains(0.15, 16, 1200.0, 5000.0, 402), 0.7, 0.45f);
    for (int i = 0; i < 3; ++i) {
        MixInto(out, FmBell(NoteHz(84 + 4 * i - (i == 2)), 0.6, 3.5, 1.2), 0.7 + 0.03 * i, 0.22f);  // C6 E6 G6
    }
    Reverb(0.5f, 0.4f).Apply(out, 0.3f, 0.4);
    return out;
}

Signal SnowmanBurst() {
    // A snowy "poof" with a spray of flakes and a shower of sparkles (the coins coming out).
    Signal out = Thump(150.0, 50.0, 0.3, 411);
    MixInto(out, Burst({0.42, 0.004, 2100.0, 380.0, 0.5, true, 412}), 0.0, 0.8f);
    MixInto(out, Grains(0.35, 45, 1000.0, 5500.0, 413, 0.004), 0.005, 0.6f);
    const double pentatonic[] = {84, 86, 88, 91, 93, 96, 98};
    Noise n(414);
    for (int i = 0; i < 7; ++i) {
        MixInto(out, FmBell(NoteHz(pentatonic[n.Int(0, 6)]), 0.4, 3.5, 1.4), 0.05 + 0.06 * i + n.Uniform(0.0, 0.02),
                static_cast<float>(0.22 - 0.015 * i));
    }
    Reverb(0.5f, 0.4f).Apply(out, 0.28f, 0.4);
    FadeOut(out, 0.1);
    return out;
}

Signal MagnetDown() {
    Signal out = Whoosh(0.9, 2200.0, 500.0, 1.5, 0.6, 501);
    MixInto(out, Hum(120.0, 95.0, 0.9, Envelope(0.0f).To(0.35, 1.0f).Hold(0.35).To(0.2, 0.0f)), 0.0, 0.35f);
    return out;
}

Signal MagnetUp() {
    Signal out = Whoosh(0.9, 500.0, 2200.0, 1.5, 0.45, 511);
    MixInto(out, Hum(95.0, 140.0, 0.9, Envelope(0.3f).To(0.2, 1.0f).Hold(0.4).To(0.3, 0.0f)), 0.0, 0.35f);
    return out;
}

Signal MagnetAttach() {
    // The car snaps onto the magnet: a metal clank, a thunk and a short electric buzz.
    Signal out = ModalHit(420.0, SteelModes(521, 0.35), 0.45);
    MixInto(out, Thump(130.0, 60.0, 0.16, 522), 0.0, 0.6f);
    Signal zap = Burst({0.14, 0.002, 4200.0, 2500.0, 2.0, false, 523});
    for (std::size_t i = 0; i < zap.size(); ++i) {
        zap[i] *= static_cast<float>(0.5 + 0.5 * std::sin(kTwoPi * 100.0 * Seconds(i)));
    }
    MixInto(out, zap, 0.005, 0.25f);
    MixInto(out, Hum(110.0, 110.0, 0.5, Envelope(1.0f).To(0.5, 0.0f, Envelope::Curve::Exponential)), 0.0, 0.3f);
    Reverb(0.3f, 0.5f).Apply(out, 0.18f, 0.2);
    return out;
}

Signal MagnetRelease() {
    // The magnet powers down (hum falling away) and lets the car go with a soft clunk.
    Signal out = Hum(140.0, 55.0, 0.6, Envelope(1.0f).To(0.6, 0.0f));
    MixInto(out, ModalHit(300.0, SteelModes(531, 0.2), 0.3), 0.04, 0.5f);
    MixInto(out, Thump(110.0, 55.0, 0.14, 532), 0.04, 0.5f);
    Reverb(0.3f, 0.5f).Apply(out, 0.18f, 0.2);
    return out;
}

Signal CameraTransition() {
    // A wide swish of air as the camera swings across.
    Signal out = Whoosh(1.0, 380.0, 1500.0, 0.8, 0.5, 541);
    MixInto(out, Whoosh(1.0, 900.0, 3200.0, 2.0, 0.55, 542), 0.0, 0.4f);
    return out;
}

}  // namespace synth
