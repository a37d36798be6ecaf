/*
 * Checks when a sound effect plays, which clip it picks, which audio source it uses and how it is
 * read from a content record. The playing tests set the fields of an effect, play it while
 * advancing the clock by frames, then look at the clips played and the manager's sources. Most of
 * them set the concurrency limit to None so that it can't hide the rule under test. The record
 * tests need no audio rig: they pass JSON to SoundEffect::Read and check the fields or the
 * problems it reports.
 */
#include <gtest/gtest.h>

#include "snow/AudioRig.h"
#include "support/LogCapture.h"

namespace {

using Limit = SoundEffect::ConcurrentLimit;
using Mode = SoundEffect::Mode;

class SoundEffectTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        // Six frames are 0.1 s at the rig's 60 frames a second.
        Frames(6);  // past the least delay counted from the start of the game clock
    }
};

// A refused play doesn't restart the delay. The last play comes 7 frames after the first one but
// only 2 after a refused one, and it is still let through.
TEST_F(SoundEffectTest, TheLeastDelayHoldsBackRepeatsInGameTime) {
    auto effect = Effect("thud", 1);
    effect->minDelay = 0.1f;
    effect->concurrentLimit = Limit::None;
    effect->Play();
    effect->Play();
    EXPECT_EQ(ClipsPlayed("thud").size(), 1u) << "twice in the same frame plays once";
    Frames(5);
    effect->Play();
    EXPECT_EQ(ClipsPlayed("thud").size(), 1u) << "0.083 s later";
    Frames(2);
    effect->Play();
    EXPECT_EQ(ClipsPlayed("thud").size(), 2u) << "0.117 s later";
}

// Three plays spaced in time, then a fourth while all three still sound.
TEST_F(SoundEffectTest, AtTheConcurrencyLimitTheRuleDecidesTheFourthPlay) {
    // The totals expected after the fourth attempt: clips started for this effect, and sources
    // mapped to it. Restarting the oldest counts as a fourth play but reuses a source, hence 4 and
    // 3.
    struct Case {
        Limit limit;
        std::size_t plays;
        std::size_t sources;
    };
    for (const Case c : {Case{Limit::None, 4, 4}, Case{Limit::DontPlay, 3, 3}, Case{Limit::RestartOldest, 4, 3}}) {
        // Each case has an effect name of its own, so the clips counted below are not mixed with
        // those of earlier cases.
        auto effect = Effect("hit" + std::to_string(static_cast<int>(c.limit)), 1, 2.0f);
        effect->maxConcurrentSounds = 3;
        effect->concurrentLimit = c.limit;
        for (int i = 0; i < 3; ++i) {
            effect->Play();
            Frames(6);
        }
        std::vector<engine::AudioSource*> used;
        // Gathered in the order of audioSources. The checks below take the front one as the
        // longest playing and the back one as the newest.
        for (engine::AudioSource* source : Manager().audioSources) {
            const auto mapped = Manager().sourceEffectMap.find(source);
            if (mapped != Manager().sourceEffectMap.end() && mapped->second == effect->id()) {
                used.push_back(source);
            }
        }
        ASSERT_EQ(used.size(), 3u);
        // Read before the fourth play, which may rewind this source. Three rounds of 6 frames put
        // it near 0.3 s, while the newest source is near 0.1 s.
        const float oldestBefore = used.front()->time();
        effect->Play();
        SCOPED_TRACE(static_cast<int>(c.limit));
        EXPECT_EQ(ClipsPlayed(effect->name).size(), c.plays);
        std::size_t sources = 0;
        for (const auto& [source, played] : Manager().sourceEffectMap) {
            // The comparison adds 1 for a source that belongs to this effect and 0 for the others.
            sources += played == effect->id();
        }
        EXPECT_EQ(sources, c.sources);
        if (c.limit == Limit::RestartOldest) {
            EXPECT_GT(oldestBefore, 0.25f);
            EXPECT_LT(used.front()->time(), 0.01f) << "the longest-playing source starts over";
            EXPECT_GT(used.back()->time(), 0.05f) << "the others play on";
        }
        // The sources outlive the case, so they are stopped to keep their sounds from running on
        // into the next one.
        for (engine::AudioSource* source : Manager().audioSources) {
            source->Stop();
        }
    }
}

