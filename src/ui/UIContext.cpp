/*
 * Finds the driven car through the player, giving null without one.
 */
#include "ui/UIContext.h"

#include "vehicle/Player.h"

Car* UIContext::CurrentCar() const { return player ? player->currentCar : nullptr; }
