/*
 * Steps the audio system by hand and checks what its sources and its state JSON report. A test
 * places sources in the fixture's scene, starts them and calls AudioSystem::Update with a chosen
 * number of seconds, so expected positions can be worked out exactly. Calls on a source such as
 * Play, Pause and Stop show at once in isPlaying, while gains and the list of playing sounds are
 * read from StateJson after an Update. AudioSystem is used through static calls, so the fixture
 * resets it before each test and shuts it down afterwards.
 */
#include "platform/audio/AudioSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/StateRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/audio/TestClips.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;
using testing::HasSubstr;

class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Reset();
        scene_.Activate();
    }
    // Runs before scene_ is destroyed, so the sources still in the scene outlive the shutdown and
    // are torn down after it.
    void TearDown() override { AudioSystem::Shutdown(); }

    // The scene owns the source, so the reference is good only until its object is removed.
    // Settings other than the clip keep their defaults, which several expected gains rely on.
    AudioSource& Source(const std::string& name, float seconds = 1.0f) {
        auto& source = scene_.CreateObject(name).AddComponent<AudioSource>();
        source.clip = audiotest::Sine(name + "_clip", seconds);
        return source;
    }

    // Returns a copied snapshot, so it has to be called again after an Update to see the change.
    static nlohmann::json Playing() { return AudioSystem::StateJson()["playing"]; }

    engine::Scene scene_{"audio"};
};

