/*
 * Checks the saved state of the game: which preference key a save writes, what a load returns for
 * missing or odd values, and what is announced to listeners. Many checks go through PersistentData
 * on one side and the raw preferences on the other, so that a save and a load sharing the same
 * mistake cannot hide it. Time is the device clock, which starts at kStart and moves only when a
 * test shifts it. Remote values decide the goals, lives and durations, so they are sent before the
 * calls that depend on them.
 */
#include "persistence/PersistentData.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/time/Clock.h"
#include "support/GameDataTest.h"

namespace {

using engine::Prefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PersistentDataTest : public GameDataTest {
protected:
    // The signals are static and outlive a test, while their listeners refer to this fixture or to
    // a test's local vectors. Without the clearing, a save in a later test would call into objects
    // that are gone.
    void TearDown() override {
        PersistentData::OnMusicStateChanged.Clear();
        PersistentData::OnSoundStateChanged.Clear();
        PersistentData::OnUnlocksChanged.Clear();
        GameDataTest::TearDown();
    }

    // Records every music and sound announcement.
    void ListenToSwitches() {
        PersistentData::OnMusicStateChanged.Subscribe([this](bool on) { music.push_back(on); });
        PersistentData::OnSoundStateChanged.Subscribe([this](bool on) { sound.push_back(on); });
    }

    std::vector<bool> music;
    std::vector<bool> sound;
};

// One row for an integer value: its key, what the load returns while the key is absent, and the
// pair of operations under test.
struct IntValue {
    const char* key;
    std::int32_t defaultValue;
    std::function<std::int32_t()> load;
    std::function<void(std::int32_t)> save;
};

// Each typed operation reads and writes its documented key with its documented default.
TEST_F(PersistentDataTest, IntegerValuesUseTheirKeysAndDefaults) {
    const std::vector<IntValue> values = {
        {"LEVEL_NUMBER", 0, PersistentData::LoadLevelNumber, PersistentData::SaveLevelNumber},
        {"CURRENCY", 0, PersistentData::LoadCurrency, PersistentData::SaveCurrency},
        {"DATA_SPECIAL_STAGE_LIVES", 0, PersistentData::LoadSpecialLevelLives, PersistentData::SaveSpecialLevelLives},
        {"DATA_SPECIAL_LEVEL_NUMBER", 0, PersistentData::LoadSpecialLevelNumber, PersistentData::SaveSpecialLevelNumber},
        {"DATA_SPECIAL_LEVEL_GRASS_INDEX", -1, PersistentData::LoadSpecialLevelGrassIndex,
         PersistentData::SaveSpecialLevelGrassIndex},
        {"DATA_SPECIAL_LEVEL_GROUND_COLOR_INDEX", 0, PersistentData::LoadSpecialLevelGroundColorIndex,
         PersistentData::SaveSpecialLevelGroundColorIndex},
        {"DATA_LAST_LEVEL_DIFFICULTY", 3, PersistentData::LoadLastLevelDifficulty, PersistentData::SaveLastLevelDifficulty},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(value.load(), value.defaultValue);
        // First 2 goes in through the save and is read raw, then 3 goes in raw and is read through
        // the load, which ties both halves to the key separately. Both numbers lie in 1 to 3,
        // because the difficulty save clamps to that range and would alter others.
        value.save(2);
        // The fallback -100 is not a value used here, so a save that went to another key cannot
        // pass.
        EXPECT_EQ(Prefs().GetInt(value.key, -100), 2);
        Prefs().SetInt(value.key, 3);
        EXPECT_EQ(value.load(), 3);
    }
}

// One row for an on/off value. It is stored as an integer, so the test can also plant numbers that
// no save would write.
struct SwitchValue {
    const char* key;
    bool defaultOn;
    std::function<bool()> load;
    std::function<void(bool)> save;
};

TEST_F(PersistentDataTest, SwitchesAreStoredAsOneOrZeroAndReadOnOnlyForExactlyOne) {
    const std::vector<SwitchValue> switches = {
        {"MUSIC", false, PersistentData::LoadMusicState, PersistentData::SaveMusicState},
        {"SOUND", true, PersistentData::LoadSoundState, PersistentData::SaveSoundState},
        {"HAPTIC", true, PersistentData::LoadHapticState, PersistentData::SaveHapticState},
        {"ANDROID_RATE_SHOWN", false, PersistentData::LoadAndroidRateShown, PersistentData::SaveAndroidRateShown},
        {"DATA_SPECIAL_SHOW", false, PersistentData::LoadSpecialShow, PersistentData::SaveSpecialShow},
        {"DATA_FULLSCREEN_TUTORIAL_SHOWN", false, PersistentData::LoadFullScreenTutorialShown,
         PersistentData::SaveFullScreenTutorialShown},
    };
    for (const auto& value : switches) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(value.load(), value.defaultOn);
        value.save(true);
        EXPECT_EQ(Prefs().GetInt(value.key, -1), 1);
        value.save(false);
        EXPECT_EQ(Prefs().GetInt(value.key, -1), 0);
        // 2 is nonzero and still reads as off, since only an exact 1 counts as on. The remote
        // flags differ: they are on for any value from 1 up.
        Prefs().SetInt(value.key, 2);
        EXPECT_FALSE(value.load());
    }
}

