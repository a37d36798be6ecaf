#include <gtest/gtest.h>

#include "CarCollectionRig.h"
#include "progression/UnlockOffers.h"

namespace {

class UnlockOffersTest : public CarCollectionRig {};

// With the defaults page 0 costs 75 per owned car there, page 1 250 per owned car plus one.
TEST_F(UnlockOffersTest, AnUnlockIsAvailableWhenACoinsPageHasALockedCarTheBalancePays) {
    CarUnlockSystem& cars = Start({{"Bean", 3, 0}, {"Farmer", 3, 0}, {"Swat", 3, 1}, {"IceCream", 3, 2, 1}});
    struct Case {
        int coins;
        bool available;
    } cases[] = {{74, false}, {75, true}, {0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockOffers::IsAnyUnlockAvailable(cars, c.coins), c.available) << c.coins;
    }
    cars.UnlockCar("Farmer", true);  // page 0 sold out; page 1 is next at 250
    EXPECT_FALSE(UnlockOffers::IsAnyUnlockAvailable(cars, 249));
    EXPECT_TRUE(UnlockOffers::IsAnyUnlockAvailable(cars, 250));
    cars.UnlockCar("Swat", true);  // only the weekly page is left, which coins never buy
    EXPECT_FALSE(UnlockOffers::IsAnyUnlockAvailable(cars, 100000));
}

TEST_F(UnlockOffersTest, OnlyCoinsPagesChangeThePrice) {
    CarUnlockSystem& cars = Start({{"Bean", 3, 0}, {"Farmer", 3, 0}, {"Swat", 3, 1}, {"IceCream", 3, 2, 1}});
    EXPECT_EQ(UnlockOffers::GetUnlockPrice(cars, 0, -1), 75);
    EXPECT_EQ(UnlockOffers::GetUnlockPrice(cars, 1, -1), 250);
    EXPECT_EQ(UnlockOffers::GetUnlockPrice(cars, 2, 123), 123) << "weekly";
    EXPECT_EQ(UnlockOffers::GetUnlockPrice(cars, 7, 123), 123) << "no such page";
    EXPECT_TRUE(UnlockOffers::IsUnlockAvailable(cars, 1, 250, 250));
    EXPECT_FALSE(UnlockOffers::IsUnlockAvailable(cars, 1, 250, 249));
}

}  // namespace
