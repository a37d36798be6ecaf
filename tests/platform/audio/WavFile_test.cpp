/*
 * Builds WAV files byte by byte in memory, with one flaw at a time where needed, and checks that
 * WavFile reads the good ones exactly and explains why it refuses the others. Clips are also
 * written to a scratch folder and read back. The last test checks through AudioClipLibrary that a
 * loaded sound is reused and that a failed one is reported just once.
 */
#include "platform/audio/WavFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClipLibrary.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

using engine::WavFile;
using testing::HasSubstr;

// Writes the low byte first, as RIFF wants, and drops everything above the lowest 16 bits.
void Put16(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The low half goes first as well: 44100 is 0x0000AC44 and comes out as 44 AC 00 00.
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}

// The defaults describe plain PCM (tag 1), mono, 16 bits at 44100 Hz. Tests list the fields in
// this order, so {1, 2, 22050, 16} is stereo PCM at 22050 Hz.
struct Header {
    int tag = 1;
    int channels = 1;
    std::uint32_t rate = 44100;
    int bits = 16;
};

// A RIFF file with a fmt chunk, an optional chunk the reader must skip, and a data chunk of `dataBytes`
// declared bytes of which `presentBytes` are there.
std::string MakeWav(const Header& h, std::uint32_t dataBytes, std::uint32_t presentBytes, bool extraChunk = false) {
    std::string body = "WAVEfmt ";
    // The size of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(body, 16);
    Put16(body, h.tag);
    Put16(body, h.channels);
    Put32(body, h.rate);
    // Bytes per second, then bytes per frame: 44100 * 1 * 16 / 8 = 88200 and 1 * 16 / 8 = 2 for
    // the defaults.
    Put32(body, h.rate * h.channels * h.bits / 8);
    Put16(body, h.channels * h.bits / 8);
    Put16(body, h.bits);
    if (extraChunk) {
        body += "LIST";
        // The declared size leaves out the padding byte, so a reader must step over 4 bytes after
        // reading 3 here.
        Put32(body, 3);
        body += "abc";
        body.push_back('\0');  // odd chunks are padded
    }
    body += "data";
    Put32(body, dataBytes);
    for (std::uint32_t i = 0; i < presentBytes; ++i) {
        // The bytes run 0, 7, 14, 21 and so on, so swapped or shifted bytes change the samples.
        body.push_back(static_cast<char>(i * 7));
    }
    std::string file = "RIFF";
    // Counts the bytes really there, even when the data chunk declares more.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

TEST(WavFile, WrittenClipReadsBackWithItsSamplesChannelsAndRate) {
    ScratchFolder folder;
    // Both ends of the 16-bit range are included. Six samples on two channels make three frames.
    const engine::AudioClip stereo("pair", {0, 1, -1, 32767, -32768, 12345}, 2, 48000);
    std::string error;
    ASSERT_TRUE(WavFile::Write(folder.Path() / "pair.wav", stereo, error)) << error;

    const auto read = WavFile::Read(folder.Path() / "pair.wav");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->name(), "pair");
    EXPECT_EQ(read.clip->samples(), stereo.samples());
    EXPECT_EQ(read.clip->channels(), 2);
    EXPECT_EQ(read.clip->frequency(), 48000);
    EXPECT_EQ(read.clip->frameCount(), 3u);
    EXPECT_FLOAT_EQ(read.clip->length(), 3.0f / 48000.0f);
}

TEST(WavFile, WithoutSamplesAClipKeepsItsLengthAndABadFileIsStillRefused) {
    // The last argument asks for a clip without its samples. The length must then come from the
    // sizes: 8 bytes at 4 bytes per frame are 2 frames.
    const auto read = WavFile::Parse(MakeWav({1, 2, 22050, 16}, 8, 8), "x.wav", "x", false);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(read.clip->samples().empty());
    EXPECT_EQ(read.clip->frameCount(), 2u);
    EXPECT_FLOAT_EQ(read.clip->length(), 2.0f / 22050.0f);
    EXPECT_FALSE(WavFile::Parse(MakeWav({}, 1000, 10), "cut.wav", "cut", false));
    EXPECT_FALSE(WavFile::Parse(MakeWav({1, 1, 8000, 16}, 4, 4), "rate.wav", "rate", false));
}

