#pragma once
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// The result of reading a sound file: the clip, or why the file was refused (with the file named).
struct WavReadResult {
    AudioClipPtr clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

// Parses a sound file's bytes; `source` names them in error messages.
using SoundParser = WavReadResult (*)(const std::string& bytes, const std::string& source, std::string clipName,
                                      bool withSamples);
// Reads the whole file at `path` and parses it, the clip named after the file's stem.
WavReadResult ReadSoundFile(const std::filesystem::path& path, bool withSamples, SoundParser parse);

// RIFF/WAVE files with 16-bit PCM samples, mono or stereo, at 22.05, 44.1 or 48 kHz.
class WavFile {
public:
    // The clip is named after the file's stem. Without `withSamples` the file is checked just as well but
    // the clip only knows its length (for where nothing plays).
    static WavReadResult Read(const std::filesystem::path& path, bool withSamples = true);
    // `source` names the bytes in error messages.
    static WavReadResult Parse(const std::string& bytes, const std::string& source, std::string clipName,
                               bool withSamples = true);
    // False with the reason in `error` when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const AudioClip& clip, std::string& error);

    static bool IsSupportedRate(int frequency);
};

}  // namespace engine
