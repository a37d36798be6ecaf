/*
 * Builds the ad service's configuration and starts the service with it.
 */
#include "core/VessaApp.h"

#include "platform/ads/AdService.h"

std::string& VessaApp::applicationKey() {
    static std::string key;
    return key;
}

void VessaApp::init() {
    engine::VessaConfig config;
    // The key is read at this moment, so SetApplicationKey has to run before init.
    config.appKey = applicationKey();
    config.bannerAdUnitId = "";
    config.interstitialAdUnitId = "";
    config.rewardedAdUnitId = "";
    config.overrideSystemLanguage = engine::VessaLanguage::English;
    config.overrideAnalyticSegment = -1;
    engine::Ads().Initialize(config);
}
