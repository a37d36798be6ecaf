/*
 * Turns a stage difficulty into a position in a chance table and reads that position within
 * bounds, so a table of any length, even an empty one, yields a usable number.
 */
#include "pickups/ChanceByDifficulty.h"

#include "persistence/StageDifficulty.h"

int ChanceByDifficulty::Index(const std::vector<float>& table, int difficulty) {
    if (table.empty()) {
        return -1;
    }
    if (difficulty == StageDifficulty::NON_GENERATOR) {
        difficulty = StageDifficulty::EASY;
    }
    return difficulty >= 0 && difficulty < static_cast<int>(table.size()) ? difficulty : 0;
}

float ChanceByDifficulty::At(const std::vector<float>& table, int index, float fallback) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : fallback;
}
