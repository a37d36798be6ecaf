#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "StageRoom.h"

// One stage played by the bot, like the game scene builds it: the stage, the snow field in the normal look,
// the player's car from a collection of the content's cars, and the bot, run in a DriveScene. A crash
// costs a continue: the car is spawned again and the snow it cleared stays cleared.
class StageDrive {
public:
    static constexpr float kTimeLimit = 150.0f;  // game seconds a stage may take
    static constexpr int kMostDeaths = 3;        // the drive gives up after one more
    static constexpr float kLastShare = 0.05f;   // the last part of the snow, timed on its own
    static constexpr glm::vec2 kSnowLimits{15.0f, 20.0f};  // the game scene's field

    enum class Tier { First, Top };  // of the collection's first car

    struct Record {
        std::string error;  // the stage could not be built
        float seconds = 0.0f;
        float lastShareSeconds = 0.0f;  // from the moment only the last 5 % of the snow was left
        int total = 0;
        int left = 0;
        std::vector<std::string> deaths;  // where and how each one happened
        glm::vec2 leftFrom{0.0f}, leftTo{0.0f};  // where the snow left lies
        std::vector<glm::vec2> someLeft;          // a few of the tufts left, to find them by
        StageRoom::Narrowest narrowest;           // where the snow has the least room to turn

        bool Cleared() const { return error.empty() && left == 0; }
        // "cleared 812 tufts in 24.1 s (last 5 %: 3.0 s), 0 deaths", or where the snow was left.
        std::string Report() const;
    };

    // Builds the stage of `file` and plays it with the bot for at most `limit` seconds.
    static Record Play(const std::filesystem::path& file, Tier tier, float limit = kTimeLimit);
};
