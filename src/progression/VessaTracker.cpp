/*
 * Passes each report straight to the ad service, without keeping state or checking values. Stage
 * ids go out as text and levels as numbers, while car upgrades and ratings become named events.
 */
#include "progression/VessaTracker.h"

#include <string>

#include "platform/ads/AdService.h"

void VessaTracker::LevelStarted(int level) { engine::Ads().ReportLevelStarted(level); }

void VessaTracker::LevelCompleted(int level, int score) { engine::Ads().ReportLevelCompleted(level, score); }

void VessaTracker::LevelFailed(int level, int score) { engine::Ads().ReportLevelFailed(level, score); }

void VessaTracker::StageStarted(int stageId, int level) {
    engine::Ads().ReportStageStarted(std::to_string(stageId), level);
}

void VessaTracker::StageCompleted(int stageId, int level) {
    engine::Ads().ReportStageCompleted(std::to_string(stageId), level);
}

void VessaTracker::StageFailed(int stageId, int level) {
    engine::Ads().ReportStageFailed(std::to_string(stageId), level);
}

void VessaTracker::CarUpgrade(std::string_view visualName, int tier) {
    std::string name;
    name.reserve(visualName.size() + 4);
    for (const char c : visualName) {
        // Only ASCII letters change, whatever the locale; other UTF-8 bytes pass through untouched.
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The tier is part of the event name, so the payload stays an empty object. "Red Car" at tier
    // 3 gives "red car_3", with the space kept.
    engine::Ads().ReportEvent(name + "_" + std::to_string(tier), nlohmann::json::object());
}

// The rating goes in the payload, so all ratings share one event name.
void VessaTracker::GameRateAndroid(int rating) { engine::Ads().ReportEvent("rate_app", {{"rating", rating}}); }
