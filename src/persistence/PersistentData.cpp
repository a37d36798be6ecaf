/*
 * Reads and writes the game's saved values one key at a time in the preference store, so no copy
 * is held here. Switches share one pair of helpers, counters are raised with saturating
 * arithmetic, and levels and cars are kept as JSON text. Saving music, sound or cars also invokes
 * an event after the write, so listeners can already load the new value. Challenge state other
 * than the level data is written only while the remote switch is on. This code therefore asks
 * VessaConfigAccess, which in turn loads the challenge number from here to choose the goal.
 */
#include "persistence/PersistentData.h"

#include <algorithm>

#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "persistence/CarUnlockHolder.h"
#include "util/BMUtils.h"
#include "util/SaturatingInt.h"

namespace {

using engine::Prefs;

// The default counts only while the key is missing: a stored 2 reads as off even where defaultOn
// is true.
bool LoadSwitch(std::string_view key, bool defaultOn) { return Prefs().GetInt(key, defaultOn ? 1 : 0) == 1; }

void SaveSwitch(std::string_view key, bool on) { Prefs().SetInt(key, on ? 1 : 0); }

void AddToInt(std::string_view key, std::int32_t amount) {
    // Stored integers are taken as they are, so arithmetic on them must not overflow.
    Prefs().SetInt(key, SaturatingInt::Add(Prefs().GetInt(key, 0), amount));
}

// Challenge state is frozen while challenges are switched off remotely.
void SaveChallengeInt(std::string_view key, std::int64_t value) {
    // The switch is asked again on each write, and a refused write gives the caller no sign.
    if (VessaConfigAccess::GetSpecialLevelEnabled()) {
        Prefs().SetInt64(key, value);
    }
}

}  // namespace

void PersistentData::LoadInitialStates() {
    // A missing flag reads as 1, so a fresh store takes this branch; the 0 written at its end
    // closes it for later runs.
    if (Prefs().GetInt(DATA_FIRST_LAUNCH, 1) == 1) {
        SaveMusicState(VessaConfigAccess::GetMusicState() == 1);
        SaveSoundState(VessaConfigAccess::GetSoundState() == 1);
        Prefs().SetInt(DATA_FIRST_LAUNCH, 0);
    }
    // On the first launch the saves above have already invoked both events, so listeners must
    // accept the same value twice.
    OnMusicStateChanged.Invoke(LoadMusicState());
    OnSoundStateChanged.Invoke(LoadSoundState());
}

// Music is off until something is stored, whereas sound and haptics start on.
bool PersistentData::LoadMusicState() { return LoadSwitch(DATA_MUSIC, false); }

void PersistentData::SaveMusicState(bool on) {
    SaveSwitch(DATA_MUSIC, on);
    OnMusicStateChanged.Invoke(on);
}

bool PersistentData::ToggleMusicState() {
    bool on = !LoadMusicState();
    SaveMusicState(on);
    return on;
}

bool PersistentData::LoadSoundState() { return LoadSwitch(DATA_SOUND, true); }

void PersistentData::SaveSoundState(bool on) {
    SaveSwitch(DATA_SOUND, on);
    OnSoundStateChanged.Invoke(on);
}

bool PersistentData::ToggleSoundState() {
    bool on = !LoadSoundState();
    SaveSoundState(on);
    return on;
}

bool PersistentData::LoadHapticState() { return LoadSwitch(DATA_HAPTIC, true); }

void PersistentData::SaveHapticState(bool on) { SaveSwitch(DATA_HAPTIC, on); }

bool PersistentData::ToggleHapticState() {
    bool on = !LoadHapticState();
    SaveHapticState(on);
    return on;
}

std::int32_t PersistentData::LoadLevelNumber() { return Prefs().GetInt(DATA_LEVEL_NUMBER, 0); }

void PersistentData::SaveLevelNumber(std::int32_t level) { Prefs().SetInt(DATA_LEVEL_NUMBER, level); }

std::int32_t PersistentData::LoadCurrency() { return Prefs().GetInt(DATA_CURRENCY, 0); }

void PersistentData::SaveCurrency(std::int32_t coins) { Prefs().SetInt(DATA_CURRENCY, coins); }

std::string PersistentData::LoadLevelData() { return Prefs().GetString(DATA_LEVEL_DATA_STORE); }

void PersistentData::SaveLevelData(const LevelSaveData& data) { SaveJsonData(data, DATA_LEVEL_DATA_STORE); }

// Stores an empty text instead of removing the key; LoadLevelData then returns that text, which
// stands for no level in progress.
void PersistentData::ResetLevelData() { Prefs().SetString(DATA_LEVEL_DATA_STORE, ""); }

std::string PersistentData::LoadSpecialLevelData() { return Prefs().GetString(DATA_SPECIAL_LEVEL_DATA_STORE); }

// The challenge level store is written even while challenges are switched off.
void PersistentData::SaveSpecialLevelData(const LevelSaveData& data) { SaveJsonData(data, DATA_SPECIAL_LEVEL_DATA_STORE); }

