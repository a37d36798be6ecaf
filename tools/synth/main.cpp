// Renders every sound of the game into content/sounds as 16-bit mono WAV files, normalised per category,
// and writes the catalogue of clips by role. Prints the measures a listener would otherwise judge by ear.
//
//   synth [--out DIR] [--only NAME]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "Loudness.h"
#include "SoundBank.h"
#include "Spectrum.h"
#include "ToolOptions.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

namespace {

// Highest sample peak left after normalising, in dB relative to full scale: -1 dB is a factor of
// about 0.891, or roughly 29204 in 16-bit samples.
constexpr double kCeilingDb = -1.0;

struct Arguments {
    // The default comes from a macro the build has to define, so it is fixed at compile time;
    // --out replaces it.
    std::filesystem::path out = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / "sounds";
    // Empty means every sound is rendered and the catalogue is written.
    std::string only;
};

bool Parse(int argc, char** argv, Arguments& args) {
    return ToolOptions("synth [--out DIR] [--only NAME]").Add("--out", args.out).Add("--only", args.only).Parse(argc, argv);
}

engine::AudioClip ToClip(const std::string& name, const synth::Signal& signal) {
    std::vector<std::int16_t> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Clamping first keeps the scaled value within int16_t. Full scale is symmetric: 1.0 gives
        // 32767, -1.0 gives -32767, and 0.5 gives 16383.5, which rounds away from zero to 16384. A
        // NaN would pass through the clamp, so Make rejects non-finite signals earlier.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f));
    }
    return engine::AudioClip(name, std::move(samples), 1, synth::kRate);
}

bool Finite(const synth::Signal& signal) {
    return std::all_of(signal.begin(), signal.end(), [](float s) { return std::isfinite(s); });
}

// Renders, normalises, measures and writes one sound; false with a message on failure.
bool Make(const synth::Sound& sound, const std::filesystem::path& out, std::uintmax_t& bytes) {
    synth::Signal signal = sound.render();
    if (signal.empty() || !Finite(signal)) {
        std::cerr << sound.name << ": the recipe produced no usable samples\n";
        return false;
    }
    const double target = synth::SoundBank::TargetLoudnessDb(sound.category);
    const double before = sound.loop ? synth::Loudness::IntegratedDb(signal) : synth::Loudness::MomentaryMaxDb(signal);
    // Worked out before Normalize changes the signal: the peak that plain gain would reach, less
    // the ceiling. With a peak of -6, a loudness of -20 and a target of -14, the gain is +6 dB,
    // the peak would land at 0 dB, and 1 dB is reported as limited. Negative results print as 0.
    const double overCeiling = synth::Loudness::PeakDb(signal) + (target - before) - kCeilingDb;
    synth::Loudness::Normalize(signal, target, sound.loop, kCeilingDb);
    // Measured again with the same measure as before, so the printed figure shows what was reached
    // and can be compared with the target.
    const double loudness = sound.loop ? synth::Loudness::IntegratedDb(signal) : synth::Loudness::MomentaryMaxDb(signal);
    std::printf("%-24s %-12s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loud %6.1f  limited %4.1f dB  centroid %5.0f Hz",
                sound.name.c_str(), sound.category.c_str(), synth::Seconds(signal.size()), synth::Loudness::PeakDb(signal),
                synth::Loudness::RmsDb(signal), loudness, std::max(overCeiling, 0.0), synth::Spectrum::Centroid(signal));
    if (sound.loop) {
        std::printf("  seam %.2f  low %.0f Hz", synth::Loudness::SeamRatio(signal),
                    synth::Spectrum::Dominant(signal, 20.0, 400.0));
    }
    std::printf("\n");
    const auto path = out / (sound.name + ".wav");
    std::string error;
    if (!engine::WavFile::Write(path, ToClip(sound.name, signal), error)) {
        std::cerr << error << "\n";
        return false;
    }
    bytes += std::filesystem::file_size(path);
    return true;
}

// Every clip the catalogue names must be one of the rendered sounds.
bool CheckCatalogue(const nlohmann::ordered_json& node, const std::set<std::string>& names) {
    bool ok = true;
    if (node.is_object() && node.contains("clips")) {
        for (const auto& clip : node["clips"]) {
            // Clip entries have to be strings; get throws on any other type.
            if (!names.count(clip.get<std::string>())) {
                std::cerr << "catalogue: no sound \"" << clip.get<std::string>() << "\"\n";
                ok = false;
            }
        }
    }
    if (node.is_structured()) {
        for (const auto& child : node) {
            // The recursive call stands first so that && cannot skip it: one run reports every
            // unknown clip, even after a failure.
            ok = CheckCatalogue(child, names) && ok;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(args.out, ec);
    const auto sounds = synth::SoundBank::Sounds();
    std::set<std::string> names;
    std::uintmax_t bytes = 0;
    bool ok = true;
    for (const auto& sound : sounds) {
        // Names are collected even for sounds that --only skips; otherwise the catalogue check
        // would report their clips as unknown.
        names.insert(sound.name);
        if (args.only.empty() || args.only == sound.name) {
            // Make runs before ok is tested, so one failed sound does not stop the others.
            ok = Make(sound, args.out, bytes) && ok;
        }
    }
    const auto catalogue = synth::SoundBank::Catalogue();
    ok = CheckCatalogue(catalogue, names) && ok;
    if (args.only.empty()) {
        std::ofstream(args.out / "catalogue.json") << catalogue.dump(2) << "\n";
        std::printf("%zu sounds, %.2f MB\n", sounds.size(), static_cast<double>(bytes) / (1024.0 * 1024.0));
    }
    // Exit codes: 0 for success, 1 for a failed sound or an unknown clip, 2 for bad arguments.
    return ok ? 0 : 1;
}
