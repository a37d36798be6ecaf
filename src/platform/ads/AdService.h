#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ads/analytics/AnalyticsLog.h"
#include "platform/ads/VessaConfig.h"

namespace engine {

// The remote configuration as served: raw key/value pairs plus the server time it was served at.
// `version` grows whenever the values change, so readers can cache parsed forms per version.
struct RemoteConfiguration {
    nlohmann::json values = nlohmann::json::object();
    std::int64_t timestamp = 0;
    std::uint64_t version = 0;
};

// How rewarded videos are answered when no person is watching (headless, automation).
enum class RewardedAnswer { Watched, Skipped, Unavailable };

// The advertising, analytics, remote-configuration and localisation service the game talks to.
class AdService {
public:
    using RewardedCallback = std::function<void(bool watched)>;

    virtual ~AdService() = default;

    // Initialisation.
    virtual void Initialize(const VessaConfig& config) = 0;
    virtual float InitializationProgress() const = 0;  // 0..1
    virtual bool IsInitialized() const = 0;
    virtual void Update(float unscaledDeltaTime) = 0;  // once per frame, by the main loop

    // Remote configuration.
    virtual const RemoteConfiguration& Configuration() const = 0;
    virtual void SetConfigurationValues(const nlohmann::json& values) = 0;  // merges keys, bumps version
    virtual void ShiftServerTime(std::int64_t seconds) = 0;                 // moves the served timestamp

    // Adverts.
    virtual bool IsRewardedVideoAvailable(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement, RewardedCallback onClosed) = 0;
    virtual bool IsInterstitialAvailable(std::string_view placement) = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual void SetRewardedAnswer(RewardedAnswer answer) = 0;

    // Analytics.
    virtual void ReportLevelStarted(int level) = 0;
    virtual void ReportLevelCompleted(int level, int score) = 0;
    virtual void ReportLevelFailed(int level, int score) = 0;
    virtual void ReportStageStarted(std::string_view stageId, int level) = 0;
    virtual void ReportStageCompleted(std::string_view stageId, int level) = 0;
    virtual void ReportStageFailed(std::string_view stageId, int level) = 0;
    virtual void ReportEvent(std::string_view name, const nlohmann::json& parameters) = 0;

    // Texts, rating, consent.
    virtual std::string GetLocalizedText(std::string_view key) const = 0;
    virtual void ShowRateApp() = 0;
    virtual bool IsConsentApplicable() const = 0;
    virtual void RevokeConsent() = 0;

    // Everything asked of the service so far, for the automation driver's state.
    virtual nlohmann::json StateJson() const = 0;
    // The analytics sent so far, read without building the whole state.
    virtual const AnalyticsLog& Analytics() const = 0;
};

// The service in use; the application sets it at start-up, tests set their own.
AdService& Ads();
void SetAds(std::unique_ptr<AdService> service);

}  // namespace engine
