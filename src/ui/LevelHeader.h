#pragma once
#include <string>

class ProgressBar;

// The level title and stage markers that the in-game screens show alike.
class LevelHeader {
public:
    static constexpr float MARKER_TIME = 0.25f;

    // "LEVEL 3" for index 2, or "CHALLENGE 3" for challenge number 2.
    static std::string Title(int level, bool special);
    // Both rows with `stageCount` markers, `stage` of them done and the next one current.
    static void ShowProgress(ProgressBar* normal, ProgressBar* special, int stageCount, int stage);
};
