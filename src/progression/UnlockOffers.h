#pragma once
#include <cstdint>

class CarUnlockSystem;

// What the car shop can sell for coins right now, from the collection, the page prices and the balance.
// The shop and the level-complete screen ask the same questions here.
class UnlockOffers {
public:
    // The price of the next unlock on page `pageId` when the page sells for coins; `current` otherwise.
    static std::int32_t GetUnlockPrice(const CarUnlockSystem& cars, std::int32_t pageId, std::int32_t current);
    // Page `pageId` still has a locked car and `coins` pay `price`.
    static bool IsUnlockAvailable(const CarUnlockSystem& cars, std::int32_t pageId, std::int32_t price,
                                  std::int32_t coins);
    // Some coins page has a locked car at a price `coins` pay.
    static bool IsAnyUnlockAvailable(const CarUnlockSystem& cars, std::int32_t coins);

private:
    static bool SellsForCoins(const CarUnlockSystem& cars, std::int32_t pageId);
};
