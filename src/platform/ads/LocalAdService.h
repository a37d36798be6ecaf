#pragma once
#include <filesystem>
#include <memory>

#include "platform/ads/adverts/AdPresenter.h"
#include "platform/ads/AdService.h"
#include "platform/ads/adverts/AdShowQueue.h"
#include "platform/ads/analytics/AnalyticsLog.h"
#include "platform/ads/consent/RatingAndConsent.h"
#include "platform/ads/localization/LocalizationTable.h"

namespace engine {

// The ad service a player uses on this machine: initialisation with progress, the remote configuration
// from a local file, rewarded videos and interstitials answered by a policy (or shown by a presenter in
// window mode), analytics appended to a JSON-lines file, texts from the content's localization tables.
class LocalAdService : public AdService {
public:
    struct Settings {
        std::filesystem::path dataDir;           // holds the analytics file
        std::filesystem::path contentDir;        // holds localization/<lang>.json
        std::filesystem::path remoteConfigPath;  // empty: no remote configuration, the game's defaults apply
        bool headless = false;                   // headless runs answer adverts by policy only
        bool consentApplicable = false;          // whether data-consent rules apply to this player
    };

    static constexpr float kInitializationSeconds = 0.5f;
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

    explicit LocalAdService(Settings settings);

    void Initialize(const VessaConfig& config) override;
    float InitializationProgress() const override;
    bool IsInitialized() const override { return initialized_; }
    void Update(float unscaledDeltaTime) override;

    const RemoteConfiguration& Configuration() const override;
    void SetConfigurationValues(const nlohmann::json& values) override;
    void ShiftServerTime(std::int64_t seconds) override;

    bool IsRewardedVideoAvailable(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement, RewardedCallback onClosed) override;
    bool IsInterstitialAvailable(std::string_view placement) override { return true; }
    void ShowInterstitial(std::string_view placement) override;
    void SetRewardedAnswer(RewardedAnswer answer) override { rewardedAnswer_ = answer; }

    void ReportLevelStarted(int level) override;
    void ReportLevelCompleted(int level, int score) override;
    void ReportLevelFailed(int level, int score) override;
    void ReportStageStarted(std::string_view stageId, int level) override;
    void ReportStageCompleted(std::string_view stageId, int level) override;
    void ReportStageFailed(std::string_view stageId, int level) override;
    void ReportEvent(std::string_view name, const nlohmann::json& parameters) override;

    std::string GetLocalizedText(std::string_view key) const override;
    void ShowRateApp() override;
    bool IsConsentApplicable() const override { return consent_.IsConsentApplicable(); }
    void RevokeConsent() override;

    nlohmann::json StateJson() const override;
    const AnalyticsLog& Analytics() const override { return analytics_; }

    // In window mode the on-screen advert takes over from the answer policy; an empty one hands back.
    void SetPresenter(AdPresenter presenter) { presenter_ = std::move(presenter); }

private:
    bool PresenterInUse() const { return presenter_ && !settings_.headless; }
    void Present(const AdRequest& request, RewardedCallback onClosed);
    void FinishInitialization();
    void MergeValues(nlohmann::json values);

    Settings settings_;
    bool initializeCalled_ = false;
    bool initialized_ = false;
    double initializationElapsed_ = 0.0;
    std::int32_t analyticSegment_ = -1;

    RemoteConfiguration configuration_;  // what will be, or has been, served
    bool timestampKnown_ = false;        // else it is the server time when served

    RewardedAnswer rewardedAnswer_ = RewardedAnswer::Watched;
    AdPresenter presenter_;
    std::shared_ptr<AdShowQueue> shows_ = std::make_shared<AdShowQueue>();  // presenters may outlive us

    AnalyticsLog analytics_;
    LocalizationTable english_;
    LocalizationTable texts_;  // the chosen language when not English; English fills its gaps

    RatingAndConsent consent_{settings_.consentApplicable};
};

}  // namespace engine
