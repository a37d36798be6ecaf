#pragma once
#include <string>
#include <vector>

#include "ContentDrive.h"
#include "StageProblem.h"

// What the stages must meet for a short, fair game, judged on the bot's drives: every clear within the
// time, the stragglers of the last 5 % of the snow quick to find, at most one death, and room for the
// widest-turning car wherever snow lies. Each broken rule is a problem naming the stage and the rule.
class StageGoals {
public:
    static constexpr const char* kLastShareRule = "last 5 %";

    struct Rules {
        float medianSeconds = 35.0f;  // over every stage, with the first car's first tier
        float mostSeconds = 60.0f;    // any stage, with either tier
        float earlySeconds = 30.0f;   // the stages of the first levels
        int earlyLevels = 5;
        float lastShare = 0.25f;  // of a stage's time, at most, on its last 5 % of the snow
        int mostDeaths = 1;
        float turnMargin = 1.0f;  // metres of room beyond the widest turning circle
    };

    static std::vector<StageProblem> Check(const ContentDrive& drive, const Rules& rules);
    // The measurements as a Markdown page: the cars' turning circles, then a row per stage.
    static std::string Table(const ContentDrive& drive, const Rules& rules);
    // The median of the first tier's clear times; 0 without stages.
    static float MedianSeconds(const ContentDrive& drive);

private:
    static void CheckRun(const ContentDrive::StageRun& stage, const StageDrive::Record& record, const std::string& car,
                         const Rules& rules, std::vector<StageProblem>& problems);
};
