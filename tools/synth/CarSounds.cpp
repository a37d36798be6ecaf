// Engine, tyres and impacts. The engine is a train of exhaust pulses (one per cylinder firing, with a
// four-cylinder pattern of slightly unequal strengths) through the resonances of an exhaust pipe, plus
// intake noise that breathes with the firing.
#include <cmath>
#include <functional>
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
constexpr double kEngineHz = 44.0;        // firing rate at pitch 1; heard at 66..132 Hz in play
constexpr double kEngineLoopSeconds = 2.0;  // 88 firings
constexpr double kRedlineHz = kEngineHz * 3.0;  // the engine at its top pitch
constexpr double kRedlineLoopSeconds = 1.0;
constexpr double kTireLoopSeconds = 1.5;

// Firing rate over time, and what repeats: with `cycles` > 0 the jitter of firing k is that of k mod cycles,
// so a constant rate with a whole number of firings per loop gives an exactly periodic signal.
struct Firing {
    std::function<double(double)> hz;
    double seconds;
    int cycles = 0;
    double roughness = 0.15;
    std::uint64_t seed = 1;
    std::function<float(int)> gate = [](int) { return 1.0f; };  // per firing: 0 skips it (rev limiter)
};

constexpr double kPushShare = 0.12;    // of a firing period
constexpr double kBreathRise = 0.04;  // of a firing period: the intake hiss swells in, never clicks

// One exhaust pulse: a sharp push and a softer suck-back, so the train has no net offset.
float PulseShape(double u) {
    if (u < kPushShare) {
        return static_cast<float>(std::pow(std::sin(std::numbers::pi * u / kPushShare), 2.0));
    }
    const double suck = kPushShare / (1.0 - kPushShare);
    return static_cast<float>(-suck * std::pow(std::sin(std::numbers::pi * (u - kPushShare) / (1.0 - kPushShare)), 2.0));
}

float BreathShape(double u) {
    return static_cast<float>(u < kBreathRise ? u / kBreathRise : std::exp(-6.0 * (u - kBreathRise)));
}

struct EngineParts {
    Signal pulses;
    Signal breath;  // pulse envelope, for the intake noise
};

EngineParts FiringTrain(const Firing& f) {
    const float cylinders[] = {1.0f, 0.82f, 0.93f, 0.78f};
    Noise jitterNoise(f.seed);
    std::vector<float> jitter(f.cycles > 0 ? static_cast<std::size_t>(f.cycles) : 4096);
    for (float& j : jitter) {
        j = jitterNoise.White();
    }
    EngineParts parts{Signal(Samples(f.seconds), 0.0f), Signal(Samples(f.seconds), 0.0f)};
    double phase = 0.0;
    int firing = 0;
    for (std::size_t i = 0; i < parts.pulses.size(); ++i) {
        const double u = phase;
        const float level = cylinders[firing % 4] * (1.0f + static_cast<float>(f.roughness) *
                                                               jitter[static_cast<std::size_t>(firing) % jitter.size()]);
        const float gate = f.gate(firing);
        parts.pulses[i] = gate * level * PulseShape(u);
        parts.breath[i] = gate * level * BreathShape(u);
        phase += f.hz(Seconds(i)) / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            ++firing;
        }
    }
    return parts;
}

// Exhaust resonances, grit and intake hiss. `formant` scales the resonances (3 for the engine as heard at pitch 3).
void EngineBody(Signal& pulses, const Signal& breath, const Signal& noise, double formant, float drive) {
    Biquad lowPass(Biquad::Kind::LowPass, 3200.0 * formant, 0.6);
    Biquad body(Biquad::Kind::Peak, 150.0 * formant, 1.4, 4.0);
    Biquad throat(Biquad::Kind::Peak, 330.0 * formant, 1.6, 7.0);
    Biquad rasp(Biquad::Kind::Peak, 850.0 * formant, 1.5, 7.0);
    Biquad presence(Biquad::Kind::Peak, 1600.0 * formant, 1.2, 3.0);
    // Small speakers give nothing back from the lowest rumble; keep the weight in the harmonics.
    Biquad rumble(Biquad::Kind::HighPass, 75.0 * formant, 0.7);
    Biquad hissBand(Biquad::Kind::BandPass, 1400.0 * formant, 0.9);
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        float x = presence.Process(rasp.Process(throat.Process(body.Process(lowPass.Process(pulses[i])))));
        x = std::tanh(drive * x) / drive;
        const float hiss = hissBand.Process(noise[i]) * breath[i] * 0.35f;
        pulses[i] = rumble.Process(x + hiss);
    }
}

// Periodic white noise (for loops) or plain noise.
Signal NoiseBed(std::size_t length, std::size_t period, std::uint64_t seed) {
    Noise noise(seed);
    Signal one(period);
    for (float& s : one) {
        s = noise.White();
    }
    Signal out(length);
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = one[i % period];
    }
    return out;
}

