/*
 * Decodes a small stereo Ogg Vorbis recording and checks its format, length and loudness, then how
 * broken input is refused. The last test puts Ogg and WAV files in one scratch folder to see which
 * of them AudioClipLibrary picks for a name.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/VorbisFile.h"
#include "platform/audio/TestClips.h"
#include "platform/audio/WavFile.h"
#include "support/ScratchFolder.h"

namespace {

// A quarter second of stereo tones at 22.05 kHz (440 Hz left at 0.37 of full scale, 660 Hz right at half that).
const std::filesystem::path kBeep = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT).parent_path() /
                                    "tests/platform/audio/beep.ogg";

int Peak(const engine::AudioClip& clip, int channel) {
    int peak = 0;
    // Samples are interleaved with the left one first, so starting at the channel number and
    // stepping by two stays on one channel. This holds for stereo clips only.
    for (std::size_t i = static_cast<std::size_t>(channel); i < clip.samples().size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(clip.samples()[i])));
    }
    return peak;
}

}  // namespace

TEST(VorbisFile, DecodesChannelsRateLengthAndLevels) {
    const engine::WavReadResult read = engine::VorbisFile::Read(kBeep);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->name(), "beep");
    EXPECT_EQ(read.clip->channels(), 2);
    EXPECT_EQ(read.clip->frequency(), 22050);
    EXPECT_NEAR(read.clip->length(), 0.25f, 0.01f);
    // Full scale is 32767, so 0.37 of it is about 12124, and half of that about 6062 on the right.
    // The wide margins allow for lossy coding.
    EXPECT_NEAR(Peak(*read.clip, 0), 12000, 1500);
    EXPECT_NEAR(Peak(*read.clip, 1), 6000, 1000);
}

TEST(VorbisFile, RefusesWhatIsNotVorbisNamingTheSource) {
    // The second input starts with the right four letters, so checking those alone is not enough
    // to accept a file.
    for (const std::string& bytes : {std::string(), std::string("OggS not really"), std::string(64, '\0')}) {
        const engine::WavReadResult read = engine::VorbisFile::Parse(bytes, "sounds/x.ogg", "x");
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error, "sounds/x.ogg: not an Ogg Vorbis file");
    }
    EXPECT_EQ(engine::VorbisFile::Read("/nonexistent/y.ogg").error, "/nonexistent/y.ogg: cannot be opened");
}

TEST(AudioClipLibrary, PlaysOggVorbisWhereNoWavOfTheNameIsThere) {
    ScratchFolder folder;
    std::filesystem::copy_file(kBeep, folder.Path() / "beep.ogg");
    // This name exists in both formats. The Ogg copy is stereo and the WAV is expected to be mono,
    // so the channel count below tells which one was loaded.
    std::filesystem::copy_file(kBeep, folder.Path() / "both.ogg");
    std::string error;
    ASSERT_TRUE(engine::WavFile::Write(folder.Path() / "both.wav", *audiotest::Sine("both", 0.5f), error)) << error;
    engine::AudioClipLibrary library(folder.Path());

    EXPECT_EQ(library.FileOf("beep"), folder.Path() / "beep.ogg");
    EXPECT_EQ(library.FileOf("both"), folder.Path() / "both.wav");
    // A name with no file gives an empty path, not a guess at where the file would be.
    EXPECT_TRUE(library.FileOf("none").empty());
    ASSERT_TRUE(library.Get("beep"));
    EXPECT_EQ(library.Get("beep")->channels(), 2);
    ASSERT_TRUE(library.Get("both"));
    EXPECT_EQ(library.Get("both")->channels(), 1);  // the WAV, not the Vorbis file
}
