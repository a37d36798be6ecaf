#pragma once
#include <filesystem>
#include <string>

#include "platform/audio/WavFile.h"

namespace engine {

// Ogg Vorbis sound files (the web build ships its sounds this way, a fifth of the size of WAV),
// decoded whole into 16-bit samples, mono or stereo, at the rates WAV files may have.
class VorbisFile {
public:
    // The clip is named after the file's stem. Without `withSamples` only the stream's headers are read and
    // checked and the clip knows just its length (for where nothing plays).
    static WavReadResult Read(const std::filesystem::path& path, bool withSamples = true);
    // `source` names the bytes in error messages.
    static WavReadResult Parse(const std::string& bytes, const std::string& source, std::string clipName,
                               bool withSamples = true);
};

}  // namespace engine
