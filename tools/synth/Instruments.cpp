/*
 * Each voice renders a whole note into a fresh Signal from decaying sines, a recirculating line,
 * oscillators or filtered noise. The voices build on each other: Burst supplies the strike of
 * Marimba and Thump, the hiss of SleighBells and the single grains of Grains, while ModalHit turns
 * a list of modes into a bar or a bell. Randomness comes from seeds passed in or derived from the
 * arguments. Short ramps at the start and fades at the end keep the edges of a note from clicking.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Envelope.h"
#include "Noise.h"
#include "Oscillator.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// exp decay reaching about -60 dB at `decay` seconds.
double DecayAt(double t, double decay) { return std::exp(-6.9 * t / std::max(decay, 1e-3)); }

// Interpolates geometrically, so equal times cover equal musical intervals: 120 to 30 Hz passes 60
// Hz at u = 0.5. Both ends must be above zero; u outside 0..1 holds the nearer end.
double Sweep(double from, double to, double u) { return from * std::pow(to / from, std::clamp(u, 0.0, 1.0)); }

// Notes are cut where they have decayed to about -60 dB; a short fade keeps that cut from clicking.
void SoftEnd(Signal& note) { FadeOut(note, std::min(0.01, Seconds(note.size()) * 0.1)); }

}  // namespace

Signal FmBell(double hz, double seconds, double ratio, double index) {
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The modulation depth dies away in 0.45 of the note's length, so the bright sidebands
        // fade first and the tail is nearly a plain sine.
        const double modulation = index * DecayAt(t, seconds * 0.45) * std::sin(kTwoPi * hz * ratio * t);
        const double attack = std::min(1.0, t / 0.0015);
        out[i] = static_cast<float>(attack * DecayAt(t, seconds) * std::sin(kTwoPi * hz * t + modulation));
    }
    SoftEnd(out);
    return out;
}

Signal Marimba(double hz, double seconds) {
    const std::vector<Mode> modes = {{1.0, seconds, 1.0}, {3.9, seconds * 0.35, 0.35}, {9.2, seconds * 0.12, 0.12}};
    Signal out = ModalHit(hz, modes, seconds);
    // The seed is the pitch cut to a whole number, so the same note always gets the same mallet
    // noise.
    const Signal mallet = Burst({0.012, 0.0005, hz * 4, hz * 2, 0.8, false, static_cast<std::uint64_t>(hz)});
    MixInto(out, mallet, 0.0, 0.12f);
    return out;
}

Signal Pluck(double hz, double seconds, double brightness, std::uint64_t seed) {
    Noise noise(seed);
    const double period = kRate / hz;
    // One trip round the loop must last exactly one period: the line gives whole samples, the
    // two-point average half a sample and the all-pass the rest. A period of 100.2 gives length
    // 99, fraction 0.7 and allPass of about 0.18, and 99 + 0.5 + 0.7 = 100.2.
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5)));
    const double fraction = period - 0.5 - static_cast<double>(length);
    const double allPass = (1.0 - fraction) / (1.0 + fraction);  // tunes the fractional part of the period
    std::vector<float> line(length);
    Biquad tone(Biquad::Kind::LowPass, 300.0 + brightness * 8000.0);
    for (float& s : line) {
        // The noise filling the line is the pluck itself. Brightness moves its cutoff from 300 Hz
        // at 0 to 8300 Hz at 1.
        s = tone.Process(noise.White());
    }
    Signal out(Samples(seconds));
    // Loss per trip round the loop: 0.9988 at 200 Hz, falling to 0.996 from 1000 Hz upwards, so
    // high notes die sooner.
    const double damping = 0.996 + 0.0035 * (1.0 - std::min(hz / 1000.0, 1.0));
    float previous = 0.0f;
    double apIn = 0.0, apOut = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % length;
        const float current = line[at];
        const double averaged = 0.5 * (current + previous) * damping;
        // Keeps the raw value read from the line, not the filtered one, and only after the average
        // has used the older value.
        previous = current;
        const double tuned = allPass * averaged + apIn - allPass * apOut;
        apIn = averaged;
        apOut = tuned;
        line[at] = static_cast<float>(tuned);
        out[i] = current;
    }
    FadeOut(out, std::min(0.05, seconds * 0.2));
    return out;
}

Signal Thump(double fromHz, double toHz, double seconds, std::uint64_t seed) {
    Signal out(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Phase is summed in cycles because the pitch moves; multiplying the current frequency by
        // t would bend the pitch wrongly. The sweep is finished at half the length and then holds
        // toHz.
        phase += Sweep(fromHz, toHz, t / (seconds * 0.5)) / kRate;
        const double attack = std::min(1.0, t / 0.002);
        out[i] = static_cast<float>(attack * DecayAt(t, seconds) * std::sin(kTwoPi * phase));
    }
    MixInto(out, Burst({0.015, 0.0005, 3000, 1200, 0.7, false, seed}), 0.0, 0.25f);
    SoftEnd(out);
    return out;
}

Signal Glide(double fromHz, double toHz, double seconds, bool triangle) {
    Oscillator osc(triangle ? Oscillator::Shape::Triangle : Oscillator::Shape::Sine);
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double attack = std::min(1.0, t / 0.002);
        out[i] = static_cast<float>(attack * DecayAt(t, seconds)) * osc.Next(Sweep(fromHz, toHz, t / seconds));
    }
    SoftEnd(out);
    return out;
}

Signal Burst(const NoiseBurst& burst) {
    Noise noise(burst.seed);
    Biquad band(Biquad::Kind::BandPass, burst.fromHz, burst.q);
    // The decay gets what the attack leaves, so the envelope reaches zero as the burst ends; the
    // floor covers an attack as long as the burst.
    const Envelope envelope = Envelope::Percussive(burst.attack, std::max(burst.seconds - burst.attack, 1e-3));
    Signal out(Samples(burst.seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        // Retuning every 16 samples spares recomputing the filter for each one. The first sample
        // is included, so the sweep starts in tune.
        if (i % 16 == 0) {
            band.Set(Sweep(burst.fromHz, burst.toHz, u), burst.q);
        }
        const float source = burst.pink ? noise.Pink() : noise.White();
        out[i] = envelope.At(Seconds(i)) * band.Process(source);
    }
    // Narrow bands lose level; bring them back to about unit peak.
    Scale(out, static_cast<float>(std::sqrt(std::max(burst.q, 0.3)) * 1.6));
    return out;
}

Signal Whoosh(double seconds, double fromHz, double toHz, double q, double peakAt, std::uint64_t seed) {
    Noise noise(seed);
    Biquad band(Biquad::Kind::BandPass, fromHz, q);
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // u stays below 1, so a peakAt of 0 or 1 never reaches the branch below that would divide
        // by zero.
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        if (i % 16 == 0) {
            band.Set(Sweep(fromHz, toHz, u), q);
        }
        // Smooth swell to the peak, then a longer fade.
        const double shape = u < peakAt ? std::pow(std::sin(0.5 * std::numbers::pi * u / peakAt), 2.0)
                                        : std::pow(std::cos(0.5 * std::numbers::pi * (u - peakAt) / (1.0 - peakAt)), 2.0);
        out[i] = static_cast<float>(shape) * band.Process(noise.Pink());
    }
    Scale(out, static_cast<float>(2.5 * std::sqrt(std::max(q, 0.3))));
    return out;
}

Signal Grains(double seconds, int count, double lowHz, double highHz, std::uint64_t seed, double grainSeconds) {
    Noise noise(seed);
    Signal out = Silence(seconds);
    for (int g = 0; g < count; ++g) {
        // Squared uniform: grains gather near the start and thin out.
        const double u = noise.Uniform(0.0, 1.0);
        // With u = 0.5 a grain lands at about 0.21 of the length, so half the grains fall in the
        // first fifth or so. None starts after 0.85.
        const double at = u * u * seconds * 0.85;
        const double level = noise.Uniform(0.35, 1.0) * (1.0 - 0.6 * at / seconds);
        // Drawn evenly on a log scale, so each octave of the band gets an equal share of grains.
        // lowHz must be above zero.
        const double hz = std::exp(noise.Uniform(std::log(lowHz), std::log(highHz)));
        // Equal start and end frequencies keep the band still, and the index in the seed gives
        // each grain its own noise.
        const NoiseBurst grain{grainSeconds * noise.Uniform(0.5, 1.6), 0.0003, hz, hz, noise.Uniform(1.5, 4.0), false,
                               seed * 977 + static_cast<std::uint64_t>(g)};
        MixInto(out, Burst(grain), at, static_cast<float>(level));
    }
    // Late grains can ring past the end; the result is exactly the requested length whatever the
    // mixing left.
    out.resize(Samples(seconds));
    return out;
}

Signal ModalHit(double baseHz, const std::vector<Mode>& modes, double seconds) {
    Signal out(Samples(seconds));
    double total = 0.0;
    for (const Mode& m : modes) {
        total += m.level;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        double sum = 0.0;
        for (const Mode& m : modes) {
            const double hz = baseHz * m.ratio;
            // Partials close to or above half the sample rate would fold back as false low tones,
            // so they are left out. Their level still counts in the total, which makes very high
            // notes somewhat quieter.
            if (hz < 0.45 * kRate) {
                sum += m.level * DecayAt(t, m.decay) * std::sin(kTwoPi * hz * t);
            }
        }
        const double attack = std::min(1.0, t / 0.0008);
        // Dividing by the summed levels keeps the loudness independent of the number of modes. The
        // lower bound turns an empty list into silence instead of a division by zero.
        out[i] = static_cast<float>(attack * sum / std::max(total, 1e-6) * 1.8);
    }
    SoftEnd(out);
    return out;
}

std::vector<Mode> SteelModes(std::uint64_t seed, double decayScale) {
    Noise noise(seed);
    std::vector<Mode> modes;
    const double ratios[] = {1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.50, 4.15, 5.40, 6.21};
    for (double r : ratios) {
        // Braces evaluate left to right, so the three draws keep their order and a seed always
        // gives the same panel. Higher modes are weaker by 1 / r.
        modes.push_back({r * noise.Uniform(0.97, 1.03), decayScale * noise.Uniform(0.25, 1.0), noise.Uniform(0.3, 1.0) / r});
    }
    return modes;
}

std::vector<Mode> CoinModes() { return {{1.0, 0.5, 1.0}, {2.32, 0.3, 0.55}, {3.9, 0.2, 0.35}, {5.7, 0.12, 0.2}}; }

std::vector<Mode> GlassModes() { return {{1.0, 0.35, 1.0}, {2.76, 0.22, 0.6}, {5.40, 0.12, 0.35}, {8.93, 0.07, 0.2}}; }

Signal SleighBells(double seconds, std::uint64_t seed, double brightness) {
    Noise noise(seed);
    Signal out = Silence(seconds);
    const int bells = 6;
    for (int b = 0; b < bells; ++b) {
        const double base = noise.Uniform(2600.0, 4200.0) * (0.85 + 0.15 * brightness);
        const std::vector<Mode> modes = {{1.0, 0.12, 1.0}, {1.47, 0.09, 0.7}, {2.09, 0.07, 0.5}, {2.56, 0.05, 0.35}};
        const Signal bell = ModalHit(base, modes, std::min(seconds, 0.2));
        MixInto(out, bell, noise.Uniform(0.0, 0.025), static_cast<float>(noise.Uniform(0.3, 0.6)));
    }
    Signal hiss = Burst({std::min(seconds, 0.09), 0.001, 9000, 7000, 0.7, false, seed + 11});
    MixInto(out, hiss, 0.0, 0.35f);
    out.resize(Samples(seconds));
    return out;
}

Signal Pad(const std::vector<double>& hz, double seconds, double cutoffHz) {
    Signal out(Samples(seconds), 0.0f);
    // The uneven spread makes the outer voices beat against the middle one at different rates: 1.2
    // and 1.3 Hz for a 200 Hz note.
    const double detunes[] = {-0.006, 0.0, 0.0065};
    int voice = 0;
    for (double f : hz) {
        for (double d : detunes) {
            Oscillator osc(Oscillator::Shape::Saw, 0.37 * ++voice);
            for (float& s : out) {
                s += osc.Next(f * (1.0 + d)) / static_cast<float>(3 * hz.size());
            }
        }
    }
    Biquad(Biquad::Kind::LowPass, cutoffHz, 0.6).Run(out);
    Biquad(Biquad::Kind::LowPass, cutoffHz * 1.5, 0.6).Run(out);
    // Two fades take at most 0.6 of the length, so some hold always remains: 0.5 s gives 0.15 +
    // 0.2 + 0.15.
    const double fade = std::min(0.25, seconds * 0.3);
    Envelope(0).To(fade, 1.0f).Hold(std::max(seconds - 2 * fade, 0.0)).To(fade, 0.0f).Apply(out);
    Scale(out, 2.0f);
    return out;
}

Signal Brass(double hz, double seconds) {
    Oscillator saw(Oscillator::Shape::Saw);
    Oscillator vibrato(Oscillator::Shape::Sine);
    Biquad filter(Biquad::Kind::LowPass, 500.0, 1.2);
    const double release = std::min(0.12, seconds * 0.3);
    // The 0.18 is the rise plus the settling (0.03 + 0.15), so the parts add up to the note's
    // length: a 1 s note holds for 0.7 s.
    const Envelope amp = Envelope(0).To(0.03, 1.0f).To(0.15, 0.75f).Hold(std::max(seconds - 0.18 - release, 0.0))
                             .To(release, 0.0f);
    // Here the envelope carries a cutoff in Hz rather than a level.
    const Envelope cutoff = Envelope(500).To(0.05, 3200).To(0.25, 1700);
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double depth = t > 0.2 ? 0.004 : 0.0;
        if (i % 16 == 0) {
            filter.Set(cutoff.At(t), 1.2);
        }
        // The vibrato oscillator advances from the first sample even while its depth is 0, so it
        // is already in motion when the depth opens at 0.2 s.
        out[i] = amp.At(t) * filter.Process(saw.Next(hz * (1.0 + depth * vibrato.Next(5.5))));
    }
    return out;
}

}  // namespace synth
