#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/PremadeLevelSimple.h"
#include "persistence/CoinSpawnerConfig.h"

// The only way game code reads remote values: each accessor reads the ad service's current
// configuration at the call, limits the value to a safe range and converts it. JSON-text values
// fall back to built-in texts when they do not parse.
class VessaConfigAccess {
public:
    static std::int32_t GetCarID();
    static std::int32_t GetMusicState();
    static std::int32_t GetSoundState();
    static std::int32_t GetProgressBarState();
    static std::int32_t GetHardStageStartPoint();
    static std::int32_t GetDifficultyChangeThreshold();
    static std::int32_t GetMaxStageCount();
    static std::int32_t GetUpgradeAvailableFromLevel();
    static float GetCarTopSpeed();
    static bool GetClosestSnowArrow();
    static float GetClosestSnowArrowDistance();
    static float GetStageScale();
    static bool GetDestroyObstacles();
    static bool GetBordersAlwaysRed();
    static std::int32_t GetMaxContinueCount();
    static std::int32_t GetMinLevelForContinue();
    static std::int32_t GetMinStageForContinue();
    static std::int32_t GetRateUsAfterLevel();
    static float GetRoadMarkingsOpacity();
    static float GetContinueNoThanksDelay();
    static float GetUpgradeNoThanksDelay();
    static float GetNewCarNextDelay();
    static float GetAndroidRateCloseDelay();
    static std::int32_t GetCarPriceBase();
    static std::int32_t GetCarPriceIncreases();
    // Negative means no maximum.
    static std::int32_t GetCarPriceMax();
    static std::int32_t GetCarServicePriceBase();
    static std::int32_t GetCarServicePriceIncrease();
    // Negative means no maximum.
    static std::int32_t GetCarServicePriceMax();
    static std::int32_t GetVideoExtraCoins();
    // Seconds.
    static std::int32_t GetCoinMultiplierActiveTime();
    static std::int32_t GetAutoRestart();
    static std::int32_t GetAndroidRateCarSwitching();
    static bool GetBigTutorialControls();
    static bool GetControlsAlwaysVisibleLevel1();
    static bool GetDailyRewardEnabled();
    static std::int32_t GetDailyRewardMinLevel();
    // A watched video multiplies the daily prize by this.
    static constexpr std::int32_t DAILY_REWARD_VIDEO_MULTIPLIER = 3;
    // The coin prize of each daily reward slot; amounts that cannot be paid (negative, fractional, overflowing when multiplied)
    // give way to the built-in ones with a warning.
    static std::vector<std::int32_t> GetDailyRewardCoinConfig();
    static float GetDailyRewardDelay();
    static bool GetDailyRewardClaimFadeout();
    static std::vector<PremadeLevelSimple> GetPremadeLevels();
    // One switch per ground tint; none when the remote text does not parse.
    static std::optional<std::vector<std::int32_t>> GetGroundColorsObject();
    // Snowman chance per cleared tuft, by stage difficulty.
    static std::vector<float> GetSnowmanConfig();
    static std::int32_t GetSnowmanCoinAmount();
    static CoinSpawnerConfig GetCoinConfig();
    static std::int32_t GetCoinSpawnCounter();
    static bool GetCoinsSpawnInSpecialLevel();
    // The first challenge (number 0) has its own goal.
    static std::int32_t GetSpecialLevelGoal();
    static std::int32_t GetSpecialLevelGoalFirst();
    static std::int32_t GetSpecialLevelLives();
    // Seconds.
    static std::int32_t GetSpecialLevelDieTimer();
    static std::int32_t GetSpecialLevelLength();
    static std::vector<PremadeLevelSimple> GetSpecialPremadeLevels();
    static std::int32_t GetSpecialLevelCoinAmount();
    static bool GetSpecialLevelEnabled();
    static bool GetSpecialLevelCounterEnabled();
    static bool GetSpecialLevelPopupEnabled();
    static bool GetSpecialLevelContinueEnabled();
    static bool GetLevel1SuperTutorialEnabled();
    static bool GetLevel1RoadMarkingsEnabled();
    static bool GetFullScreenTutorialEnabled();
    // The zero-based level index (0..4) from which interstitials are shown.
    static std::int32_t GetInterstitialEnableLevel();
};
