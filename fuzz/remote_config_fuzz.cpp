// The remote configuration read through every accessor of VessaConfigAccess, as the local ad service
// serves it. The first byte says what the rest is: 0, the --remote-config file itself; otherwise the
// text of every JSON-text key (premade level lists, coin rewards, spawn chances, ground colours),
// which the accessors parse with their own fallbacks.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/ads/AdService.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/FuzzSetup.h"

namespace {

constexpr const char* kJsonTextKeys[] = {"daily_reward_coins", "premade_levels", "special_level_premade",
                                         "ground_colors_enabled", "snowman_spawn_chance", "coin_spawn_chance"};

void ServeJsonTexts(const std::string& text) {
    FuzzSetup::InstallAdService();
    nlohmann::json values = nlohmann::json::object();
    for (const char* key : kJsonTextKeys) {
        values[key] = text;
    }
    engine::Ads().SetConfigurationValues(values);
}

void ReadEveryAccessor() {
    using A = VessaConfigAccess;
    A::GetCarID(); A::GetMusicState(); A::GetSoundState(); A::GetProgressBarState();
    A::GetHardStageStartPoint(); A::GetDifficultyChangeThreshold(); A::GetMaxStageCount();
    A::GetUpgradeAvailableFromLevel(); A::GetCarTopSpeed(); A::GetClosestSnowArrow();
    A::GetClosestSnowArrowDistance(); A::GetStageScale(); A::GetDestroyObstacles();
    A::GetBordersAlwaysRed(); A::GetMaxContinueCount(); A::GetMinLevelForContinue();
    A::GetMinStageForContinue(); A::GetRateUsAfterLevel(); A::GetRoadMarkingsOpacity();
    A::GetContinueNoThanksDelay(); A::GetUpgradeNoThanksDelay(); A::GetNewCarNextDelay();
    A::GetAndroidRateCloseDelay(); A::GetCarPriceBase(); A::GetCarPriceIncreases(); A::GetCarPriceMax();
    A::GetCarServicePriceBase(); A::GetCarServicePriceIncrease(); A::GetCarServicePriceMax();
    A::GetVideoExtraCoins(); A::GetCoinMultiplierActiveTime(); A::GetAutoRestart();
    A::GetAndroidRateCarSwitching(); A::GetBigTutorialControls(); A::GetControlsAlwaysVisibleLevel1();
    A::GetDailyRewardEnabled(); A::GetDailyRewardMinLevel(); A::GetDailyRewardCoinConfig();
    A::GetDailyRewardDelay(); A::GetDailyRewardClaimFadeout(); A::GetPremadeLevels();
    A::GetGroundColorsObject(); A::GetSnowmanConfig(); A::GetSnowmanCoinAmount(); A::GetCoinConfig();
    A::GetCoinSpawnCounter(); A::GetCoinsSpawnInSpecialLevel(); A::GetSpecialLevelGoalFirst();
    A::GetSpecialLevelLives(); A::GetSpecialLevelDieTimer(); A::GetSpecialLevelLength();
    A::GetSpecialPremadeLevels(); A::GetSpecialLevelCoinAmount(); A::GetSpecialLevelEnabled();
    A::GetSpecialLevelCounterEnabled(); A::GetSpecialLevelPopupEnabled();
    A::GetSpecialLevelContinueEnabled(); A::GetLevel1SuperTutorialEnabled();
    A::GetLevel1RoadMarkingsEnabled(); A::GetFullScreenTutorialEnabled();
    A::GetInterstitialEnableLevel();
    // The goal depends on the stored challenge number: the first challenge has its own.
    for (std::int32_t challenge : {0, 1}) {
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_NUMBER, challenge);
        A::GetSpecialLevelGoal();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    if (size == 0) {
        return 0;
    }
    const auto rest = FuzzSetup::Bytes(data + 1, size - 1);
    if (data[0] == 0) {
        FuzzSetup::InstallAdService(FuzzSetup::WriteScratchFile("remote.json", rest));
    } else {
        ServeJsonTexts(std::string(rest));
    }
    ReadEveryAccessor();
    return 0;
}