Signal EngineSound(const Firing& firing, double formant, float drive) {
    EngineParts parts = FiringTrain(firing);
    const Signal noise = NoiseBed(parts.pulses.size(), parts.pulses.size(), firing.seed + 7);
    EngineBody(parts.pulses, parts.breath, noise, formant, drive);
    return parts.pulses;
}

// A constant-rate engine made seamless: one period of whole firings, settled through the filters.
Signal EngineLoopAt(double hz, double seconds, double formant, float drive, std::function<float(int)> gate,
                    std::uint64_t seed) {
    const int cycles = static_cast<int>(std::lround(hz * seconds));
    Firing firing{[=](double) { return cycles / seconds; }, seconds, cycles, 0.12, seed, std::move(gate)};
    EngineParts parts = FiringTrain(firing);
    const std::size_t n = parts.pulses.size();
    const Signal noise = NoiseBed(3 * n, n, seed + 7);
    const Signal breath = Tile(parts.breath, 3);
    return SteadyPeriod(parts.pulses, [&](Signal& s) { EngineBody(s, breath, noise, formant, drive); });
}

// Band of periodic noise, settled so it loops.
Signal ScrubNoise(std::size_t period, std::uint64_t seed, double hz, double q) {
    return SteadyPeriod(NoiseBed(period, period, seed), [&](Signal& s) { Biquad(Biquad::Kind::BandPass, hz, q).Run(s); });
}

}  // namespace

Signal EngineLoop() {
    return EngineLoopAt(kEngineHz, kEngineLoopSeconds, 1.0, 2.2f, [](int) { return 1.0f; }, 11);
}

Signal RedlineLoop() {
    // The limiter cuts the fuel: 8 firings on, 3 off, twelve times a second, each burst a little ragged.
    const auto limiter = [](int firing) {
        const int inGroup = firing % 11;
        return inGroup < 8 ? 0.8f + 0.05f * static_cast<float>(inGroup) : 0.0f;
    };
    return EngineLoopAt(kRedlineHz, kRedlineLoopSeconds, 3.0, 2.6f, limiter, 23);
}

Signal TireLoop() {
    // A squeal (stick-slip of rubber, wavering in pitch) over scrubbing hiss of snow and rubber.
    const std::size_t n = Samples(kTireLoopSeconds);
    const double base = 900.0;  // 1350 whole cycles per loop
    Noise wobble(31);
    Signal slow(n);
    for (float& s : slow) {
        s = wobble.White();
    }
    Biquad smooth(Biquad::Kind::LowPass, 6.0, 0.7);
    Signal settled = SteadyPeriod(slow, [&](Signal& s) { smooth.Run(s); });
    double mean = 0.0;
    for (float s : settled) {
        mean += s;
    }
    mean /= static_cast<double>(n);
    double peak = 1e-9;
    for (float s : settled) {
        peak = std::max(peak, std::fabs(s - mean));
    }
    Signal squeal(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double u = t / kTireLoopSeconds;
        // Zero-mean over the loop, so the phase ends on a whole cycle.
        const double deviation = 0.035 * std::sin(kTwoPi * 2 * u) + 0.02 * std::sin(kTwoPi * 5 * u + 1.3) +
                                 0.03 * (settled[i] - mean) / peak;
        const double amp = 0.65 + 0.35 * std::sin(kTwoPi * 3 * u + 0.4) * std::sin(kTwoPi * 7 * u);
        squeal[i] = static_cast<float>(amp * (std::sin(kTwoPi * phase) + 0.45 * std::sin(2 * kTwoPi * phase) +
                                              0.2 * std::sin(3 * kTwoPi * phase + 0.5)));
        phase += base * (1.0 + deviation) / kRate;
    }
    // Narrow noise bands around the squeal and its octave make it rasp like rubber rather than whistle.
    const Signal rasp = ScrubNoise(n, 33, base, 18.0);
    const Signal raspOctave = ScrubNoise(n, 35, 2 * base, 18.0);
    const Signal scrub = ScrubNoise(n, 37, 2600.0, 0.7);
    const Signal spray = ScrubNoise(n, 41, 6000.0, 0.5);
    Signal mix(n);
    for (std::size_t i = 0; i < n; ++i) {
        mix[i] = 0.5f * squeal[i] + 1.2f * rasp[i] + 0.8f * raspOctave[i] + 0.4f * scrub[i] + 0.2f * spray[i];
    }
    return SteadyPeriod(mix, [](Signal& s) {
        Biquad(Biquad::Kind::HighPass, 250.0).Run(s);
        Biquad(Biquad::Kind::Peak, 1200.0, 1.5, 4.0).Run(s);
        Biquad(Biquad::Kind::LowPass, 8000.0).Run(s);
    });
}

