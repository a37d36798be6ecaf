#include "pickups/PickupContext.h"

#include "core/StaticHelper.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "vehicle/Player.h"

namespace {

const Level* CurrentLevel() {
    const LevelController* controller = StaticHelper::levelController;
    return controller ? controller->currentLevel : nullptr;
}

}  // namespace

int PickupContext::LevelIndex() {
    return StaticHelper::levelController ? StaticHelper::levelController->level : 0;
}

bool PickupContext::IsSpecialLevel() {
    const Level* level = CurrentLevel();
    return level && level->specialLevel;
}


Stage* PickupContext::CurrentStage() {
    const Level* level = CurrentLevel();
    return level ? level->currentStage : nullptr;
}
