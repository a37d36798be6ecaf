/*
 * Runs the preference loads and updates one after another and throws their results away, so a call
 * has to finish on whatever the store holds, and nothing here compares values. Both functions
 * share the process's preference store as their only state: the updates write to it, so a load
 * pass after them reads what they left.
 */
#include "support/StoredValues.h"

#include "persistence/LevelSaveData.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"

void StoredValues::LoadAll() {
    using P = PersistentData;
    P::LoadMusicState();
    P::LoadSoundState();
    P::LoadHapticState();
    P::LoadLevelNumber();
    P::LoadCurrency();
    // The level record comes back as text, so it is also parsed into its typed form here, which
    // reading the string alone would not do.
    engine::JsonRecord::Read<LevelSaveData>(P::LoadLevelData());
    engine::JsonRecord::Read<LevelSaveData>(P::LoadSpecialLevelData());
    P::LoadLossesThisStage();
    P::LoadLossesLastStage();
    P::LoadAndroidRateShown();
    P::LoadCoinsMultiplierTimeLeft();
    P::LoadCoinMultiplier();
    P::LoadSpecialLevelCounter();
    P::LoadSpecialLevelCounterLast();
    P::LoadSpecialLevelLives();
    P::LoadSpecialLevelNumber();
    P::LoadSpecialLevelDiestamp();
    P::LoadSpecialLevelGrassIndex();
    P::LoadSpecialLevelGroundColorIndex();
    P::LoadSpecialShow();
    P::LoadFullScreenTutorialShown();
    P::LoadLastLevelDifficulty();
    P::LoadUpgradeLevel();
    P::LoadUnlocks();
    P::LoadLastConfigTimestamp();
    // These two keys are read straight from the store, with 0 as the default when absent.
    engine::Prefs().GetInt(P::DATA_SHOW_GET_NEW_CAR, 0);
    engine::Prefs().GetInt(P::DATA_CUS_VERSION, 0);
    engine::Prefs().ToJson();
}

void StoredValues::UpdateAll() {
    using P = PersistentData;
    P::LoadInitialStates();
    P::ToggleMusicState();
    P::ToggleSoundState();
    P::ToggleHapticState();
    P::IncrementThisStageLosses();
    P::MoveThisStageLosses();
    P::SaveCoinIncreaseMultiplier();
    P::IncrementSpecialLevelCounter();
    P::DecrementSpecialLevelLives();
    P::IncrementUpgradeLevel();
}