TEST(WavFile, SkipsUnknownChunksIncludingTheirPadding) {
    // If the padding were not skipped, the next chunk name would be read one byte too early and
    // the data chunk would be missed.
    const auto read = WavFile::Parse(MakeWav({}, 4, 4, true), "x.wav", "x");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->frameCount(), 2u);
    EXPECT_EQ(read.clip->samples()[0], 7 << 8);  // bytes 0x00, 0x07 little-endian
}

TEST(WavFile, RefusesWhatItCannotPlayNamingTheFileAndTheReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The cuts follow the layout: 12 bytes of RIFF header, 8 of chunk header and 16 of fmt fields.
    // Keeping 24 bytes leaves 4 of the fmt fields, and keeping 36 ends the file just before the
    // data chunk. The form type replaced by "AVI " sits at offset 8.
    const Case cases[] = {
        {"short", "RIFF", "truncated: 4 bytes"},
        {"not riff", "RIFX" + MakeWav({}, 4, 4).substr(4), "not a RIFF/WAVE file"},
        {"not wave", MakeWav({}, 4, 4).replace(8, 4, "AVI "), "not a RIFF/WAVE file"},
        {"float", MakeWav({3, 1, 44100, 32}, 8, 8), "unsupported sample format IEEE float"},
        {"24-bit", MakeWav({1, 1, 44100, 24}, 6, 6), "unsupported sample size 24 bits"},
        {"surround", MakeWav({1, 6, 44100, 16}, 12, 12), "unsupported channel count 6"},
        {"rate", MakeWav({1, 1, 8000, 16}, 4, 4), "unsupported sample rate 8000 Hz"},
        {"data cut off", MakeWav({}, 1000, 10), "truncated: the data chunk declares 1000 bytes but 10 are present"},
        {"fmt cut off", MakeWav({}, 4, 4).substr(0, 24), "truncated: the \"fmt \" chunk has 4 bytes"},
        {"no data", MakeWav({}, 4, 4).substr(0, 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        const auto read = WavFile::Parse(c.bytes, "sounds/bad.wav", "bad");
        EXPECT_FALSE(read) << c.what;
        EXPECT_THAT(read.error, HasSubstr("sounds/bad.wav: ")) << c.what;
        EXPECT_THAT(read.error, HasSubstr(c.reason)) << c.what;
    }
}

TEST(WavFile, MissingFileIsAnErrorNamingIt) {
    ScratchFolder folder;
    const auto read = WavFile::Read(folder.Path() / "gone.wav");
    EXPECT_FALSE(read);
    EXPECT_THAT(read.error, HasSubstr("gone.wav: cannot be opened"));
}

TEST(AudioClipLibrary, LoadsByNameOnceAndReportsAMissingSoundOnce) {
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(WavFile::Write(folder.Path() / "click.wav", engine::AudioClip("click", {1, 2, 3}, 1, 22050), error));
    // Twelve bytes that pass as a RIFF/WAVE header with no chunk behind it, so the missing fmt
    // chunk is what gets reported.
    folder.Write("broken.wav", "RIFF....WAVE");
    engine::AudioClipLibrary library(folder.Path());
    LogCapture log;

    const auto click = library.Get("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "click");
    // Compares the clip pointers, not the contents: the second call must hand out the same clip.
    EXPECT_EQ(library.Get("click"), click);

    EXPECT_EQ(library.Get("nothing"), nullptr);
    EXPECT_EQ(library.Get("nothing"), nullptr);
    EXPECT_EQ(library.Get("broken"), nullptr);
    const auto errors = log.Texts(engine::LogKind::Error);
    // Three failed calls but two errors, because the repeated request for "nothing" stays silent.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("\"nothing\""));
    EXPECT_THAT(errors[0], HasSubstr("nothing.wav: cannot be opened"));
    EXPECT_THAT(errors[1], HasSubstr("broken.wav: no \"fmt \" chunk"));
}

}  // namespace
