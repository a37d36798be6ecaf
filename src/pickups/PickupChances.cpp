/*
 * Puts both shared spawn multipliers back to neutral, leaving the configured chances unscaled.
 */
#include "pickups/PickupChances.h"

void PickupChances::Reset() {
    coinMultiplier = 1.0f;
    snowmanMultiplier = 1.0f;
}