// The pause is measured from the last play, not from the start of the series: the sixth play comes
// 80 frames after the first, well over the 1 s reset time, and still gives the last clip.
TEST_F(SoundEffectTest, ASequenceStepsThroughTheClipsStaysOnTheLastAndRestartsAfterAPause) {
    auto effect = Effect("counter", 3);
    effect->mode = Mode::SequentialAutoReset;
    effect->sequentialResetTime = 1.0f;
    effect->concurrentLimit = Limit::None;
    for (int i = 0; i < 5; ++i) {
        effect->Play();
        Frames(6);
    }
    EXPECT_EQ(ClipsPlayed("counter"), (std::vector<int>{0, 1, 2, 2, 2}));
    Frames(50);  // 0.83 s after the last play: the series goes on
    effect->Play();
    // 70 frames are about 1.17 s, longer than the reset time, so the next play starts again at
    // clip 0.
    Frames(70);
    effect->Play();
    EXPECT_EQ(ClipsPlayed("counter"), (std::vector<int>{0, 1, 2, 2, 2, 2, 0}));
}

// The index is held within the clips at both ends: with two clips, 5 plays clip 1 and -1 plays
// clip 0.
TEST_F(SoundEffectTest, AnIndexPastTheClipsPlaysTheLastClip) {
    auto effect = Effect("crash", 2);
    effect->concurrentLimit = Limit::None;
    for (int index : {5, 0, 1, -1}) {
        effect->Play(index);
        Frames(1);
    }
    EXPECT_EQ(ClipsPlayed("crash"), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Manager().audioSources.back()->clip, effect->clips[0]);
}

// With two clips, ruling out the last one leaves a single choice, so the plays must alternate.
// Plain random picks would almost surely repeat within 20 plays.
TEST_F(SoundEffectTest, RandomNonLastNeverRepeatsAClip) {
    auto effect = Effect("click", 2);
    effect->mode = Mode::RandomNonLast;
    effect->concurrentLimit = Limit::None;
    for (int i = 0; i < 20; ++i) {
        effect->Play();
    }
    const std::vector<int> clips = ClipsPlayed("click");
    ASSERT_EQ(clips.size(), 20u);
    for (std::size_t i = 1; i < clips.size(); ++i) {
        EXPECT_NE(clips[i], clips[i - 1]) << i;
    }
}

