// What OpenAL really mixed, captured through its loopback device (no sound card needed).
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/TestClips.h"
#include "platform/scene/Scene.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;

// Samples are interleaved left, right, so starting at the channel number and stepping by 2 stays
// within one channel. Dividing by 32768 scales 16-bit samples so that full scale is 1. The mix
// must hold at least one frame, or the mean divides by zero.
double ChannelRms(const engine::AudioClip& mix, int channel) {
    double sum = 0.0;
    const auto& s = mix.samples();
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.size(); i += 2) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / static_cast<double>(mix.frameCount())) / 32768.0;
}

// Counts sign changes in the left channel alone; i - 2 is the previous left sample. Zero counts as
// positive, so touching zero from above adds no crossing.
int ZeroCrossings(const engine::AudioClip& mix) {
    int crossings = 0;
    const auto& s = mix.samples();
    for (std::size_t i = 2; i < s.size(); i += 2) {
        crossings += (s[i - 2] < 0) != (s[i] < 0);
    }
    return crossings;
}

// OpenAL dithers its 16-bit output, so silence is a fraction of the last bit, not exact zeros.
constexpr double kSilence = 1e-4;  // -80 dBFS

class AudioCaptureTest : public testing::Test {
protected:
    // Without a loopback device the test is skipped, but TearDown still runs, so Shutdown must
    // cope with a capture that did not start. The source loops its two-second clip, so a capture
    // cannot run past its end.
    void SetUp() override {
        AudioSystem::Reset();
        if (!AudioSystem::StartCapture()) {
            GTEST_SKIP() << "OpenAL has no loopback device (ALC_SOFT_loopback missing)";
        }
        scene_.Activate();
        listener_.AddComponent<engine::AudioListener>();
        source_ = &scene_.CreateObject("Speaker").AddComponent<AudioSource>();
        source_->clip = audiotest::Sine("tone", 2.0f, 441.0f, 0.5f);
        source_->loop = true;
    }
    void TearDown() override { AudioSystem::Shutdown(); }

    // Lets gain and pitch changes settle (OpenAL fades them in), then captures.
    static engine::AudioClipPtr Capture(float seconds) {
        // Update hands changes made on the components to the audio system before rendering; the
        // first 0.05 s is thrown away.
        AudioSystem::Update(0.0f);
        AudioSystem::RenderCaptured(0.05f);
        return AudioSystem::RenderCaptured(seconds);
    }

    // Members are initialised in order of declaration, so scene_ must stay above listener_, which
    // is created from it.
    engine::Scene scene_{"capture"};
    engine::GameObject& listener_ = scene_.CreateObject("Listener");
    AudioSource* source_ = nullptr;
};

TEST_F(AudioCaptureTest, PlayingClipIsMixedCentredAndMasterVolumeZeroIsSilence) {
    EXPECT_STREQ(AudioSystem::backendName(), "loopback");
    EXPECT_LT(ChannelRms(*Capture(0.2f), 0), kSilence) << "nothing plays yet";

    source_->Play();
    const auto mix = Capture(0.5f);
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_EQ(mix->frequency(), AudioSystem::kCaptureFrequency);
    // Half a second at 44100 frames a second is 22050 frames.
    EXPECT_EQ(mix->frameCount(), 22050u);
    const double left = ChannelRms(*mix, 0);
    EXPECT_GT(left, 0.1);
    EXPECT_NEAR(ChannelRms(*mix, 1), left, left * 0.01) << "a 2D sound is centred";

    AudioSystem::SetMasterVolume(0.0f);
    EXPECT_LT(ChannelRms(*Capture(0.2f), 0), kSilence);
    AudioSystem::SetMasterVolume(1.0f);
    EXPECT_NEAR(ChannelRms(*Capture(0.2f), 0), left, left * 0.02);
}

TEST_F(AudioCaptureTest, PitchTwoDoublesTheFrequency) {
    source_->Play();
    const int normal = ZeroCrossings(*Capture(0.5f));
    EXPECT_NEAR(normal, 441, 3);  // two crossings per period over half a second
    source_->pitch = 2.0f;
    const int doubled = ZeroCrossings(*Capture(0.5f));
    EXPECT_NEAR(doubled, 2 * normal, 6);
}

TEST_F(AudioCaptureTest, PauseAllSilencesTheMixAndResumeGoesOn) {
    source_->Play();
    AudioSystem::PauseAll();
    EXPECT_LT(ChannelRms(*Capture(0.2f), 0), kSilence);
    // Pausing the whole system is not the same as stopping a source: it still counts as playing,
    // which is why ResumeAll can bring the sound back without another Play.
    EXPECT_TRUE(source_->isPlaying());
    AudioSystem::ResumeAll();
    EXPECT_GT(ChannelRms(*Capture(0.2f), 0), 0.1);
}

TEST_F(AudioCaptureTest, ASoundToTheListenersRightIsLouderOnTheRightAndFadesWithDistance) {
    source_->spatialBlend = 1.0f;
    source_->transform().SetPosition({2, 0, 0});
    source_->Play();
    const auto nearMix = Capture(0.3f);
    EXPECT_GT(ChannelRms(*nearMix, 1), 2.0 * ChannelRms(*nearMix, 0));

    listener_.transform().SetEulerAngles({0, 180, 0});  // turned around, the sound is on the left
    const auto turned = Capture(0.3f);
    EXPECT_GT(ChannelRms(*turned, 0), 2.0 * ChannelRms(*turned, 1));

    source_->transform().SetPosition({8, 0, 0});
    const auto farMix = Capture(0.3f);
    // Moving from distance 2 to 8 leaves 2 / 8 = 0.25 of the level. The listener is still turned
    // around, so the left channel is compared in both captures.
    EXPECT_NEAR(ChannelRms(*farMix, 0) / ChannelRms(*turned, 0), 0.25, 0.02);
}

TEST_F(AudioCaptureTest, AClipThatEndsInTheMixStopsPlaying) {
    source_->clip = audiotest::Sine("blip", 0.1f);
    source_->loop = false;
    source_->Play();
    Capture(0.2f);
    // Capture has rendered 0.25 s of a 0.1 s clip, so the clip has ended in the mix; this Update
    // lets the source notice it.
    AudioSystem::Update(0.0f);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_LT(ChannelRms(*Capture(0.1f), 0), kSilence);
}

}  // namespace