TEST_F(PersistentDataTest, FirstStartTakesMusicAndSoundFromTheRemoteConfigurationOnce) {
    SetRemote({{"music_on", 1}, {"sound_on", 0}});
    ListenToSwitches();

    PersistentData::LoadInitialStates();

    EXPECT_EQ(Prefs().GetInt("MUSIC", -1), 1);
    EXPECT_EQ(Prefs().GetInt("SOUND", -1), 0);
    // The stored 0 marks the first launch as over. The fallback -1 makes sure that it was really
    // written.
    EXPECT_EQ(Prefs().GetInt("__FIRST__LAUNCH__", -1), 0);
    EXPECT_THAT(music, ElementsAre(true, true));  // the save, then the announcement
    EXPECT_THAT(sound, ElementsAre(false, false));

    // The remote values are swapped so that taking them a second time would show: MUSIC would turn
    // to 0. The second call only announces the stored states, which gives one entry for each
    // switch instead of two.
    SetRemote({{"music_on", 0}, {"sound_on", 1}});
    music.clear();
    sound.clear();
    PersistentData::LoadInitialStates();

    EXPECT_EQ(Prefs().GetInt("MUSIC", -1), 1);
    EXPECT_THAT(music, ElementsAre(true));
    EXPECT_THAT(sound, ElementsAre(false));
}

TEST_F(PersistentDataTest, TogglesStoreAndReturnTheOppositeAndAnnounceMusicAndSound) {
    ListenToSwitches();

    // With nothing stored the defaults apply: music off, sound on, haptics on. The first music
    // toggle therefore returns true, and the second starts from that stored value and returns
    // false.
    EXPECT_TRUE(PersistentData::ToggleMusicState());
    EXPECT_FALSE(PersistentData::ToggleSoundState());
    EXPECT_FALSE(PersistentData::ToggleHapticState());
    EXPECT_FALSE(PersistentData::ToggleMusicState());

    EXPECT_THAT(music, ElementsAre(true, false));
    EXPECT_THAT(sound, ElementsAre(false));
    EXPECT_EQ(Prefs().GetInt("HAPTIC", -1), 0);
}

