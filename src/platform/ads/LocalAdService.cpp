/*
 * Serves the game's advert, remote configuration, analytics and text requests from local files and
 * an in-process queue. Initialize starts a timer that Update advances; once it runs out,
 * Configuration switches from an empty record to the loaded one. Advert shows go into shows_, and
 * their callbacks run from Update, so the frame loop has to keep calling it for answers to arrive.
 * Reports go straight to the analytics log, whether or not initialisation has finished.
 */
#include "platform/ads/LocalAdService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/ads/remoteconfig/RemoteConfigFile.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace engine {
namespace {

const char* AnswerName(RewardedAnswer answer) {
    switch (answer) {
        case RewardedAnswer::Watched: return "watched";
        case RewardedAnswer::Skipped: return "skipped";
        case RewardedAnswer::Unavailable: return "unavailable";
    }
    // Covers a value that matches no case; running off the end of a non-void function would be
    // undefined behaviour.
    return "unavailable";
}

// Binds the result to the callback now, so the queue can run it later without arguments. An empty
// callback gives an empty function, which Answer does not schedule; wrapping it instead would
// throw std::bad_function_call on delivery.
std::function<void()> Deliverer(const AdService::RewardedCallback& onClosed, bool watched) {
    if (!onClosed) {
        return {};
    }
    return [onClosed, watched] { onClosed(watched); };
}

nlohmann::json StageParameters(std::string_view stageId, int level) { return {{"stage", stageId}, {"level", level}}; }

nlohmann::json ScoreParameters(int level, int score) { return {{"level", level}, {"score", score}}; }

}  // namespace

// The initialisers after the first read settings_, not the moved-from parameter. That works
// because settings_ is declared first in the class; the default initialiser of consent_ relies on
// the same order.
LocalAdService::LocalAdService(Settings settings)
    : settings_(std::move(settings)),
      analytics_(settings_.dataDir / kAnalyticsFileName),
      english_(LocalizationTable::Load(settings_.contentDir, LocalizationTable::LanguageCode(VessaLanguage::English))) {
    auto file = RemoteConfigFile::Read(settings_.remoteConfigPath);
    configuration_.values = std::move(file.values);
    // Without a timestamp in the file, timestampKnown_ stays false and FinishInitialization fills
    // in the server time.
    if (file.timestamp) {
        configuration_.timestamp = *file.timestamp;
        timestampKnown_ = true;
    }
}

void LocalAdService::Initialize(const VessaConfig& config) {
    if (initializeCalled_) {
        Log::Warning("ad service: Initialize called a second time; ignored");
        return;
    }
    initializeCalled_ = true;
    analyticSegment_ = config.overrideAnalyticSegment;
    if (config.appKey.empty()) {
        Log::Warning("ad service: the application key is empty (set --app-key or SNOWSWEEP_APP_KEY); "
                     "adverts and analytics stay on this device");
    }
    const char* language = LocalizationTable::LanguageCode(config.overrideSystemLanguage);
    // English was loaded by the constructor, so texts_ stays empty for it and lookups fall through
    // to english_.
    if (config.overrideSystemLanguage != VessaLanguage::English) {
        texts_ = LocalizationTable::Load(settings_.contentDir, language);
    }
    Log::Message(std::string("ad service initialising (language ") + language + ")");
}

float LocalAdService::InitializationProgress() const {
    if (initialized_) {
        return 1.0f;
    }
    // With 0.2 s elapsed of 0.5 s this gives 0.4. Before Initialize the elapsed time is 0, and so
    // is the progress.
    return static_cast<float>(std::min(1.0, initializationElapsed_ / kInitializationSeconds));
}

void LocalAdService::Update(float unscaledDeltaTime) {
    // The delta must be finite: a single NaN added to the sum would stay there, and the comparison
    // below would then be false for good.
    if (initializeCalled_ && !initialized_ && std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f) {
        initializationElapsed_ += unscaledDeltaTime;
        if (initializationElapsed_ >= kInitializationSeconds) {
            FinishInitialization();
        }
    }
    // Runs before initialisation has finished too, so adverts shown early still get their answers.
    // Callbacks that run here already see an initialisation completed by this same call.
    shows_->Deliver();
}

void LocalAdService::FinishInitialization() {
    initialized_ = true;
    if (!timestampKnown_) {
        configuration_.timestamp = Clock::ServerNow();
        timestampKnown_ = true;
    }
    // Readers that cached the empty record see the served one as a change.
    ++configuration_.version;
    Log::Message("ad service initialised");
}

// Values set before serving are stored but stay invisible until then. The result is a reference to
// one of two records, so a caller that keeps it from before initialisation goes on seeing the
// empty one and must ask again.
const RemoteConfiguration& LocalAdService::Configuration() const {
    static const RemoteConfiguration unserved;
    return initialized_ ? configuration_ : unserved;
}

void LocalAdService::SetConfigurationValues(const nlohmann::json& values) {
    if (!values.is_object()) {
        Log::Warning(std::string("ad service: remote configuration values must be a JSON object, not a ") +
                     values.type_name() + "; ignored");
        return;
    }
    MergeValues(values);
}

