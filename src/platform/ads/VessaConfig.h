/*
 * Plain start-up data that the ad service receives through Initialize.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A new language also needs a case in LocalizationTable::LanguageCode, or it gets "en".
enum class VessaLanguage { English, Chinese, German, French, Spanish, Russian };

// Start-up settings of the ad service.
struct VessaConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    VessaLanguage overrideSystemLanguage = VessaLanguage::English;
    std::int32_t overrideAnalyticSegment = -1;
};

}  // namespace engine
