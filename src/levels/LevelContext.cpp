/*
 * Finds the current car and its looks through the player, and keeps one shared empty context.
 */
#include "levels/LevelContext.h"

#include "vehicle/Player.h"

Car* LevelContext::CurrentCar() const { return player ? player->currentCar : nullptr; }

CarVisuals* LevelContext::CurrentCarVisuals() const { return player ? player->currentCarVisuals : nullptr; }

const LevelContext& LevelContext::Empty() {
    static const LevelContext empty;
    return empty;
}
