#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StageDrive.h"

// The bot's drive through every stage of a content folder with the first car at its first and at its top
// tier, and the turning circle of every car of the collection at both ends of its tiers.
struct ContentDrive {
    struct CarTurn {
        std::string car;
        int tier = 1;
        float acceleration = 0.0f;  // the tier's push: the slowest and the fastest car by it
        float diameter = 0.0f;      // TurningCircle
    };
    struct StageRun {
        std::string file;  // relative to the content folder
        int id = 0;
        int firstLevel = 0;  // the first premade level (1 = the first) that plays it; 0 for none
        StageDrive::Record first, top;
    };

    std::vector<CarTurn> cars;
    std::vector<StageRun> stages;

    // The widest of the cars' turning circles, metres.
    float WidestTurn() const;

    using Progress = std::function<void(const StageRun&)>;
    // Every stage, or only those whose file name (without ".json") starts with `only`.
    static ContentDrive Measure(const std::filesystem::path& contentDir, const std::string& only = "",
                                const Progress& progress = {});
    // The catalogue's stage files in every list, sorted.
    static std::vector<std::filesystem::path> StageFiles(const std::filesystem::path& contentDir);
    static std::vector<CarTurn> MeasureCars();
};
