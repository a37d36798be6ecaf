#pragma once
#include <string_view>

// The game's analytics reports, sent to the ad service. Levels are sent as index + 1 by the callers.
class VessaTracker {
public:
    static void LevelStarted(int level);
    static void LevelCompleted(int level, int score);
    static void LevelFailed(int level, int score);
    static void StageStarted(int stageId, int level);
    static void StageCompleted(int stageId, int level);
    static void StageFailed(int stageId, int level);
    // Sends the event "<visual name in lower case>_<tier>", e.g. "bean_2".
    static void CarUpgrade(std::string_view visualName, int tier);
    // Sends the event "rate_app" with the rating.
    static void GameRateAndroid(int rating);
};