TEST_F(PersistentDataTest, CoinMultiplierRisesToThreeAndEndsWithItsActiveTime) {
    EXPECT_EQ(PersistentData::LoadCoinMultiplier(), 1);
    std::vector<std::int32_t> raised;
    for (int i = 0; i < 3; ++i) {
        PersistentData::SaveCoinIncreaseMultiplier();
        raised.push_back(PersistentData::LoadCoinMultiplier());
        // The shift follows the raise, so the raises happen at kStart, kStart + 10 and kStart +
        // 20, and the loop ends at kStart + 30.
        engine::Clock::ShiftDevice(10);
    }
    EXPECT_THAT(raised, ElementsAre(2, 3, 3));
    // The third raise cannot lift the multiplier above 3, but it still renews the time, so the
    // stamp is that of the last raise and not of the second.
    EXPECT_EQ(Prefs().GetInt("DATA_COINS_LAST_WATCH", 0), kStart + 20);

    // The default active time (25) is below its lower bound, so it lasts 60 s from the last raise.
    EXPECT_EQ(PersistentData::LoadCoinsMultiplierTimeLeft(), 50);
    // Ten seconds have passed since the last raise, and 49 more make 59, so one second is left and
    // the 3 still holds. The next second brings it to 60, where the multiplier is already over.
    engine::Clock::ShiftDevice(49);
    EXPECT_EQ(PersistentData::LoadCoinMultiplier(), 3);
    engine::Clock::ShiftDevice(1);
    EXPECT_EQ(PersistentData::LoadCoinsMultiplierTimeLeft(), 0);
    EXPECT_EQ(PersistentData::LoadCoinMultiplier(), 1);

    // After the end a raise starts again from 1 and gives 2; the earlier 3 does not carry over.
    PersistentData::SaveCoinIncreaseMultiplier();
    EXPECT_EQ(PersistentData::LoadCoinMultiplier(), 2);
}

TEST_F(PersistentDataTest, CoinMultiplierTimeFollowsTheRemoteActiveTime) {
    // 3600 lies between the bounds of 60 and 86400 and is used unchanged, so after 600 s there are
    // 3000 s left.
    SetRemote({{"coin_multiplier_active_time", 3600}});

    PersistentData::SaveCoinIncreaseMultiplier();
    engine::Clock::ShiftDevice(600);

    EXPECT_EQ(PersistentData::LoadCoinsMultiplierTimeLeft(), 3000);
}

TEST_F(PersistentDataTest, StoredClocksKeepTheirSecondsPastTheYear2038AndReadTodaysValuesUnchanged) {
    // Values as stored today, in 32 bits, read back as they are.
    Prefs().SetInt("DATA_SPECIAL_LEVEL_DIESTAMP", 1'700'000'000);
    Prefs().SetInt("LAST_CONFIG_TIMESTAMP", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PersistentData::LoadSpecialLevelDiestamp(), 1'700'000'000);
    EXPECT_EQ(PersistentData::LoadLastConfigTimestamp(), std::numeric_limits<std::int32_t>::max());

    // This lies above the 32-bit maximum of 2'147'483'647, so a stamp narrowed anywhere between
    // the clock and the store would not come back equal.
    constexpr std::int64_t k2040 = 2'208'988'800;
    // Shifts are relative, and the clock stands at kStart, so the difference lands exactly on
    // k2040.
    engine::Clock::ShiftDevice(k2040 - kStart);
    PersistentData::SaveSpecialLevelDiestamp();
    PersistentData::SaveLastConfigTimestamp(k2040 + 1);
    EXPECT_EQ(PersistentData::LoadSpecialLevelDiestamp(), k2040);
    EXPECT_EQ(PersistentData::LoadLastConfigTimestamp(), k2040 + 1);

    // The remaining time is worked out from the stored stamp and the clock, so both must keep 64
    // bits for a full 60 s to be left right after the raise.
    PersistentData::SaveCoinIncreaseMultiplier();
    EXPECT_EQ(Prefs().GetInt64("DATA_COINS_LAST_WATCH", 0), k2040);
    EXPECT_EQ(PersistentData::LoadCoinsMultiplierTimeLeft(), 60);
    engine::Clock::ShiftDevice(60);
    EXPECT_EQ(PersistentData::LoadCoinMultiplier(), 1) << "the multiplier still ends";
}

TEST_F(PersistentDataTest, ReachingTheChallengeGoalAnnouncesItRefillsLivesAndStopsTheCounter) {
    // 7 is inside the allowed 3 to 30 and differs from the default of 3, so the refill can be seen
    // to use the remote value.
    SetRemote({{"special_level_lives", 7}});
    PersistentData::SaveSpecialLevelCounter(4);  // first challenge: goal special_level_goal_first = 5

    PersistentData::IncrementSpecialLevelCounter();

    EXPECT_EQ(PersistentData::LoadSpecialLevelCounter(), 5);
    // The last counter holds the value from before the increment, here 4, while the counter itself
    // has reached 5.
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounterLast(), 4);
    EXPECT_TRUE(PersistentData::LoadSpecialShow());
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 7);

    // Both effects of reaching the goal are undone by hand, so that a second announcement or
    // refill would show. The next increment leaves the counter at 5 and only brings the last
    // counter level with it.
    PersistentData::SaveSpecialShow(false);
    PersistentData::SaveSpecialLevelLives(1);
    PersistentData::IncrementSpecialLevelCounter();

    EXPECT_EQ(PersistentData::LoadSpecialLevelCounter(), 5);
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounterLast(), 5);
    EXPECT_FALSE(PersistentData::LoadSpecialShow());
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 1);
}

