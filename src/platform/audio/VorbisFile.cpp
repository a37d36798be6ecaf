/*
 * Turns Ogg Vorbis bytes into an AudioClip with stb_vorbis. Read passes Parse to the shared
 * ReadSoundFile, which loads the file and calls it back with the bytes. Parse decodes the whole
 * stream, or hands over to Measure when the samples aren't wanted. Both paths apply the same
 * channel and rate checks, so a file refused for either reason is refused with or without samples.
 */
#include "platform/audio/VorbisFile.h"

#include <cstdlib>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

WavReadResult VorbisFile::Read(const std::filesystem::path& path, bool withSamples) {
    return ReadSoundFile(path, withSamples, &VorbisFile::Parse);
}

namespace {

// Channels, rate and length from the stream's headers and last page, nothing decoded.
WavReadResult Measure(const std::string& bytes, const std::string& source, std::string clipName) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream) {
        return {nullptr, source + ": not an Ogg Vorbis file"};
    }
    // The info is returned by value, so it stays usable after the stream is closed.
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(stream);
    // Closed before the checks below, so their early returns have nothing left to release.
    stb_vorbis_close(stream);
    const int channels = info.channels;
    const int frequency = static_cast<int>(info.sample_rate);
    if (channels != 1 && channels != 2) {
        return {nullptr, source + ": " + std::to_string(channels) + " channels (only mono and stereo are played)"};
    }
    if (!WavFile::IsSupportedRate(frequency)) {
        return {nullptr, source + ": unsupported sample rate " + std::to_string(frequency)};
    }
    return {std::make_shared<AudioClip>(std::move(clipName), std::size_t{frames}, channels, frequency), {}};
}

}  // namespace

WavReadResult VorbisFile::Parse(const std::string& bytes, const std::string& source, std::string clipName,
                                bool withSamples) {
    if (!withSamples) {
        return Measure(bytes, source, std::move(clipName));
    }
    int channels = 0;
    int frequency = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
    // stb_vorbis allocates the output with malloc, so it must go back through free. Taking
    // ownership before the checks lets every return below release it.
    const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || !decoded) {
        return {nullptr, source + ": not an Ogg Vorbis file"};
    }
    if (channels != 1 && channels != 2) {
        return {nullptr, source + ": " + std::to_string(channels) + " channels (only mono and stereo are played)"};
    }
    if (!WavFile::IsSupportedRate(frequency)) {
        return {nullptr, source + ": unsupported sample rate " + std::to_string(frequency)};
    }
    // Frames count one sample per channel: 1000 stereo frames are 2000 shorts.
    std::vector<std::int16_t> samples(decoded, decoded + static_cast<std::size_t>(frames) * channels);
    return {std::make_shared<AudioClip>(std::move(clipName), std::move(samples), channels, frequency), {}};
}

}  // namespace engine
