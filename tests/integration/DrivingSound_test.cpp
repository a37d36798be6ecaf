// What a short headless drive really sounds like: the game runs in-process while OpenAL mixes into
// memory through its loopback device, one frame of sound per game frame.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameScenes.h"
#include "persistence/PersistentData.h"
#include "platform/app/Application.h"
#include "platform/app/StateRegistry.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "support/ScratchFolder.h"

namespace {

using Samples = std::vector<float>;

constexpr int kRate = engine::AudioSystem::kCaptureFrequency;
constexpr int kFrameRate = 60;
constexpr double kSilence = 1e-3;  // -60 dBFS; OpenAL's dither alone stays far below

double Rms(const Samples& s) {
    double sum = 0.0;
    for (float v : s) {
        sum += static_cast<double>(v) * v;
    }
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Power of one frequency over a Hann-windowed stretch (Goertzel).
double PowerAt(const Samples& s, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / kRate;
    const double coefficient = 2.0 * std::cos(w);
    double previous = 0.0, beforePrevious = 0.0;
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
        const double current = hann * s[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// The fundamental between lo and hi, to the nearest half hertz: the frequency whose first six harmonics
// carry the most power together. A buzz like the engine's has most of its power in a harmonic, not the
// fundamental, and which harmonic is strongest varies with the snow being cut around it. Harmonics from
// 800 Hz up are left out: the tyre squeals near 900 Hz.
double Fundamental(const Samples& s, double lo, double hi) {
    constexpr int kHarmonics = 6;
    constexpr double kCeiling = 800.0;
    double best = lo, bestPower = -1.0;
    for (double hz = lo; hz <= hi; hz += 0.5) {
        double power = 0.0;
        for (int k = 1; k <= kHarmonics && hz * k < kCeiling; ++k) {
            power += PowerAt(s, hz * k);
        }
        if (power > bestPower) {
            best = hz;
            bestPower = power;
        }
    }
    return best;
}

// The part of a series taken `rate` times a second between two times.
template <typename T>
std::vector<T> Stretch(const std::vector<T>& series, int rate, float from, float to) {
    const auto first = static_cast<std::ptrdiff_t>(from * static_cast<float>(rate));
    const auto last = static_cast<std::ptrdiff_t>(to * static_cast<float>(rate));
    return std::vector<T>(series.begin() + first, series.begin() + last);
}

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    return sum / static_cast<double>(values.size());
}

Samples Mono(const engine::AudioClip& clip) {
    Samples mono(clip.frameCount());
    const auto& raw = clip.samples();
    const int channels = clip.channels();
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            sum += static_cast<float>(raw[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
        }
        mono[i] = sum / static_cast<float>(channels) / 32768.0f;
    }
    return mono;
}

// The engine's pitch now, as the audio system plays it.
double EnginePitch() {
    const nlohmann::json state = engine::AudioSystem::StateJson();
    for (const auto& voice : state["playing"]) {
        if (voice["clip"] == "engine_loop") {
            return voice["pitch"].get<double>();
        }
    }
    return 0.0;
}

class DrivingSound : public ::testing::Test {
protected:
    // Where the engine's firing rate lies from its base pitch to its redline pitch.
    static constexpr double kLowest = 45.0, kHighest = 160.0;

    void SetUp() override {
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        engine::Log::SetStderrEnabled(false);
        engine::Options options;
        options.headless = true;
        options.dt = 1.0f / kFrameRate;
        options.dataDir = data.Path().string();
        // The built-in configuration, not the served one: the music stays off and only the car is heard.
        options.remoteConfig = data.Write("remote.json", "{}").string();
        app = std::make_unique<engine::Application>(options);
        GameScenes::Register(*app);
        std::string error;
        ASSERT_TRUE(app->Start(error)) << error;
        if (!engine::AudioSystem::StartCapture()) {
            GTEST_SKIP() << "OpenAL has no loopback device (ALC_SOFT_loopback missing)";
        }
        for (int i = 0; i < 600 && !InGame(); ++i) {
            Run(options.dt);
        }
        ASSERT_TRUE(InGame());
        Run(2.0f);  // the car drops onto the arena, lands and waits
    }
    void TearDown() override {
        app.reset();
        engine::Log::CloseFile();
        engine::Log::SetStderrEnabled(true);
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
    }

    static bool InGame() {
        const engine::Scene* scene = engine::Scenes().ActiveScene();
        return scene && scene->name() == "SampleScene";
    }

    // Runs the game for `seconds`, mixing exactly one frame of sound after each frame; returns the mix.
    Samples Run(float seconds, std::vector<double>* pitches = nullptr) {
        Samples mix;
        const float dt = app->options().dt;
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / dt)); ++frame) {
            app->Step();
            const Samples part = Mono(*engine::AudioSystem::RenderCaptured(dt));
            mix.insert(mix.end(), part.begin(), part.end());
            if (pitches) {
                pitches->push_back(EnginePitch());
            }
        }
        return mix;
    }