TEST_F(AudioSystemTest, PlaybackRunsWithRealTimeTimesPitchAndEndsAtTheClipEnd) {
    AudioSource& source = Source("horn");
    source.pitch = 2.0f;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 0.25 s at pitch 2 moves 0.5 s into the one-second clip.
    AudioSystem::Update(0.25f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source.isPlaying());

    // Another 0.3 s at pitch 2 would reach 1.1 s, past the end, so the source stops and its time
    // falls back to 0.
    AudioSystem::Update(0.3f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSystemTest, LoopsWrapAndStopEndsThem) {
    AudioSource& source = Source("engine", 0.5f);
    source.loop = true;
    source.Play();
    // One step covers more than two rounds of the 0.5 s loop: 1.2 - 2 * 0.5 = 0.2. Taking off the
    // clip length just once would leave 0.7.
    AudioSystem::Update(1.2f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    AudioSystem::Update(0.1f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSystemTest, PauseHoldsThePositionAndPlayRestartsFromTheStartOrTheSetTime) {
    AudioSource& source = Source("tune", 2.0f);
    // A time set before Play is where playback starts, so the first update ends at 0.5 + 0.25 =
    // 0.75. The one-second update during the pause must add nothing to that.
    source.SetTime(0.5f);
    source.Play();
    AudioSystem::Update(0.25f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    AudioSystem::Update(1.0f);
    EXPECT_NEAR(source.time(), 0.75f, 1e-4f);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.25f);
    EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
    source.SetTime(1.5f);
    EXPECT_NEAR(source.time(), 1.5f, 1e-4f);

    // Play on a source that is already playing starts over. The position set to 1.5 moved the
    // running sound and is not kept as a start time.
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSystemTest, PauseAllHoldsEverythingExceptSourcesThatIgnoreItAndResumeKeepsOwnPauses) {
    AudioSource& music = Source("music", 10.0f);
    AudioSource& pausedOnItsOwn = Source("paused", 10.0f);
    AudioSource& menuClick = Source("click", 10.0f);
    menuClick.ignoreListenerPause = true;
    music.Play();
    pausedOnItsOwn.Play();
    // Paused by its own call before the global pause, so ResumeAll must leave it paused at 0.
    pausedOnItsOwn.Pause();
    menuClick.Play();

    AudioSystem::PauseAll();
    // Play during the global pause is accepted: the source counts as playing but stays at 0 until
    // ResumeAll.
    AudioSource& startedWhilePaused = Source("late", 10.0f);
    startedWhilePaused.Play();
    AudioSystem::Update(1.0f);
    EXPECT_TRUE(AudioSystem::paused());
    EXPECT_TRUE(music.isPlaying()) << "a held sound still counts as playing";
    EXPECT_TRUE(startedWhilePaused.isPlaying());
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_EQ(startedWhilePaused.time(), 0.0f);
    EXPECT_NEAR(menuClick.time(), 1.0f, 1e-4f);

    AudioSystem::ResumeAll();
    AudioSystem::Update(0.5f);
    EXPECT_NEAR(music.time(), 0.5f, 1e-4f);
    EXPECT_NEAR(startedWhilePaused.time(), 0.5f, 1e-4f);
    EXPECT_FALSE(pausedOnItsOwn.isPlaying());
    EXPECT_EQ(pausedOnItsOwn.time(), 0.0f);
}

TEST_F(AudioSystemTest, DistanceAndSpatialBlendSetTheGainHeardFromTheListener) {
    auto& ears = scene_.CreateObject("Camera");
    ears.AddComponent<engine::AudioListener>();
    // The listener stands away from the origin and each source is offset from it along z only, so
    // a distance measured from the origin would give wrong gains.
    ears.transform().SetPosition({10, 0, 0});
    struct Case {
        float blend;
        float distance;
        bool mute;
        float gain;
    };
    // The minimum distance keeps its default, which the expected values take as 1. At 4 m the gain
    // is 0.8 * 1/4 = 0.2; at 40 m the distance is capped at the maximum of 10, giving 0.8 * 1/10 =
    // 0.08. Half blend at 4 m is 0.8 * (0.5 * 1 + 0.5 * 0.25) = 0.5.
    const Case cases[] = {
        {0.0f, 40.0f, false, 0.8f},  // 2D: distance does not matter
        {1.0f, 0.5f, false, 0.8f},   // within the minimum distance
        {1.0f, 4.0f, false, 0.2f},   // min/d
        {1.0f, 40.0f, false, 0.08f},  // no further than at the maximum distance
        {0.5f, 4.0f, false, 0.5f},    // halfway between 2D and 3D
        {1.0f, 0.5f, true, 0.0f},
    };
    for (const Case& c : cases) {
        AudioSystem::Reset();
        AudioSource& source = Source("coin");
        source.volume = 0.8f;
        source.spatialBlend = c.blend;
        source.maxDistance = 10.0f;
        source.mute = c.mute;
        source.transform().SetPosition({10, 0, c.distance});
        source.Play();
        // A step of zero seconds, so the gain is read with no playback time having passed.
        AudioSystem::Update(0.0f);
        // Holds for the muted case too: a muted source stays in the list, with gain 0.
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_NEAR(Playing()[0]["gain"].get<float>(), c.gain, 1e-4f) << c.blend << " at " << c.distance;
        // Destroy alone leaves the object in the scene until RemoveDestroyed, and the next pass
        // creates another object of the same name.
        scene_.Destroy(source.gameObject());
        scene_.RemoveDestroyed();
    }
}

TEST_F(AudioSystemTest, WithoutAListenerTheMainCameraHears) {
    // This camera lives in the global persistent scene, not in scene_, so it does not go away with
    // the fixture; the UnloadAll at the end is there for it.
    auto& camera = engine::Scenes().PersistentScene().CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 10, 0});
    AudioSource& source = Source("snowman");
    source.spatialBlend = 1.0f;
    source.transform().SetPosition({0, 10, 4});
    source.Play();
    AudioSystem::Update(0.0f);
    // Camera and source are 4 m apart, so full 3D gives 1/4. Measured from the origin the source
    // would be almost 11 m away.
    EXPECT_NEAR(Playing()[0]["gain"].get<float>(), 0.25f, 1e-4f);
    engine::Scenes().UnloadAll();
}

TEST_F(AudioSystemTest, StateListsWhatPlaysAndABoundedHistoryOfPlays) {
    auto& holder = scene_.CreateObject("Main Camera");
    auto& pool = holder.CreateChild("AUDIO_SOURCES").AddComponent<AudioSource>();
    pool.clip = audiotest::Sine("engine_loop", 1.0f);
    pool.loop = true;
    pool.volume = 0.75f;
    pool.pitch = 1.5f;
    pool.Play();
    const auto coin = audiotest::Sine("coin", 0.2f);
    // With the loop this makes 71 plays, which must be at least kKeptPlays or the history could
    // not have reached its bound below.
    for (int i = 0; i < 70; ++i) {
        pool.PlayOneShot(coin, 0.5f);
    }
    // Above the range on purpose: the state must show it limited to 1.
    AudioSystem::SetMasterVolume(3.0f);
    // The loop moves 0.1 * 1.5 = 0.15 s, and the 0.2 s one-shots are still playing when the state
    // is collected.
    AudioSystem::Update(0.1f);

    const auto state = engine::StateRegistry::Collect();
    ASSERT_TRUE(state.contains("sounds")) << "Reset registers the state field";
    const auto& sounds = state["sounds"];
    EXPECT_EQ(sounds["backend"], "null");
    EXPECT_EQ(sounds["masterVolume"], 1.0f);
    EXPECT_EQ(sounds["paused"], false);
    ASSERT_EQ(sounds["playing"].size(), 71u);
    const auto& loop = sounds["playing"][0];
    EXPECT_EQ(loop["object"], "Main Camera/AUDIO_SOURCES");
    EXPECT_EQ(loop["clip"], "engine_loop");
    EXPECT_NEAR(loop["time"].get<float>(), 0.15f, 1e-4f);
    EXPECT_EQ(loop["loop"], true);
    EXPECT_EQ(loop["volume"], 0.75f);
    EXPECT_EQ(sounds["playing"][1]["oneShot"], true);
    // The one-shot's own scale multiplies the source volume: 0.75 * 0.5 = 0.375, which a float
    // holds exactly.
    EXPECT_EQ(sounds["playing"][1]["volume"], 0.375f);
    EXPECT_EQ(sounds["plays"], 71);
    ASSERT_EQ(sounds["history"].size(), AudioSystem::kKeptPlays);
    EXPECT_EQ(sounds["history"].back()["clip"], "coin");
    EXPECT_EQ(sounds["history"].back()["oneShot"], true);

    AudioSystem::Update(0.2f);
    EXPECT_EQ(AudioSystem::StateJson()["playing"].size(), 1u) << "one-shots end on their own";
    EXPECT_TRUE(pool.isPlaying());
}

TEST_F(AudioSystemTest, DisabledOrDestroyedSourcesStopAndDisabledOnesDoNotStart) {
    AudioSource& source = Source("snow");
    source.loop = true;
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Capturing starts after the deactivation, and ElementsAre with one matcher demands exactly
    // one warning from the refused Play.
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(HasSubstr("disabled audio source on \"snow\"")));

    source.gameObject().SetActive(true);
    source.Play();
    // The source loops, so it cannot have run out by itself during the update; an empty list means
    // that destroying it ended the sound.
    scene_.Destroy(source.gameObject());
    scene_.RemoveDestroyed();
    AudioSystem::Update(0.1f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSystemTest, PlayOnAwakeStartsWhenEnabledAndCopiesKeepSettingsButNotPlayback) {
    auto& object = scene_.CreateObject("Music");
    // Inactive before the component is added, so that clip, loop and playOnAwake are set by the
    // time the source first wakes.
    object.SetActive(false);
    AudioSource& music = object.AddComponent<AudioSource>();
    music.clip = audiotest::Sine("music_loop", 2.0f);
    music.playOnAwake = true;
    music.loop = true;
    object.SetActive(true);
    EXPECT_TRUE(music.isPlaying());

    AudioSource& copied = *scene_.Instantiate(object).GetComponent<AudioSource>();
    EXPECT_EQ(copied.clip, music.clip);
    EXPECT_TRUE(copied.loop);
    EXPECT_TRUE(copied.isPlaying()) << "the copy wakes enabled, so it starts on its own";
    AudioSystem::Update(0.5f);
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(AudioSystemTest, TheDeviceBackendOpensOrFallsBackToSilenceWithOneWarning) {
    LogCapture log;
    AudioSystem::SetMasterVolume(0.0f);  // a machine with speakers stays quiet
    AudioSystem::Init(engine::AudioBackendKind::Device);
    // Either backend passes, since the machine may have no usable sound device. The fallback must
    // log exactly one warning and a successful start none, and playback is tracked the same way in
    // both cases.
    const std::string backend = AudioSystem::backendName();
    if (backend == "null") {
        EXPECT_THAT(log.Warnings(), testing::ElementsAre(HasSubstr("sounds are tracked but not heard")));
    } else {
        EXPECT_EQ(backend, "openal");
        EXPECT_TRUE(log.Warnings().empty());
    }
    AudioSource& source = Source("beep", 0.5f);
    source.Play();
    AudioSystem::Update(0.01f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Playing().size(), 1u);
}

}  // namespace