TEST_F(SoundEffectTest, Play3DUsesItsOwnPoolAtThePositionAndPitch) {
    MainCamera();
    auto effect = Effect("pop", 1);
    effect->concurrentLimit = Limit::None;
    effect->Play3D({4.0f, 1.0f, -2.0f}, 1.25f);
    effect->Play();
    ASSERT_EQ(Manager().audioSources3D.size(), 1u);
    engine::AudioSource& spatial = *Manager().audioSources3D.front();
    EXPECT_FLOAT_EQ(spatial.spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(spatial.pitch, 1.25f);
    EXPECT_EQ(spatial.transform().position(), glm::vec3(4.0f, 1.0f, -2.0f));
    // A 3D source has an object of its own under the holder, so it can be moved to where the sound
    // is. The 2D sources share the holder itself.
    EXPECT_EQ(spatial.gameObject().parent(), Manager().sourcesGO);
    ASSERT_EQ(Manager().audioSources.size(), 1u);
    EXPECT_EQ(&Manager().audioSources.front()->gameObject(), Manager().sourcesGO) << "2D sources sit on the holder";
    EXPECT_FLOAT_EQ(Manager().audioSources.front()->spatialBlend, 0.0f);
}

TEST_F(SoundEffectTest, WithSoundOffEffectsPlayAtVolumeZero) {
    auto effect = Effect("beep", 1);
    effect->volume = 0.8f;
    effect->concurrentLimit = Limit::None;
    effect->Play();
    Manager().OnSoundStateChanged(false);
    // Sound off mutes the play but doesn't skip it: it is still recorded, and its source runs at
    // volume 0.
    effect->Play();
    const auto plays = Manager().StateJson()["plays"];
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0]["volume"].get<float>(), 0.8f);
    EXPECT_FLOAT_EQ(plays[1]["volume"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(Manager().audioSources.back()->volume, 0.0f);
    EXPECT_TRUE(Manager().audioSources.back()->isPlaying());
}

TEST_F(SoundEffectTest, AnEffectWithoutClipsOnlyWarns) {
    LogCapture log;
    // An effect built directly, with no clips. It must return before taking a source, which is why
    // the pool is still empty.
    SoundEffect("silence").Play();
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Trying to play sound effect silence, but no clips are assigned"});
    EXPECT_TRUE(Manager().audioSources.empty());
}

TEST(SoundEffectRecord, ReadsEveryFieldOfAContentRecord) {
    std::vector<std::string> problems;
    const auto effect = SoundEffect::Read(
        {{"volume", 0.5}, {"minDelay", 0.2}, {"concurrentLimit", "RestartOldest"}, {"maxConcurrentSounds", 0},
         {"sequentialResetTime", 0.6}, {"mode", "SequentialAutoReset"}, {"clips", {"coin_counter_1", "coin_counter_2"}}},
        "coins", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(effect->name, "coins");
    EXPECT_FLOAT_EQ(effect->volume, 0.5f);
    EXPECT_FLOAT_EQ(effect->minDelay, 0.2f);
    EXPECT_EQ(effect->concurrentLimit, Limit::RestartOldest);
    EXPECT_EQ(effect->maxConcurrentSounds, 0);
    EXPECT_FLOAT_EQ(effect->sequentialResetTime, 0.6f);
    EXPECT_EQ(effect->mode, Mode::SequentialAutoReset);
    ASSERT_EQ(effect->clips.size(), 2u);
    EXPECT_EQ(effect->clips[1]->name(), "coin_counter_2");

    // An empty record is valid and gives the defaults. The same problem list is passed again and
    // must still be empty, so neither read added to it.
    const auto defaults = SoundEffect::Read(nlohmann::json::object(), "plain", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(defaults->mode, Mode::Random);
    EXPECT_EQ(defaults->concurrentLimit, Limit::None);
    // The default is 1, while the 0 given in the record above was kept as written and not
    // replaced.
    EXPECT_EQ(defaults->maxConcurrentSounds, 1);
    EXPECT_TRUE(defaults->clips.empty());
}

// Each record has a single fault and must give exactly one problem, so one bad value can't set off
// further messages. An unknown key counts as a fault, which catches misspelt field names.
TEST(SoundEffectRecord, EveryMalformedFieldIsNamed) {
    struct Case {
        nlohmann::json record;
        std::string problem;
    };
    const Case cases[] = {
        {{{"volume", 1.5}}, "volume: expected a number from 0 to 1"},
        {{{"minDelay", -0.1}}, "minDelay: expected a number of at least 0"},
        {{{"maxConcurrentSounds", 2.5}}, "maxConcurrentSounds: expected a whole number from 0"},
        {{{"mode", "Shuffle"}}, "mode: expected one of Random, RandomNonLast, SequentialAutoReset"},
        {{{"concurrentLimit", 1}}, "concurrentLimit: expected one of None, DontPlay, RestartOldest"},
        {{{"clips", "ui_click_1"}}, "clips: expected a list of sound names"},
        {{{"clips", {"ui_click_1", 7}}}, "clips[1]: expected a sound name"},
        {{{"clips", {"no_such_sound"}}}, "clips[0]: no sound \"no_such_sound\" in "},
        {{{"minDealy", 0.1}}, "minDealy: not a field of a sound effect"},
        {nlohmann::json::array(), "expected a sound effect record"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        SoundEffect::Read(c.record, "bad", problems);
        ASSERT_EQ(problems.size(), 1u) << c.record.dump();
        // Only the beginning is compared, because the message for an unknown sound goes on after
        // "in " with text this table leaves open.
        EXPECT_EQ(problems[0].substr(0, c.problem.size()), c.problem) << c.record.dump();
    }
}

}  // namespace
