/*
 * Checks how AudioManager pools its sources, fades the music and follows the main camera across
 * scene loads. The fixture builds a camera at volume 0.7 and runs six frames, 0.1 s, before each
 * test body, so a test begins with the music source already taken. Tests then call the manager
 * directly and step time with Frames, 60 to the second, reading the result from the source's
 * volume or the manager's fields.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "snow/AudioRig.h"

namespace {

class AudioManagerTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        camera = &MainCamera(0.7f);
        music = camera->GetComponent<engine::AudioSource>();
        Frames(6);  // the manager starts: it takes the camera's source as the music
    }

    // Both pointers belong to the scene of SetUp, so once another scene is loaded a test must look
    // the camera and its source up again.
    engine::GameObject* camera = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(AudioManagerTest, PoolsLiveUnderTheMainCameraAndIdleSourcesAreReused) {
    auto effect = Effect("tick", 1, 0.05f);
    // With no limit, the second Play in the same frame is not refused and has to take a second
    // source.
    effect->concurrentLimit = SoundEffect::ConcurrentLimit::None;
    effect->Play();
    effect->Play();
    ASSERT_NE(Manager().sourcesGO, nullptr);
    EXPECT_EQ(Manager().sourcesGO->name(), "AUDIO_SOURCES");
    EXPECT_EQ(Manager().sourcesGO->parent(), camera);
    EXPECT_EQ(Manager().audioSources.size(), 2u) << "both still playing";
    // Six frames are 0.1 s, twice the clip's 0.05 s, so both sources have run out before the third
    // Play.
    Frames(6);
    effect->Play();
    EXPECT_EQ(Manager().audioSources.size(), 2u) << "an idle source is taken again";
    EXPECT_EQ(Manager().music, music);
}

TEST_F(AudioManagerTest, TheMusicFadeRunsOnRealTimeWhileTheGameClockStandsStill) {
    Manager().OnMusicStateChanged(true);
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    engine::Time::SetTimeScale(0.0f);
    Manager().FadeOutMusicTemporarily(3.5f);
    Frames(15);  // 0.25 s
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    // Now 213 frames in all, 0.05 s past the 3.5 s asked for, which catches the volume between 0
    // and 0.7; twelve frames later it is back.
    Frames(198);  // 3.55 s: on the way back
    EXPECT_GT(music->volume, 0.0f);
    EXPECT_LT(music->volume, 0.7f);
    Frames(12);  // 3.75 s
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    EXPECT_FLOAT_EQ(Manager().musicFadeVolume, 1.0f);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-6) << "only the 6 frames before the pause";
}

TEST_F(AudioManagerTest, MusicSwitchedOffDuringTheFadeStaysOff) {
    Manager().OnMusicStateChanged(true);
    Manager().FadeOutMusicTemporarily(0.5f);
    Frames(6);
    Manager().OnMusicStateChanged(false);
    // A full second outlasts the 0.5 s fade, so its way back up would show here if it ignored the
    // switch.
    Frames(60);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    Manager().OnMusicStateChanged(true);
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

TEST_F(AudioManagerTest, ASceneLoadGivesFreshPoolsUnderTheNewCameraAndItsMusic) {
    using engine::SceneManager;
    auto effect = Effect("tick", 1);
    effect->Play();
    ASSERT_EQ(Manager().audioSources.size(), 1u);
    engine::Scenes().Register("Bare", [] { return std::vector<SceneManager::BuildStep>{}; });
    engine::Scenes().LoadScene("Bare");
    Frames(1);
    EXPECT_EQ(Manager().music, nullptr) << "the old camera went with its scene";
    EXPECT_TRUE(Manager().audioSources.empty());
    EXPECT_TRUE(Manager().sourceEffectMap.empty());
    EXPECT_EQ(Manager().sourcesGO->parent(), &Manager().gameObject()) << "no camera: the manager holds the pool";

    engine::Scenes().Register("WithCamera", [] {
        return std::vector<SceneManager::BuildStep>{[](engine::Scene& s) { BuildCamera(s, 0.5f); }};
    });
    engine::Scenes().LoadScene("WithCamera");
    Frames(1);
    engine::GameObject* next = scene().Find("Main Camera");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Manager().sourcesGO->parent(), next);
    EXPECT_EQ(Manager().music, next->GetComponent<engine::AudioSource>());
    EXPECT_FLOAT_EQ(Manager().defaultMusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(Manager().music->volume, 0.5f);
    // A destroyed child may still be listed, so a dead first entry counts as gone too.
    EXPECT_TRUE(Manager().gameObject().children().empty() || !Manager().gameObject().children().front()->IsAlive())
        << "the stand-in holder is gone";
}

}  // namespace