TEST_F(PersistentDataTest, ChallengeCounterCountsUpToTheGoalOfLaterChallenges) {
    SetRemote({{"special_level_goal", 2}, {"special_level_goal_first", 9}});
    // A challenge number of 1 means that the first challenge is over, so special_level_goal
    // applies. If the goal of 9 for the first challenge were used, the counters would run 1, 2, 3
    // instead of stopping at 2.
    PersistentData::SaveSpecialLevelNumber(1);

    std::vector<std::int32_t> counters;
    for (int i = 0; i < 3; ++i) {
        PersistentData::IncrementSpecialLevelCounter();
        counters.push_back(PersistentData::LoadSpecialLevelCounter());
    }

    EXPECT_THAT(counters, ElementsAre(1, 2, 2));
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounterLast(), 2);
}

TEST_F(PersistentDataTest, ChallengeWritesAreSkippedWhileChallengesAreSwitchedOff) {
    SetRemote({{"special_level_enabled", 0}});
    const std::vector<std::function<void()>> writes = {
        [] { PersistentData::SaveSpecialLevelLives(5); },
        [] { PersistentData::DecrementSpecialLevelLives(); },
        [] { PersistentData::SaveSpecialLevelNumber(1); },
        [] { PersistentData::SaveSpecialLevelCounter(3); },
        [] { PersistentData::IncrementSpecialLevelCounter(); },
        [] { PersistentData::SaveSpecialLevelDiestamp(); },
        [] { PersistentData::SaveSpecialLevelGrassIndex(2); },
        [] { PersistentData::SaveSpecialLevelGroundColorIndex(2); },
        [] { PersistentData::SaveSpecialShow(true); },
    };
    for (const auto& write : writes) {
        write();
    }
    // The whole store is checked instead of single keys, so a write under an unexpected key would
    // be noticed too.
    EXPECT_THAT(Prefs().Entries(), IsEmpty());

    // The stage names of a challenge are not covered by the switch: they are stored even while
    // challenges are off.
    PersistentData::SaveSpecialLevelData(LevelSaveData{{"6:Special01"}});
    EXPECT_EQ(PersistentData::LoadSpecialLevelData(), R"({"Stages":["6:Special01"]})");
}

TEST_F(PersistentDataTest, ChallengeLivesAndDiestamp) {
    PersistentData::SaveSpecialLevelLives(1);
    PersistentData::DecrementSpecialLevelLives();
    PersistentData::DecrementSpecialLevelLives();
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), -1);  // no lower bound

    engine::Clock::ShiftDevice(42);
    // The stamp takes no argument; it is the device time at the moment of the call.
    PersistentData::SaveSpecialLevelDiestamp();
    EXPECT_EQ(PersistentData::LoadSpecialLevelDiestamp(), kStart + 42);
}

TEST_F(PersistentDataTest, LastLevelDifficultyIsClampedToOneToThree) {
    for (auto [saved, stored] : std::vector<std::pair<int, int>>{{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}}) {
        PersistentData::SaveLastLevelDifficulty(saved);
        // The raw value is read, which shows that the clamping happens on saving. For example, -5
        // is stored as 1 and 9 as 3.
        EXPECT_EQ(Prefs().GetInt("DATA_LAST_LEVEL_DIFFICULTY", 0), stored) << "saved " << saved;
    }
}

