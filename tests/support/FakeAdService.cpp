/*
 * Stands in for the advert and analytics service in unit tests, answering at once from memory.
 * Reports go through Record and adverts through Show, each appending a JSON object to its own
 * list, and StateJson hands both lists out. The remote configuration and the rewarded answer are
 * set by the test and read back later. No call here waits for Initialize, which affects just the
 * two initialization queries.
 */
#include "support/FakeAdService.h"

#include <memory>
#include <utility>

// The reference is taken before the move, since the pointer is empty afterwards. The object itself
// stays where it is, so the reference holds for as long as the installed service lives.
FakeAdService& FakeAdService::Install() {
    auto service = std::make_unique<FakeAdService>();
    auto& installed = *service;
    engine::SetAds(std::move(service));
    return installed;
}

void FakeAdService::Initialize(const engine::VessaConfig&) { initialized_ = true; }

float FakeAdService::InitializationProgress() const { return initialized_ ? 1.0f : 0.0f; }

bool FakeAdService::IsInitialized() const { return initialized_; }

void FakeAdService::Update(float) {}

const engine::RemoteConfiguration& FakeAdService::Configuration() const { return configuration_; }

// Merges by key: keys not in the new values keep their old ones. The version rises on every call,
// even if nothing changed, while moving the timestamp leaves it alone.
void FakeAdService::SetConfigurationValues(const nlohmann::json& values) {
    configuration_.values.update(values);
    ++configuration_.version;
}

void FakeAdService::ShiftServerTime(std::int64_t seconds) { configuration_.timestamp += seconds; }

void FakeAdService::SetTimestamp(std::int64_t timestamp) { configuration_.timestamp = timestamp; }

bool FakeAdService::IsRewardedVideoAvailable(std::string_view) {
    return rewardedAnswer_ != engine::RewardedAnswer::Unavailable;
}

// The advert is recorded before the callback, which runs before this returns, so it can already
// find the advert in StateJson. Unavailable is recorded too and reports false.
void FakeAdService::ShowRewardedVideo(std::string_view placement, RewardedCallback onClosed) {
    Show("rewarded", placement);
    if (onClosed) {
        onClosed(rewardedAnswer_ == engine::RewardedAnswer::Watched);
    }
}

bool FakeAdService::IsInterstitialAvailable(std::string_view) { return true; }

void FakeAdService::ShowInterstitial(std::string_view placement) { Show("interstitial", placement); }

void FakeAdService::SetRewardedAnswer(engine::RewardedAnswer answer) { rewardedAnswer_ = answer; }

void FakeAdService::ReportLevelStarted(int level) { Record("level_started", {{"level", level}}); }

void FakeAdService::ReportLevelCompleted(int level, int score) {
    Record("level_completed", {{"level", level}, {"score", score}});
}

void FakeAdService::ReportLevelFailed(int level, int score) { Record("level_failed", {{"level", level}, {"score", score}}); }

void FakeAdService::ReportStageStarted(std::string_view stageId, int level) {
    Record("stage_started", {{"stage", stageId}, {"level", level}});
}

void FakeAdService::ReportStageCompleted(std::string_view stageId, int level) {
    Record("stage_completed", {{"stage", stageId}, {"level", level}});
}

void FakeAdService::ReportStageFailed(std::string_view stageId, int level) {
    Record("stage_failed", {{"stage", stageId}, {"level", level}});
}

void FakeAdService::ReportEvent(std::string_view name, const nlohmann::json& parameters) {
    Record("event", {{"name", name}, {"parameters", parameters}});
}

std::string FakeAdService::GetLocalizedText(std::string_view key) const { return std::string(key); }

void FakeAdService::ShowRateApp() { Show("rate_app", ""); }

bool FakeAdService::IsConsentApplicable() const { return !consentRevoked_; }

void FakeAdService::RevokeConsent() { consentRevoked_ = true; }

nlohmann::json FakeAdService::StateJson() const { return {{"reports", reports_}, {"shown", shown_}}; }

// The kind is written last, so it would replace a "kind" already in the details. An event's own
// parameters are nested and cannot clash.
void FakeAdService::Record(const char* kind, nlohmann::json details) {
    details["kind"] = kind;
    reports_.push_back(std::move(details));
}

void FakeAdService::Show(const char* kind, std::string_view placement) {
    shown_.push_back({{"kind", kind}, {"placement", placement}});
}