// Works on its own copy because TakeTimestamp removes the "timestamp" key, which would otherwise
// be merged in as a remote key.
void LocalAdService::MergeValues(nlohmann::json values) {
    if (const auto stamp = RemoteConfigFile::TakeTimestamp(values, "values set at run time")) {
        configuration_.timestamp = *stamp;
        timestampKnown_ = true;
    }
    // The merge is shallow: {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}, and a nested
    // object is replaced whole.
    configuration_.values.update(values);
    ++configuration_.version;
}

void LocalAdService::ShiftServerTime(std::int64_t seconds) {
    // Before serving without a known timestamp, the server clock read at serving time already
    // includes the shift, so only a known timestamp moves.
    if (timestampKnown_) {
        configuration_.timestamp += seconds;
    }
    ++configuration_.version;
}

bool LocalAdService::IsRewardedVideoAvailable(std::string_view placement) {
    return rewardedAnswer_ != RewardedAnswer::Unavailable;
}

void LocalAdService::ShowRewardedVideo(std::string_view placement, RewardedCallback onClosed) {
    const AdRequest request{std::string(placement), AdKind::Rewarded};
    if (PresenterInUse()) {
        Present(request, std::move(onClosed));
        return;
    }
    // Without a presenter the policy answers at once, though the callback still waits for the next
    // Deliver. Only Watched passes true; Skipped and Unavailable both pass false. The show is
    // recorded as pending first because Answer changes pending entries only.
    const auto index = shows_->Record(request, AdShowQueue::kPending);
    shows_->Answer(index, AnswerName(rewardedAnswer_), Deliverer(onClosed, rewardedAnswer_ == RewardedAnswer::Watched));
}

void LocalAdService::ShowInterstitial(std::string_view placement) {
    const AdRequest request{std::string(placement), AdKind::Interstitial};
    if (PresenterInUse()) {
        Present(request, {});
        return;
    }
    // There is no callback to run, so the show gets its final answer straight away.
    shows_->Record(request, "shown");
}

void LocalAdService::Present(const AdRequest& request, RewardedCallback onClosed) {
    // Recorded before the presenter is called, so the index is valid even if the advert closes
    // inside that call.
    const auto index = shows_->Record(request, AdShowQueue::kPending);
    const bool rewarded = request.kind == AdKind::Rewarded;
    // The closure holds the queue weakly: if the advert closes after the service is gone, lock()
    // fails and the game's callback is dropped. An interstitial is answered "closed" whatever
    // `watched` says.
    std::weak_ptr<AdShowQueue> queue = shows_;
    presenter_(request, [queue, index, rewarded, onClosed = std::move(onClosed)](bool watched) {
        if (auto shows = queue.lock()) {
            shows->Answer(index, rewarded ? (watched ? "watched" : "skipped") : "closed", Deliverer(onClosed, watched));
        }
    });
}

void LocalAdService::ReportLevelStarted(int level) { analytics_.Append("level_started", {}, {{"level", level}}); }

void LocalAdService::ReportLevelCompleted(int level, int score) {
    analytics_.Append("level_completed", {}, ScoreParameters(level, score));
}

void LocalAdService::ReportLevelFailed(int level, int score) {
    analytics_.Append("level_failed", {}, ScoreParameters(level, score));
}

void LocalAdService::ReportStageStarted(std::string_view stageId, int level) {
    analytics_.Append("stage_started", {}, StageParameters(stageId, level));
}

void LocalAdService::ReportStageCompleted(std::string_view stageId, int level) {
    analytics_.Append("stage_completed", {}, StageParameters(stageId, level));
}

void LocalAdService::ReportStageFailed(std::string_view stageId, int level) {
    analytics_.Append("stage_failed", {}, StageParameters(stageId, level));
}

void LocalAdService::ReportEvent(std::string_view name, const nlohmann::json& parameters) {
    analytics_.Append("event", name, parameters);
}

// Tries the chosen language, then English, then returns the key itself, so a missing text shows up
// as its key.
std::string LocalAdService::GetLocalizedText(std::string_view key) const {
    if (const auto* text = texts_.Find(key)) {
        return *text;
    }
    if (const auto* text = english_.Find(key)) {
        return *text;
    }
    return std::string(key);
}

void LocalAdService::ShowRateApp() { consent_.RequestRating(); }

void LocalAdService::RevokeConsent() { consent_.RevokeConsent(); }

nlohmann::json LocalAdService::StateJson() const {
    // Reports what the game sees, so before serving the configuration here is the empty record.
    // The language is the chosen one even if its table failed to load, because Load sets the code
    // first.
    const auto& served = Configuration();
    return {
        {"initialized", initialized_},
        {"progress", InitializationProgress()},
        {"analyticSegment", analyticSegment_},
        {"language", texts_.Code().empty() ? english_.Code() : texts_.Code()},
        {"configuration", {{"values", served.values}, {"timestamp", served.timestamp}, {"version", served.version}}},
        {"rewardedAnswer", AnswerName(rewardedAnswer_)},
        {"adverts", shows_->ToJson()},
        {"analytics", analytics_.Events()},
        {"analyticsCount", analytics_.Count()},
        {"rateAppRequests", consent_.RatingRequests()},
        {"consentApplicable", consent_.IsConsentApplicable()},
        {"consentRevocations", consent_.ConsentRevocations()},
    };
}

}  // namespace engine
