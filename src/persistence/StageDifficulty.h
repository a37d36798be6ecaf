#pragma once
#include <cstdint>

// The difficulty of a stage: which list of the stage catalogue it comes from, and which entry of the
// spawners' stored chance tables it reads.
struct StageDifficulty {
    enum Difficulty : std::int32_t {
        EASY = 0,
        MEDIUM = 1,
        HARD = 2,
        NON_GENERATOR = 3,
        LATER_EASY = 4,
        LATER_HARD = 5,
        SPECIAL_STAGES = 6,
    };
    static constexpr int DIFFICULTY_COUNT = 7;
};