void PersistentData::ResetSpecialLevelData() { Prefs().SetString(DATA_SPECIAL_LEVEL_DATA_STORE, ""); }

std::int32_t PersistentData::LoadLossesThisStage() { return Prefs().GetInt(DATA_LOSSES_THIS_STAGE, 0); }

void PersistentData::IncrementThisStageLosses() { AddToInt(DATA_LOSSES_THIS_STAGE, 1); }

std::int32_t PersistentData::LoadLossesLastStage() { return Prefs().GetInt(DATA_LOSSES_LAST_STAGE, 0); }

void PersistentData::MoveThisStageLosses() {
    // The count has to be copied before it is zeroed, and a move stopped halfway would leave the
    // same losses in both counters. With 2 losses this stage and 5 last stage, the result is 0 and
    // 2.
    Prefs().Transaction([] {
        Prefs().SetInt(DATA_LOSSES_LAST_STAGE, LoadLossesThisStage());
        Prefs().SetInt(DATA_LOSSES_THIS_STAGE, 0);
    });
}

bool PersistentData::LoadAndroidRateShown() { return LoadSwitch(DATA_ANDROID_RATE_SHOWN, false); }

void PersistentData::SaveAndroidRateShown(bool shown) { SaveSwitch(DATA_ANDROID_RATE_SHOWN, shown); }

std::int32_t PersistentData::LoadCoinsMultiplierTimeLeft() {
    // The end is worked out from the stored start and the current remote duration, so a changed
    // duration also moves a running period. Started at 1000000 with 3600 seconds, it has 2600 left
    // at 1001000. The sum is made in 64 bits because a timestamp plus a duration may not fit in
    // 32.
    std::int64_t endsAt = std::int64_t{VessaConfigAccess::GetCoinMultiplierActiveTime()} +
                          Prefs().GetInt64(DATA_COINS_LAST_WATCH, 0);
    return SaturatingInt::Clamp(endsAt - BMUtils::GetTimestamp());
}

std::int32_t PersistentData::LoadCoinMultiplier() {
    // Once the time is up the stored multiplier is ignored, not erased, and rewards count once.
    if (LoadCoinsMultiplierTimeLeft() <= 0) {
        return 1;
    }
    return Prefs().GetInt(DATA_COINS_MULTIPLIER, 0);
}

void PersistentData::SaveCoinIncreaseMultiplier() {
    // This must be read before the new start time is written, or a lapsed multiplier would come
    // back to life. After a lapse it reads 1, so 2 is stored; a second call in time stores 3, and
    // further calls only restart the time.
    std::int32_t multiplier = LoadCoinMultiplier();
    Prefs().SetInt(DATA_COINS_MULTIPLIER, multiplier < 3 ? multiplier + 1 : 3);
    Prefs().SetInt64(DATA_COINS_LAST_WATCH, BMUtils::GetTimestamp());
}

std::int32_t PersistentData::LoadSpecialLevelCounter() { return Prefs().GetInt(DATA_SPECIAL_STAGE_COUNTER, 0); }

std::int32_t PersistentData::LoadSpecialLevelCounterLast() { return Prefs().GetInt(DATA_SPECIAL_LEVEL_COUNTER_LAST, 0); }

// The counter stops at the goal; reaching it announces the challenge and refills its lives.
void PersistentData::IncrementSpecialLevelCounter() {
    if (!VessaConfigAccess::GetSpecialLevelEnabled()) {
        return;
    }
    std::int32_t counter = LoadSpecialLevelCounter();
    std::int32_t goal = VessaConfigAccess::GetSpecialLevelGoal();
    // Widened first, so adding 1 to the largest stored counter cannot overflow.
    std::int64_t next = std::int64_t{counter} + 1;
    // Keeps the value from before this step, even when the counter is already full; both entries
    // are then equal.
    Prefs().SetInt(DATA_SPECIAL_LEVEL_COUNTER_LAST, counter);
    // True only on the step that crosses the goal: with goal 3, going from 2 to 3 announces the
    // challenge, while a call at 3 does not announce it again or refill the lives.
    if (counter < goal && next >= goal) {
        SaveSpecialShow(true);
        SaveSpecialLevelLives(VessaConfigAccess::GetSpecialLevelLives());
    }
    // A counter already at or above the goal stays as it is, for instance 5 after the goal has
    // dropped to 3. The goal is at most 10, so the cast loses nothing.
    if (next <= goal) {
        Prefs().SetInt(DATA_SPECIAL_STAGE_COUNTER, static_cast<std::int32_t>(next));
    }
}

// Sets the previous value along with the current one, so the two show no step between them.
void PersistentData::SaveSpecialLevelCounter(std::int32_t counter) {
    SaveChallengeInt(DATA_SPECIAL_LEVEL_COUNTER_LAST, counter);
    SaveChallengeInt(DATA_SPECIAL_STAGE_COUNTER, counter);
}

std::int32_t PersistentData::LoadSpecialLevelLives() { return Prefs().GetInt(DATA_SPECIAL_STAGE_LIVES, 0); }

