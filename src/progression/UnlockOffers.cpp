/*
 * Answers the coin shop's questions from page type, price, locked cars and balance, holding no
 * state of its own.
 */
#include "progression/UnlockOffers.h"

#include "progression/CarUnlockSystem.h"

bool UnlockOffers::SellsForCoins(const CarUnlockSystem& cars, std::int32_t pageId) {
    // The range test comes first, so GetPageData and the index in GetUnlockPrice only meet an
    // existing page.
    return pageId >= 0 && pageId < cars.GetPageCount() && cars.GetPageData(pageId) == UNLOCK_TYPE::Coins;
}

std::int32_t UnlockOffers::GetUnlockPrice(const CarUnlockSystem& cars, std::int32_t pageId, std::int32_t current) {
    if (!SellsForCoins(cars, pageId)) {
        return current;
    }
    return cars.pages[static_cast<std::size_t>(pageId)].GetPrice(pageId, &cars);
}

bool UnlockOffers::IsUnlockAvailable(const CarUnlockSystem& cars, std::int32_t pageId, std::int32_t price,
                                     std::int32_t coins) {
    // A balance equal to the price is enough.
    return cars.GetLockedCarCountInPage(pageId) > 0 && coins >= price;
}

bool UnlockOffers::IsAnyUnlockAvailable(const CarUnlockSystem& cars, std::int32_t coins) {
    for (std::int32_t page = 0; page < cars.GetPageCount(); ++page) {
        // SellsForCoins must be asked first: other pages would get the fallback price 0 and look
        // affordable.
        if (SellsForCoins(cars, page) && IsUnlockAvailable(cars, page, GetUnlockPrice(cars, page, 0), coins)) {
            return true;
        }
    }
    return false;
}