Signal BlowOff() {
    // A turbo valve dumping: a hiss sweeping down with a short flutter, and a faint whistle.
    const double seconds = 0.75;
    Signal hiss = Burst({seconds, 0.004, 4200.0, 1300.0, 1.1, false, 51});
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        const double t = Seconds(i);
        const double flutter = 1.0 - 0.55 * (0.5 + 0.5 * std::sin(kTwoPi * 24.0 * t)) * std::exp(-t / 0.22);
        hiss[i] *= static_cast<float>(flutter);
    }
    Signal whistle = Glide(2600.0, 1700.0, 0.45);
    MixInto(hiss, whistle, 0.0, 0.12f);
    Biquad(Biquad::Kind::HighPass, 450.0).Run(hiss);
    Reverb(0.3f, 0.5f).Apply(hiss, 0.25f, 0.2);
    return hiss;
}

Signal Crash(int severity) {
    struct Strength {
        double seconds, thump, metalDecay, crunch, grains;
        int debris;
    };
    const Strength strengths[] = {
        {0.6, 0.22, 0.22, 0.14, 30, 0},
        {0.9, 0.32, 0.38, 0.26, 60, 4},
        {1.4, 0.48, 0.6, 0.45, 110, 10},
    };
    const Strength& k = strengths[severity];
    const auto seed = static_cast<std::uint64_t>(100 + severity * 17);
    Signal out = Silence(k.seconds);
    MixInto(out, Thump(110.0 - 10 * severity, 42.0, k.thump, seed), 0.0, 0.7f);
    MixInto(out, ModalHit(250.0 - 30 * severity, SteelModes(seed + 1, k.metalDecay), k.metalDecay * 1.4), 0.002, 0.7f);
    MixInto(out, ModalHit(640.0, SteelModes(seed + 2, k.metalDecay * 0.6), k.metalDecay), 0.006, 0.4f);
    MixInto(out, Burst({k.crunch + 0.08, 0.001, 2600.0, 450.0, 0.5, false, seed + 3}), 0.0, 0.6f);
    MixInto(out, Grains(k.crunch + 0.1, static_cast<int>(k.grains), 900.0, 6500.0, seed + 4, 0.005), 0.003, 1.0f);
    Noise scatter(seed + 5);
    for (int d = 0; d < k.debris; ++d) {
        // Bits of trim and glass landing around.
        const double at = scatter.Uniform(0.15, k.seconds * 0.75);
        const float level = static_cast<float>(scatter.Uniform(0.05, 0.15) * (1.0 - at / k.seconds));
        const double hz = scatter.Uniform(1800.0, 5200.0);
        MixInto(out, ModalHit(hz, d % 3 == 0 ? GlassModes() : SteelModes(seed + 10 + d, 0.12), 0.25), at, level);
    }
    out.resize(Samples(k.seconds));
    Saturate(out, 1.8f + 0.4f * severity);
    Reverb(0.35f, 0.5f).Apply(out, 0.22f, 0.3);
    FadeOut(out, 0.1);
    return out;
}

Signal Landing() {
    // Tyres and springs meeting packed snow: a soft thud, a "pomf" of snow and a little crunch.
    Signal out = Thump(85.0, 40.0, 0.24, 61);
    MixInto(out, Burst({0.2, 0.006, 900.0, 280.0, 0.6, true, 62}), 0.0, 0.7f);
    MixInto(out, Grains(0.16, 14, 1500.0, 5000.0, 63), 0.004, 0.35f);
    MixInto(out, ModalHit(820.0, SteelModes(64, 0.08), 0.1), 0.01, 0.12f);
    Reverb(0.25f, 0.6f).Apply(out, 0.15f, 0.15);
    FadeOut(out, 0.05);
    return out;
}

Signal CarStart() {
    // Starter motor cranks three times, the engine catches, revs once and settles.
    const double crank = 0.42;
    Signal out = Silence(1.5);
    Oscillator starter(Oscillator::Shape::Saw);
    Signal whine(Samples(crank));
    for (std::size_t i = 0; i < whine.size(); ++i) {
        const double t = Seconds(i);
        const double chug = 0.55 + 0.45 * std::sin(kTwoPi * 7.0 * t);
        whine[i] = static_cast<float>(chug) * starter.Next(170.0 + 60.0 * t);
    }
    Biquad(Biquad::Kind::LowPass, 1100.0, 0.9).Run(whine);
    FadeOut(whine, 0.05);
    MixInto(out, whine, 0.0, 0.35f);
    const Envelope rpm = Envelope(28.0f).To(0.22, 118.0f).To(0.5, 60.0f, Envelope::Curve::Exponential).Hold(0.4);
    Firing firing{[&](double t) { return static_cast<double>(rpm.At(t)); }, 1.08, 0, 0.18, 71};
    Signal engine = EngineSound(firing, 1.6, 1.8f);
    Envelope(0.0f).To(0.03, 1.0f).Hold(0.85).To(0.2, 0.0f).Apply(engine);
    MixInto(out, engine, crank - 0.02, 1.0f);
    out.resize(Samples(1.5));
    return out;
}

}  // namespace synth
