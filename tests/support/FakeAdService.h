#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

// An ad service for unit tests: a remote configuration the test sets, adverts answered as told,
// and every report kept in order.
class FakeAdService final : public engine::AdService {
public:
    // Creates a fake, makes it the service in use and returns it.
    static FakeAdService& Install();

    void Initialize(const engine::VessaConfig& config) override;
    float InitializationProgress() const override;
    bool IsInitialized() const override;
    void Update(float unscaledDeltaTime) override;

    const engine::RemoteConfiguration& Configuration() const override;
    void SetConfigurationValues(const nlohmann::json& values) override;
    void ShiftServerTime(std::int64_t seconds) override;
    void SetTimestamp(std::int64_t timestamp);

    bool IsRewardedVideoAvailable(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement, RewardedCallback onClosed) override;
    bool IsInterstitialAvailable(std::string_view placement) override;
    void ShowInterstitial(std::string_view placement) override;
    void SetRewardedAnswer(engine::RewardedAnswer answer) override;

    void ReportLevelStarted(int level) override;
    void ReportLevelCompleted(int level, int score) override;
    void ReportLevelFailed(int level, int score) override;
    void ReportStageStarted(std::string_view stageId, int level) override;
    void ReportStageCompleted(std::string_view stageId, int level) override;
    void ReportStageFailed(std::string_view stageId, int level) override;
    void ReportEvent(std::string_view name, const nlohmann::json& parameters) override;

    // The key itself, so tests can see which text was asked for.
    std::string GetLocalizedText(std::string_view key) const override;
    void ShowRateApp() override;
    bool IsConsentApplicable() const override;
    void RevokeConsent() override;

    // {"reports": [...], "shown": [...]} in the order they happened.
    nlohmann::json StateJson() const override;
    // Stays empty: the fake keeps its reports in StateJson.
    const engine::AnalyticsLog& Analytics() const override { return analytics_; }

private:
    void Record(const char* kind, nlohmann::json details);
    void Show(const char* kind, std::string_view placement);

    engine::RemoteConfiguration configuration_;
    engine::RewardedAnswer rewardedAnswer_ = engine::RewardedAnswer::Unavailable;
    bool initialized_ = false;
    bool consentRevoked_ = false;
    nlohmann::json reports_ = nlohmann::json::array();
    nlohmann::json shown_ = nlohmann::json::array();
    engine::AnalyticsLog analytics_{std::filesystem::path()};
};