TEST_F(PersistentDataTest, LossesMoveFromThisStageToTheLastOne) {
    PersistentData::IncrementThisStageLosses();
    PersistentData::IncrementThisStageLosses();

    PersistentData::MoveThisStageLosses();

    EXPECT_EQ(Prefs().GetInt("LOSSES_LAST_STAGE", -1), 2);
    // With -1 as the fallback, a 0 here means that the counter was written back to zero and not
    // merely removed.
    EXPECT_EQ(Prefs().GetInt("LOSSES_THIS_STAGE", -1), 0);
    EXPECT_EQ(PersistentData::LoadLossesLastStage(), 2);
}

TEST_F(PersistentDataTest, CountersDoNotOverflowOnOddStoredValues) {
    // Adding 1 to the largest 32-bit integer, or taking 1 from the smallest, is signed overflow
    // and undefined in C++. The counters stay at their limits instead.
    Prefs().SetInt("UPGRADE_LEVEL", std::numeric_limits<std::int32_t>::max());
    Prefs().SetInt("DATA_SPECIAL_STAGE_LIVES", std::numeric_limits<std::int32_t>::min());

    PersistentData::IncrementUpgradeLevel();
    PersistentData::DecrementSpecialLevelLives();

    EXPECT_EQ(PersistentData::LoadUpgradeLevel(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(PersistentDataTest, LevelStoresHoldTheStageNamesUntilReset) {
    EXPECT_EQ(PersistentData::LoadLevelData(), "");

    // The names are stored as given and in order, as a JSON object with a single "Stages" array.
    // The number before the colon is part of the text.
    PersistentData::SaveLevelData(LevelSaveData{{"0:Easy03", "2:Hard11"}});

    EXPECT_EQ(Prefs().GetString("LEVEL_DATA_STORE"), R"({"Stages":["0:Easy03","2:Hard11"]})");
    PersistentData::ResetLevelData();
    EXPECT_EQ(PersistentData::LoadLevelData(), "");
    PersistentData::SaveSpecialLevelData(LevelSaveData{{"6:Special01"}});
    PersistentData::ResetSpecialLevelData();
    EXPECT_EQ(Prefs().GetString("SPECIAL_LEVEL_DATA_STORE", "x"), "");
}

TEST_F(PersistentDataTest, NoCarCollectionOnAFreshInstallOrAnUnreadableText) {
    LogCapture log;
    EXPECT_FALSE(PersistentData::LoadUnlocks().has_value());
    EXPECT_THAT(log.Warnings(), IsEmpty());

    // The text breaks off inside the array, so it cannot be parsed. The result is no collection at
    // all, not a partial one, and a warning is logged. A missing text gives the same result
    // silently, because that is normal on a fresh install.
    Prefs().SetString("", "{\"unlocks\":[");
    EXPECT_FALSE(PersistentData::LoadUnlocks().has_value());
    EXPECT_THAT(log.Warnings(), SizeIs(1));
}

TEST_F(PersistentDataTest, SavingTheCarCollectionStoresItUnderTheEmptyKeyAndAnnouncesTheStoredCopy) {
    std::vector<std::vector<CarUnlock>> announced;
    PersistentData::OnUnlocksChanged.Subscribe([&](const std::vector<CarUnlock>& unlocks) { announced.push_back(unlocks); });

    PersistentData::SaveUnlocks({{"Trueno", 1, 3, true, 1}});

    // The text is compared as a whole, so the field names, their order and the lack of spaces are
    // all part of the expected format.
    EXPECT_EQ(Prefs().GetString(""),
              R"({"unlocks":[{"name":"Trueno","tier":1,"maxTier":3,"selected":true,"selectedTier":1}]})");
    ASSERT_THAT(announced, SizeIs(1));
    ASSERT_THAT(announced[0], SizeIs(1));
    EXPECT_EQ(announced[0][0].name, "Trueno");
    EXPECT_TRUE(announced[0][0].selected);
    auto loaded = PersistentData::LoadUnlocks();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->at(0).maxTier, 3);
}

// A store whose disk has gone away: every save fails.
class FailingStore final : public engine::PreferenceStore {
protected:
    // After StopSaving, Saving() returns false, while values already set stay readable from
    // memory. The test below relies on that when it loads the collection back.
    bool Persist(const std::vector<Change>&) override {
        StopSaving("the disk is gone", "test");
        return false;
    }
};

// The game plays on what it wrote, and says once that it is not saved.
TEST_F(PersistentDataTest, ACarCollectionThatCannotBeSavedIsStillPlayedOnWithOneError) {
    // The failing store takes the place of the fixture's store before the first save, so both
    // saves below run into it.
    engine::SetPrefs(std::make_unique<FailingStore>());
    std::vector<std::vector<CarUnlock>> announced;
    PersistentData::OnUnlocksChanged.Subscribe([&](const std::vector<CarUnlock>& cars) { announced.push_back(cars); });
    LogCapture log;

    PersistentData::SaveUnlocks({{"Trueno", 1, 3, true, 1}});
    // The second save differs in its tier, 2 instead of 1, so the checks can tell that the later
    // collection is the one announced and loaded. Two failed saves must still leave a single error
    // in the log.
    PersistentData::SaveUnlocks({{"Trueno", 2, 3, true, 2}});

    ASSERT_THAT(announced, SizeIs(2));
    EXPECT_EQ(announced[1].at(0).tier, 2);
    EXPECT_EQ(PersistentData::LoadUnlocks()->at(0).tier, 2);
    EXPECT_FALSE(Prefs().Saving());
    EXPECT_THAT(log.Texts(engine::LogKind::Error), SizeIs(1));
}

// A record for trying out the JSON templates. Fields() ties each JSON name to its member, and the
// order of the tuple is the order in the written text. The zeros given to the members are what a
// missing or unreadable record reads as.
struct DailyData {
    std::int32_t totalRewardsClaimed = 0;
    std::int32_t lastClaimTimestamp = 0;
    std::int32_t lastClaimedCarRequirement = 0;

    bool operator==(const DailyData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("totalRewardsClaimed", &DailyData::totalRewardsClaimed),
                          engine::Field("lastClaimTimestamp", &DailyData::lastClaimTimestamp),
                          engine::Field("lastClaimedCarRequirement", &DailyData::lastClaimedCarRequirement)};
    }
};

TEST_F(PersistentDataTest, JsonRecordsRoundTripAndReadAsEmptyWhenMissingOrUnreadable) {
    LogCapture log;
    EXPECT_EQ(PersistentData::LoadJsonData<DailyData>("DAILY_REWARD"), DailyData{});
    EXPECT_THAT(log.Warnings(), IsEmpty());

    PersistentData::SaveJsonData(DailyData{7, 1700000000, 1}, "DAILY_REWARD");
    EXPECT_EQ(Prefs().GetString("DAILY_REWARD"),
              R"({"totalRewardsClaimed":7,"lastClaimTimestamp":1700000000,"lastClaimedCarRequirement":1})");
    // The outer parentheses are needed: braces do not protect commas from the preprocessor, which
    // would otherwise split the record into several macro arguments.
    EXPECT_EQ(PersistentData::LoadJsonData<DailyData>("DAILY_REWARD"), (DailyData{7, 1700000000, 1}));

    // Bad text gives the default record and a warning that names the key. The missing record at
    // the start of the test gave the same default without one.
    Prefs().SetString("DAILY_REWARD", "{oops");
    EXPECT_EQ(PersistentData::LoadJsonData<DailyData>("DAILY_REWARD"), DailyData{});
    ASSERT_THAT(log.Warnings(), SizeIs(1));
    EXPECT_THAT(log.Warnings()[0], HasSubstr("DAILY_REWARD"));
}

}  // namespace
