/*
 * Reads the level through an optional controller: without one, Current is null and Index 0, and
 * the two checks are false whenever there is no current level.
 */
#include "ui/UILevel.h"

#include "levels/Level.h"
#include "levels/LevelController.h"

const Level* UILevel::Current() const { return controller_ ? controller_->currentLevel : nullptr; }

int UILevel::Index() const { return controller_ ? controller_->level : 0; }

bool UILevel::IsSpecial() const {
    const Level* level = Current();
    return level && level->IsSpecial();
}

bool UILevel::HasSeveralStages() const {
    const Level* level = Current();
    return level && level->GetStageCount() > 1;
}
