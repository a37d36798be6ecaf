/*
 * Checks that Audio fills its roles from the sound catalogue, what it does with a broken catalogue
 * or clip, and how the stored music and sound switches reach AudioManager. The catalogue tests
 * load the shipped file, edited copies of it or a copied sounds folder, and read the roles and the
 * captured log. The switch tests build a camera first, then ask for Audio and run one frame, in
 * which the switches are announced.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "persistence/PersistentData.h"
#include "platform/resources/Paths.h"
#include "snow/AudioRig.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

using Limit = SoundEffect::ConcurrentLimit;
using Mode = SoundEffect::Mode;

// Reads the file anew on each call, so a caller may edit its copy without touching another's. A
// file that can't be parsed throws and fails the test.
nlohmann::json ShippedCatalogue() {
    std::ifstream in(Audio::CataloguePath());
    return nlohmann::json::parse(in);
}

class AudioTest : public AudioRig {
protected:
    ScratchFolder folder;
};

TEST_F(AudioTest, EveryRoleComesFromTheShippedCatalogue) {
    Audio& audio = *Audio::Instance();
    // Copied out of the temporary document, so the records referred to in the loop stay alive.
    const nlohmann::json effects = ShippedCatalogue()["effects"];
    for (const auto& [role, member] : Audio::Roles()) {
        SCOPED_TRACE(role);
        const SoundEffect& effect = *(audio.*member);
        const nlohmann::json& record = effects.at(role);
        EXPECT_EQ(effect.name, role);
        // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(effect.clips.size(), record["clips"].size());
        for (std::size_t i = 0; i < effect.clips.size(); ++i) {
            EXPECT_EQ(effect.clips[i]->name(), record["clips"][i]);
        }
        EXPECT_FLOAT_EQ(effect.volume, record["volume"].get<float>());
        EXPECT_FLOAT_EQ(effect.minDelay, record["minDelay"].get<float>());
        EXPECT_EQ(effect.maxConcurrentSounds, record["maxConcurrentSounds"].get<int>());
    }
    // The loop compares neither mode nor limit with the file, so a few of them are pinned here by
    // value.
    EXPECT_EQ(audio.grassCut->concurrentLimit, Limit::DontPlay);
    EXPECT_EQ(audio.grassCut->mode, Mode::RandomNonLast);
    EXPECT_EQ(audio.coinCounter->mode, Mode::SequentialAutoReset);
    EXPECT_FLOAT_EQ(audio.coinCounter->sequentialResetTime, 0.6f);
    ASSERT_NE(audio.music.clip, nullptr);
    EXPECT_EQ(audio.music.clip->name(), "music_loop");
    EXPECT_FLOAT_EQ(audio.music.volume, 0.7f);
    EXPECT_TRUE(audio.music.loop);
}

TEST_F(AudioTest, AMalformedCatalogueIsOneErrorAndLeavesEveryRoleSilent) {
    const std::string valid = ShippedCatalogue().dump();
    struct Case {
        std::string text;
        std::string reason;
    };
    // Applies one change to a fresh copy of the shipped catalogue, so each case is wrong in a
    // single place.
    auto edited = [](auto change) {
        nlohmann::json catalogue = ShippedCatalogue();
        change(catalogue);
        return catalogue.dump();
    };
    // The first two texts fail in the JSON parser; the others parse and break one rule of the
    // catalogue, and the reason must name the place.
    const Case cases[] = {
        {"{\"version\": 1, \"effects\": {", "is not valid JSON"},
        {"{\"version\": 1e999}", "is not valid JSON"},  // a number past the double range once ended the game
        {edited([](nlohmann::json& c) { c["version"] = 2; }), "version: expected 1"},
        {edited([](nlohmann::json& c) { c["effects"].erase("carLand"); }), "effects.carLand: missing"},
        {edited([](nlohmann::json& c) { c["effects"]["uiClick"]["mode"] = "Shuffle"; }), "effects.uiClick.mode: expected one of"},
        {edited([](nlohmann::json& c) { c["effects"]["coinSpin"] = c["effects"]["coinSpawn"]; }),
         "effects.coinSpin: not a role of the catalogue"},
        {edited([](nlohmann::json& c) { c["music"]["volume"] = "loud"; }), "music.volume: expected a number from 0 to 1"},
    };
    Audio& audio = *Audio::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto file = folder.Write("catalogue.json", c.text);
        // A new capture for each case, so the count of one error covers this load alone.
        LogCapture log;
        EXPECT_FALSE(audio.Load(file));
        const auto errors = log.Texts(engine::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        // These roles are emptied even when the mistake is elsewhere, as with music.volume: a
        // catalogue is taken whole or not at all.
        EXPECT_TRUE(audio.carLand->clips.empty());
        EXPECT_TRUE(audio.grassCut->clips.empty());
        EXPECT_EQ(audio.music.clip, nullptr);
        // Fills the roles again, so the next case can't pass on clips that were already empty.
        ASSERT_TRUE(audio.Load(folder.Write("catalogue.json", valid)));
        EXPECT_FALSE(audio.carLand->clips.empty());
    }
    ASSERT_FALSE(audio.Load(folder.Path() / "missing.json"));
    // Capturing starts after the failed load, and the list must match exactly, so the six silent
    // frames may not warn either.
    LogCapture log;
    Frames(6);
    audio.uiClick->Play();
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Trying to play sound effect uiClick, but no clips are assigned"});
}

// A content copy whose sounds folder has one clip replaced by garbage and one deleted.
TEST_F(AudioTest, AnUnloadableClipSilencesThatClipOnly) {
    // Kept to be put back below. The copy takes the files directly in the sounds folder, which is
    // enough for the catalogue and its clips.
    const auto shipped = engine::Paths::ContentDir();
    std::filesystem::copy(shipped / "sounds", folder.Path() / "sounds");
    folder.Write("sounds/coin_spawn_2.wav", "not a sound at all");
    std::filesystem::remove(folder.Path() / "sounds" / "music_loop.wav");
    engine::Paths::SetContentDir(folder.Path());
    Audio& audio = *Audio::Instance();
    LogCapture log;
    const bool loaded = audio.Load(folder.Path() / "sounds" / "catalogue.json");
    // Restored before the first check, so a failing ASSERT can't leave the scratch folder as the
    // content folder for later tests.
    engine::Paths::SetContentDir(shipped);

    EXPECT_TRUE(loaded);
    // The survivors close up: of three clips the second is dropped, so coin_spawn_3 moves from
    // index 2 to 1. The logged message still uses the catalogue's index, clips[1].
    ASSERT_EQ(audio.coinSpawn->clips.size(), 2u);
    EXPECT_EQ(audio.coinSpawn->clips[0]->name(), "coin_spawn_1");
    EXPECT_EQ(audio.coinSpawn->clips[1]->name(), "coin_spawn_3");
    EXPECT_EQ(audio.uiClick->clips.size(), 2u);
    EXPECT_FALSE(audio.carLand->clips.empty());
    EXPECT_EQ(audio.music.clip, nullptr);
    for (const char* named : {"effects.coinSpawn.clips[1]: the sound \"coin_spawn_2\" cannot be read",
                              "music.clip: no sound \"music_loop\""}) {
        EXPECT_TRUE(log.Contains(named)) << named;
    }
    ASSERT_TRUE(audio.Load(Audio::CataloguePath()));
}

TEST_F(AudioTest, OnStartTheSwitchesReachTheManagerAndEveryChangeAppliesAtOnce) {
    engine::AudioSource& music = *MainCamera(0.7f).GetComponent<engine::AudioSource>();
    PersistentData::SaveMusicState(true);
    PersistentData::SaveSoundState(false);
    // Marks the first launch as over, so the switches stored above count instead of the remote
    // defaults.
    engine::Prefs().SetInt(PersistentData::DATA_FIRST_LAUNCH, 0);
    Audio::Instance();
    Frames(1);
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 0.0f) << "the stored sound switch, announced on start";
    EXPECT_FLOAT_EQ(Manager().defaultMusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
    // No frame runs between a toggle and its check, so the change has to reach the source within
    // the call itself.
    PersistentData::ToggleMusicState();
    EXPECT_FLOAT_EQ(music.volume, 0.0f);
    PersistentData::ToggleMusicState();
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
    PersistentData::ToggleSoundState();
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 1.0f);
}

// Here the test stores no switches, so the camera's 0.7 gives way to the default for music, which
// is off.
TEST_F(AudioTest, TheFirstLaunchTakesTheSwitchesFromTheRemoteDefaults) {
    engine::AudioSource& music = *MainCamera(0.7f).GetComponent<engine::AudioSource>();
    Audio::Instance();
    Frames(1);
    EXPECT_FLOAT_EQ(music.volume, 0.0f) << "music_on defaults to off";
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 1.0f) << "sound_on defaults to on";
    EXPECT_TRUE(music.isPlaying()) << "the music plays on, silent until switched on";
}

}  // namespace