void PersistentData::SaveSpecialLevelLives(std::int32_t lives) { SaveChallengeInt(DATA_SPECIAL_STAGE_LIVES, lives); }

void PersistentData::DecrementSpecialLevelLives() {
    // The subtraction is made in 64 bits and clamped, so the lowest stored number cannot wrap
    // round to a large one.
    SaveChallengeInt(DATA_SPECIAL_STAGE_LIVES, SaturatingInt::Clamp(std::int64_t{LoadSpecialLevelLives()} - 1));
}

std::int32_t PersistentData::LoadSpecialLevelNumber() { return Prefs().GetInt(DATA_SPECIAL_LEVEL_NUMBER, 0); }

void PersistentData::SaveSpecialLevelNumber(std::int32_t number) { SaveChallengeInt(DATA_SPECIAL_LEVEL_NUMBER, number); }

std::int64_t PersistentData::LoadSpecialLevelDiestamp() { return Prefs().GetInt64(DATA_SPECIAL_LEVEL_DIESTAMP, 0); }

void PersistentData::SaveSpecialLevelDiestamp() { SaveChallengeInt(DATA_SPECIAL_LEVEL_DIESTAMP, BMUtils::GetTimestamp()); }

// The default of -1 keeps a missing entry apart from index 0.
std::int32_t PersistentData::LoadSpecialLevelGrassIndex() { return Prefs().GetInt(DATA_SPECIAL_LEVEL_GRASS_INDEX, -1); }

void PersistentData::SaveSpecialLevelGrassIndex(std::int32_t index) {
    SaveChallengeInt(DATA_SPECIAL_LEVEL_GRASS_INDEX, index);
}

std::int32_t PersistentData::LoadSpecialLevelGroundColorIndex() {
    return Prefs().GetInt(DATA_SPECIAL_LEVEL_GROUND_COLOR_INDEX, 0);
}

void PersistentData::SaveSpecialLevelGroundColorIndex(std::int32_t index) {
    SaveChallengeInt(DATA_SPECIAL_LEVEL_GROUND_COLOR_INDEX, index);
}

bool PersistentData::LoadSpecialShow() { return LoadSwitch(DATA_SPECIAL_SHOW, false); }

void PersistentData::SaveSpecialShow(bool show) { SaveChallengeInt(DATA_SPECIAL_SHOW, show ? 1 : 0); }

bool PersistentData::LoadFullScreenTutorialShown() { return LoadSwitch(DATA_FULLSCREEN_TUTORIAL_SHOWN, false); }

void PersistentData::SaveFullScreenTutorialShown(bool shown) { SaveSwitch(DATA_FULLSCREEN_TUTORIAL_SHOWN, shown); }

std::int32_t PersistentData::LoadLastLevelDifficulty() { return Prefs().GetInt(DATA_LAST_LEVEL_DIFFICULTY, 3); }

void PersistentData::SaveLastLevelDifficulty(std::int32_t difficulty) {
    // Only saving is bounded: 0 becomes 1 and 7 becomes 3, while loading returns the stored number
    // as it is.
    Prefs().SetInt(DATA_LAST_LEVEL_DIFFICULTY, std::clamp(difficulty, 1, 3));
}

std::int32_t PersistentData::LoadUpgradeLevel() { return Prefs().GetInt(DATA_UPGRADE_LEVEL, 0); }

void PersistentData::IncrementUpgradeLevel() { AddToInt(DATA_UPGRADE_LEVEL, 1); }

std::optional<std::vector<CarUnlock>> PersistentData::LoadUnlocks() {
    std::string text = Prefs().GetString(DATA_UNLOCKS);
    auto result = engine::JsonRecord::Read<CarUnlockHolder>(text);
    if (!result) {
        // An empty text simply means no collection, so only text that fails to parse is worth a
        // warning.
        if (!text.empty()) {
            WarnUnreadable(DATA_UNLOCKS, result.Error());
        }
        return std::nullopt;
    }
    return std::move(result).Value().unlocks;
}

void PersistentData::SaveUnlocks(const std::vector<CarUnlock>& unlocks) {
    SaveJsonData(CarUnlockHolder{unlocks}, DATA_UNLOCKS);
    // Listeners get what a later load would return, not the caller's list, so the written text is
    // proved readable before it is announced.
    auto stored = LoadUnlocks();
    if (!stored) {
        // Only a failed write gets here; listeners keep the collection they have.
        engine::Log::Error("the car collection could not be read back after saving it");
        return;
    }
    OnUnlocksChanged.Invoke(*stored);
}

std::int64_t PersistentData::LoadLastConfigTimestamp() { return Prefs().GetInt64(DATA_LAST_CONFIG_TIMESTAMP, 0); }

void PersistentData::SaveLastConfigTimestamp(std::int64_t timestamp) {
    Prefs().SetInt64(DATA_LAST_CONFIG_TIMESTAMP, timestamp);
}

void PersistentData::WarnUnreadable(std::string_view key, const std::string& error) {
    engine::Log::Warning("stored value \"" + std::string(key) + "\" is not a readable record (" + error + ")");
}
