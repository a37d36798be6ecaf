#pragma once
#include <cstdint>

#include "progression/UNLOCK_TYPE.h"

class CarUnlockSystem;

// One page of the car shop.
struct CarUnlockPage {
    UNLOCK_TYPE unlockType = UNLOCK_TYPE::None;

    // Coins for the next unlock on page `pageId`: page 0 sells the ordinary cars, page 1 the service
    // vehicles, every other page nothing. Counts the cars owned on the page in `collection` (none without one).
    std::int32_t GetPrice(std::int32_t pageId, const CarUnlockSystem* collection) const;
};
