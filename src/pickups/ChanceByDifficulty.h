#pragma once
#include <vector>

// The spawners' remote chance tables have one entry per stage difficulty (StageDifficulty).
class ChanceByDifficulty {
public:
    // The entry a difficulty reads: NON_GENERATOR reads EASY's, a difficulty beyond the table reads the
    // first; -1 for an empty table.
    static int Index(const std::vector<float>& table, int difficulty);
    // The entry at Index, or `fallback` when there is none.
    static float At(const std::vector<float>& table, int index, float fallback);
};
