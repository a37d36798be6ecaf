/*
 * Formats the level title with its one-based number, and brings whichever marker rows exist to the
 * same stage, laying out the markers before marking them.
 */
#include "ui/LevelHeader.h"

#include "ui/ProgressBar.h"
#include "ui/UIFactory.h"

std::string LevelHeader::Title(int level, bool special) {
    return UIFactory::Localized(special ? "挑战" : "关卡") + " " + std::to_string(level + 1);
}

void LevelHeader::ShowProgress(ProgressBar* normal, ProgressBar* special, int stageCount, int stage) {
    for (ProgressBar* bar : {normal, special}) {
        if (bar) {
            bar->InitData(stageCount);
            bar->SetStage(stage, true, MARKER_TIME);
        }
    }
}
