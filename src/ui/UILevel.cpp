/*
 * Answers questions about the level in play by looking up the controller afresh on each call, so
 * nothing is cached across level changes. Without a controller or level the answers are null, 0 or
 * false.
 */
#include "ui/UILevel.h"

#include "core/StaticHelper.h"
#include "levels/Level.h"
#include "levels/LevelController.h"

const Level* UILevel::Current() {
    const LevelController* controller = StaticHelper::levelController;
    return controller ? controller->currentLevel : nullptr;
}

int UILevel::Index() {
    const LevelController* controller = StaticHelper::levelController;
    return controller ? controller->level : 0;
}

bool UILevel::IsSpecial() {
    const Level* level = Current();
    return level && level->IsSpecial();
}

bool UILevel::HasSeveralStages() {
    const Level* level = Current();
    return level && level->GetStageCount() > 1;
}
