/*
 * Reads RIFF/WAVE bytes into an AudioClip and writes a clip back as such a file. Parse checks the
 * outer header, lets ReadChunks find the format and the data, has CheckFormat refuse what can't be
 * played, and then decodes the samples or just counts the frames. Failures travel as text, empty
 * meaning success, and Parse puts the source's name in front. ReadSoundFile is the loading step
 * shared with other formats, which pass in their own parser.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/resources/FileBytes.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFmtMinimumSize = 16;

// Puts the number together from its lowest byte up, whatever the byte order of the machine: 44 AC
// 00 00 gives 0xAC44, which is 44100. The caller must make sure that four bytes exist at the
// offset.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    // The top byte is widened to unsigned first, since shifting it by 24 as an int could reach the
    // sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The reverse of ReadU32, lowest byte first.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
};

// Used for error messages; a tag without a name here is shown by its number.
std::string FormatName(std::uint16_t tag) {
    switch (tag) {
        case kPcmFormat: return "PCM";
        case kFloatFormat: return "IEEE float";
        case kExtensibleFormat: return "extensible";
        default: return "format tag " + std::to_string(tag);
    }
}

// Empty when the format is one the game can play.
std::string CheckFormat(const Format& f) {
    // The tag is checked before the sample size, so a 32-bit float file is reported as float and
    // not as a wrong size. An extensible header is refused by its tag alone, whatever samples
    // follow it.
    if (f.tag != kPcmFormat) {
        return "unsupported sample format " + FormatName(f.tag) + " (only 16-bit PCM is read)";
    }
    if (f.bitsPerSample != 16) {
        return "unsupported sample size " + std::to_string(f.bitsPerSample) + " bits (only 16-bit PCM is read)";
    }
    if (f.channels != 1 && f.channels != 2) {
        return "unsupported channel count " + std::to_string(f.channels) + " (mono or stereo only)";
    }
    if (!WavFile::IsSupportedRate(f.frequency)) {
        return "unsupported sample rate " + std::to_string(f.frequency) + " Hz (22050, 44100 or 48000)";
    }
    return {};
}

// Walks the chunks after the RIFF header; fills what it finds.
std::string ReadChunks(const std::string& bytes, std::optional<Format>& format, std::optional<std::string_view>& data) {
    std::size_t at = kRiffHeaderSize;
    // A whole chunk header must fit, which also keeps the subtraction for the available bytes from
    // going below zero. Fewer than eight bytes left at the end are ignored.
    while (at + kChunkHeaderSize <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + kChunkHeaderSize;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // Both the declared size and the bytes present must cover 16, because the fields read
            // below reach up to the body's last two bytes at offset 14.
            if (size < kFmtMinimumSize || available < kFmtMinimumSize) {
                return "truncated: the \"fmt \" chunk has " + std::to_string(std::min(size, available)) +
                       " bytes, needs 16";
            }
            // The byte rate and block size at offsets 8 to 13 are skipped; lengths are worked out
            // from the channel count instead.
            format = Format{ReadU16(bytes, body), ReadU16(bytes, body + 2), static_cast<int>(ReadU32(bytes, body + 4)),
                            ReadU16(bytes, body + 14)};
        } else if (id == "data") {
            if (size > available) {
                return "truncated: the data chunk declares " + std::to_string(size) + " bytes but " +
                       std::to_string(available) + " are present";
            }
            // A view into the caller's bytes, not a copy, so it is valid only as long as they are.
            // If there are several data chunks, the last one wins.
            data = std::string_view(bytes).substr(body, size);
        }
        // A body at 44 with size 5 puts the next header at 50, not 49. Chunks with other ids are
        // stepped over the same way.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return {};
}

std::vector<std::int16_t> DecodeSamples(std::string_view data, int channels) {
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels);
    // Dividing before multiplying drops an incomplete last frame: 10 bytes of stereo make 2
    // frames, so 4 samples, and the last 2 bytes are left out.
    std::vector<std::int16_t> samples(data.size() / frameBytes * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast brings the sign back: 0xFFFF becomes -1.
        samples[i] = static_cast<std::int16_t>(ReadU16(data, 2 * i));
    }
    return samples;
}

}  // namespace

bool WavFile::IsSupportedRate(int frequency) {
    return frequency == 22050 || frequency == 44100 || frequency == 48000;
}

WavReadResult ReadSoundFile(const std::filesystem::path& path, bool withSamples, SoundParser parse) {
    const std::optional<std::string> contents = FileBytes::Read(path);
    if (!contents) {
        return {nullptr, path.string() + ": cannot be opened"};
    }
    // The full path goes into error messages and the stem names the clip, so sounds/horn.wav gives
    // a clip called horn.
    return parse(*contents, path.string(), path.stem().string(), withSamples);
}

WavReadResult WavFile::Read(const std::filesystem::path& path, bool withSamples) {
    return ReadSoundFile(path, withSamples, &WavFile::Parse);
}

WavReadResult WavFile::Parse(const std::string& bytes, const std::string& source, std::string clipName,
                             bool withSamples) {
    const auto fail = [&](const std::string& reason) { return WavReadResult{nullptr, source + ": " + reason}; };
    // Must come before the comparisons, which look at bytes 0 to 11. The RIFF size in bytes 4 to 7
    // isn't compared with the real length.
    if (bytes.size() < kRiffHeaderSize) {
        return fail("truncated: " + std::to_string(bytes.size()) + " bytes, too short for a RIFF header");
    }
    if (bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return fail("not a RIFF/WAVE file");
    }
    std::optional<Format> format;
    std::optional<std::string_view> data;
    if (std::string error = ReadChunks(bytes, format, data); !error.empty()) {
        return fail(error);
    }
    if (!format) {
        return fail("no \"fmt \" chunk");
    }
    if (std::string error = CheckFormat(*format); !error.empty()) {
        return fail(error);
    }
    if (!data) {
        return fail("no data chunk");
    }
    if (!withSamples) {
        // Rounds down just as DecodeSamples does, so the clip has the same length with or without
        // its samples.
        const std::size_t frames = data->size() / (2 * static_cast<std::size_t>(format->channels));
        return {std::make_shared<AudioClip>(std::move(clipName), frames, format->channels, format->frequency), {}};
    }
    return {std::make_shared<AudioClip>(std::move(clipName), DecodeSamples(*data, format->channels), format->channels,
                                        format->frequency),
            {}};
}

bool WavFile::Write(const std::filesystem::path& path, const AudioClip& clip, std::string& error) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * sizeof(std::int16_t));
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field: 4 for WAVE, 8 + 16 for the format
    // chunk, 8 for the data header, then the samples. With 1000 bytes of samples that is 1036, in
    // a file of 1044. Samples take two bytes each, so the data needs no padding byte.
    PutU32(out, 4 + kChunkHeaderSize + kFmtMinimumSize + kChunkHeaderSize + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, kFmtMinimumSize);
    PutU16(out, kPcmFormat);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, 176400 for 44100 Hz stereo; the next field is the bytes per frame.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t sample : clip.samples()) {
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing here makes a failure to write out buffered bytes show up before success is
    // returned.
    if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