    static void Key(bool down) { engine::Input::QueueKey(engine::KeyCode::RightArrow, down); }

    // A tap starts the engine without turning; the car then drives straight on.
    void TapToStart() {
        Key(true);
        Run(app->options().dt);
        Key(false);
    }

    // The engine clip's firing rate at pitch 1, measured on the clip itself.
    static double EngineToneAtPitchOne() {
        const auto clip = engine::AudioClipLibrary::Content().Get("engine_loop");
        return Fundamental(Mono(*clip), kLowest / 3.0, kHighest / 3.0);
    }

    ScratchFolder data;
    std::unique_ptr<engine::Application> app;
};

TEST_F(DrivingSound, TheEngineSoundsWhileDrivingAndClimbsInPitchThroughATurn) {
    const Samples waiting = Run(0.5f);
    EXPECT_LT(Rms(waiting), kSilence) << "no engine before the first input; music is off on a first launch";

    TapToStart();
    Run(0.6f);  // the engine fades in
    const Samples straight = Run(0.4f);
    const double tone = EngineToneAtPitchOne();
    EXPECT_GT(Rms(straight), 0.02);
    EXPECT_NEAR(Fundamental(straight, kLowest, kHighest), 1.5 * tone, 0.04 * 1.5 * tone)
        << "the engine loop at its base pitch";

    Key(true);
    std::vector<double> pitches;
    const Samples turn = Run(0.9f, &pitches);
    Key(false);
    const double early = Fundamental(Stretch(turn, kRate, 0.15f, 0.35f), kLowest, kHighest);
    const double late = Fundamental(Stretch(turn, kRate, 0.65f, 0.85f), kLowest, kHighest);
    const double earlyPitch = Mean(Stretch(pitches, kFrameRate, 0.15f, 0.35f));
    const double latePitch = Mean(Stretch(pitches, kFrameRate, 0.65f, 0.85f));
    EXPECT_GT(latePitch, earlyPitch * 1.25);
    EXPECT_NEAR(early, earlyPitch * tone, 0.04 * earlyPitch * tone);
    EXPECT_NEAR(late, latePitch * tone, 0.04 * latePitch * tone);

    const auto state = engine::StateRegistry::Collect();
    const auto plays = state["soundEffects"]["plays"];
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0]["name"], "carLand");
    EXPECT_EQ(plays[0]["clip"], 0);
    EXPECT_FLOAT_EQ(plays[0]["volume"].get<float>(), 1.0f);
    EXPECT_EQ(plays.back()["name"], Audio::Instance()->grassCut->name) << "the car clears snow as it turns";
    EXPECT_FLOAT_EQ(plays.back()["volume"].get<float>(), 0.8f);
    EXPECT_GT(state["device"]["vibrationCount"].get<int>(), 0) << "cut tufts pulse";
}

TEST_F(DrivingSound, WithSoundSwitchedOffTheDriveIsSilent) {
    PersistentData::SaveSoundState(false);
    TapToStart();
    Run(0.5f);
    Key(true);
    const Samples drive = Run(1.0f);
    Key(false);
    EXPECT_LT(Rms(drive), kSilence);

    const auto state = engine::StateRegistry::Collect();
    EXPECT_TRUE(state["car"]["car"]["started"].get<bool>());
    EXPECT_GT(state["snow"]["destroyed"].get<int>(), 0);
    const auto plays = state["soundEffects"]["plays"];
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back()["name"], Audio::Instance()->grassCut->name);
    EXPECT_FLOAT_EQ(plays.back()["volume"].get<float>(), 0.0f) << "sounds still play, at volume 0";
}

}  // namespace
