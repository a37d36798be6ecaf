#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LevelSaveData.h"
#include "platform/events/Event.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "persistence/CarUnlock.h"

// Every value the game keeps between runs, over the preference store. Switches are stored as
// 1 (on) or 0 (off) and read as on only for exactly 1. Timestamps are device seconds (BMUtils), kept
// in 64 bits; one stored before that reads back as it was.
class PersistentData {
public:
    static constexpr std::string_view DATA_FIRST_LAUNCH = "__FIRST__LAUNCH__";
    static constexpr std::string_view DATA_MUSIC = "MUSIC";
    static constexpr std::string_view DATA_SOUND = "SOUND";
    static constexpr std::string_view DATA_HAPTIC = "HAPTIC";
    static constexpr std::string_view DATA_LEVEL_NUMBER = "LEVEL_NUMBER";
    static constexpr std::string_view DATA_CURRENCY = "CURRENCY";
    static constexpr std::string_view DATA_LEVEL_DATA_STORE = "LEVEL_DATA_STORE";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_DATA_STORE = "SPECIAL_LEVEL_DATA_STORE";
    static constexpr std::string_view DATA_LOSSES_THIS_STAGE = "LOSSES_THIS_STAGE";
    static constexpr std::string_view DATA_LOSSES_LAST_STAGE = "LOSSES_LAST_STAGE";
    static constexpr std::string_view DATA_ANDROID_RATE_SHOWN = "ANDROID_RATE_SHOWN";
    static constexpr std::string_view DATA_COINS_LAST_WATCH = "DATA_COINS_LAST_WATCH";
    static constexpr std::string_view DATA_COINS_MULTIPLIER = "DATA_COINS_MULTIPLIER";
    static constexpr std::string_view DATA_SPECIAL_STAGE_COUNTER = "DATA_SPECIAL_STAGE_COUNTER";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_COUNTER_LAST = "DATA_SPECIAL_LEVEL_COUNTER_LAST";
    static constexpr std::string_view DATA_SPECIAL_STAGE_LIVES = "DATA_SPECIAL_STAGE_LIVES";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_NUMBER = "DATA_SPECIAL_LEVEL_NUMBER";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_DIESTAMP = "DATA_SPECIAL_LEVEL_DIESTAMP";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_GRASS_INDEX = "DATA_SPECIAL_LEVEL_GRASS_INDEX";
    static constexpr std::string_view DATA_SPECIAL_LEVEL_GROUND_COLOR_INDEX = "DATA_SPECIAL_LEVEL_GROUND_COLOR_INDEX";
    static constexpr std::string_view DATA_SPECIAL_SHOW = "DATA_SPECIAL_SHOW";
    static constexpr std::string_view DATA_FULLSCREEN_TUTORIAL_SHOWN = "DATA_FULLSCREEN_TUTORIAL_SHOWN";
    static constexpr std::string_view DATA_LAST_LEVEL_DIFFICULTY = "DATA_LAST_LEVEL_DIFFICULTY";
    static constexpr std::string_view DATA_UPGRADE_LEVEL = "UPGRADE_LEVEL";
    // The car collection is stored under the empty key; existing saves rely on it.
    static constexpr std::string_view DATA_UNLOCKS = "";
    static constexpr std::string_view DATA_DAILY_REWARD = "DAILY_REWARD";
    static constexpr std::string_view DATA_SHOW_GET_NEW_CAR = "SHOW_GET_NEW_CAR";
    static constexpr std::string_view DATA_CUS_VERSION = "CUS_VERSION";
    static constexpr std::string_view DATA_LAST_CONFIG_TIMESTAMP = "LAST_CONFIG_TIMESTAMP";

    static inline engine::Event<bool> OnMusicStateChanged;
    static inline engine::Event<bool> OnSoundStateChanged;
    // Carries the collection as read back from the store after the save.
    static inline engine::Event<const std::vector<CarUnlock>&> OnUnlocksChanged;

