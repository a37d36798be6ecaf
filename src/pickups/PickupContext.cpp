/*
 * Finds the driven car through the player, giving null without a player.
 */
#include "pickups/PickupContext.h"

#include "vehicle/Player.h"

Car* PickupContext::CurrentCar() const { return player ? player->currentCar : nullptr; }