    // On the first launch takes the music and sound switches from the remote configuration;
    // then, always, announces the stored music and sound switches.
    static void LoadInitialStates();

    static bool LoadMusicState();
    static void SaveMusicState(bool on);
    static bool ToggleMusicState();
    static bool LoadSoundState();
    static void SaveSoundState(bool on);
    static bool ToggleSoundState();
    static bool LoadHapticState();
    static void SaveHapticState(bool on);
    static bool ToggleHapticState();

    static std::int32_t LoadLevelNumber();
    static void SaveLevelNumber(std::int32_t level);
    static std::int32_t LoadCurrency();
    static void SaveCurrency(std::int32_t coins);

    // The stored level texts (JSON LevelSaveData); empty when no generated level is in progress.
    static std::string LoadLevelData();
    static void SaveLevelData(const LevelSaveData& data);
    static void ResetLevelData();
    static std::string LoadSpecialLevelData();
    static void SaveSpecialLevelData(const LevelSaveData& data);
    static void ResetSpecialLevelData();

    static std::int32_t LoadLossesThisStage();
    static void IncrementThisStageLosses();
    static std::int32_t LoadLossesLastStage();
    static void MoveThisStageLosses();

    static bool LoadAndroidRateShown();
    static void SaveAndroidRateShown(bool shown);

    // Seconds the coin multiplier stays active; zero or less when none is.
    static std::int32_t LoadCoinsMultiplierTimeLeft();
    static std::int32_t LoadCoinMultiplier();
    // Raises the multiplier one step (at most 3) and restarts its active time now.
    static void SaveCoinIncreaseMultiplier();

    // The challenge writes below do nothing while challenges are switched off remotely.
    static std::int32_t LoadSpecialLevelCounter();
    static std::int32_t LoadSpecialLevelCounterLast();
    static void IncrementSpecialLevelCounter();
    static void SaveSpecialLevelCounter(std::int32_t counter);
    static std::int32_t LoadSpecialLevelLives();
    static void SaveSpecialLevelLives(std::int32_t lives);
    static void DecrementSpecialLevelLives();
    static std::int32_t LoadSpecialLevelNumber();
    static void SaveSpecialLevelNumber(std::int32_t number);
    static std::int64_t LoadSpecialLevelDiestamp();
    static void SaveSpecialLevelDiestamp();
    static std::int32_t LoadSpecialLevelGrassIndex();
    static void SaveSpecialLevelGrassIndex(std::int32_t index);
    static std::int32_t LoadSpecialLevelGroundColorIndex();
    static void SaveSpecialLevelGroundColorIndex(std::int32_t index);
    static bool LoadSpecialShow();
    static void SaveSpecialShow(bool show);

    static bool LoadFullScreenTutorialShown();
    static void SaveFullScreenTutorialShown(bool shown);

    // 1 easy, 2 medium, 3 hard; saving clamps to that range.
    static std::int32_t LoadLastLevelDifficulty();
    static void SaveLastLevelDifficulty(std::int32_t difficulty);

    static std::int32_t LoadUpgradeLevel();
    static void IncrementUpgradeLevel();

    // None when nothing readable is stored.
    static std::optional<std::vector<CarUnlock>> LoadUnlocks();
    static void SaveUnlocks(const std::vector<CarUnlock>& unlocks);

    static std::int64_t LoadLastConfigTimestamp();
    static void SaveLastConfigTimestamp(std::int64_t timestamp);

    // The record stored under key; its empty values when the key is missing or unreadable.
    template <engine::JsonRecordType T>
    static T LoadJsonData(std::string_view key) {
        auto result = engine::JsonRecord::Read<T>(engine::Prefs().GetString(key, "{}"));
        if (!result) {
            WarnUnreadable(key, result.Error());
        }
        return std::move(result).Value();
    }

    template <engine::JsonRecordType T>
    static void SaveJsonData(const T& obj, std::string_view key) {
        engine::Prefs().SetString(key, engine::JsonRecord::Write(obj));
    }

private:
    static void WarnUnreadable(std::string_view key, const std::string& error);
};
