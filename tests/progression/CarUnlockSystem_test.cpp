/*
 * Checks the car collection: which cars a player owns, at which tier, and which one is driven.
 * Tests prepare stored records, remote values or the legacy level, start a collection over a small
 * catalogue and compare the records in memory with those written to the preferences. Stored state
 * has to be in place before the collection starts, because waking is when it is loaded, mapped
 * onto the catalogue and repaired. Later tests cover lookups, unlocking, upgrades, template
 * fallbacks, change events and prices.
 */
#include <gtest/gtest.h>

#include "progression/CarCollectionRig.h"
#include "support/LogCapture.h"

namespace {

using Records = std::vector<CarUnlock>;

class CarUnlockSystemTest : public CarCollectionRig {};

TEST_F(CarUnlockSystemTest, TheFirstStartOwnsOnlyTheStartingCar) {
    struct Case {
        const char* what;
        int carId;
        int legacyLevel;
        std::vector<Car> cars;
        int owned;
        int tier;
    };
    // car_id is an index into the catalogue and is held to its end: 2 with two cars gives index 1.
    // A legacy level of 2 makes Trueno start at tier 2 instead of 1.
    const std::vector<Case> cases = {
        {"car_id picks the car", 1, 0, {{"Bean"}, {"Trueno"}, {"Farmer"}}, 1, 1},
        {"the legacy level carries over to Trueno", 0, 2, {{"Trueno", 4}, {"Bean"}}, 0, 2},
        {"car_id past a short catalogue takes its last car", 2, 0, {{"Bean"}, {"Trueno"}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshGame();
        // Set between FreshGame, which replaces the store and the remote configuration, and Start,
        // which reads both.
        SetRemote({{"car_id", c.carId}});
        engine::Prefs().SetInt(PersistentData::DATA_UPGRADE_LEVEL, c.legacyLevel);
        CarUnlockSystem& system = Start(c.cars);
        ASSERT_EQ(system.unlocks.size(), c.cars.size());
        for (std::size_t i = 0; i < c.cars.size(); ++i) {
            const bool owned = static_cast<int>(i) == c.owned;
            const CarUnlock expected{c.cars[i].name, owned ? c.tier : 0, c.cars[i].tiers, owned, owned ? c.tier : 0};
            EXPECT_EQ(system.unlocks[i], expected);
        }
        EXPECT_EQ(Stored(), system.unlocks);
        EXPECT_EQ(engine::Prefs().GetInt(PersistentData::DATA_CUS_VERSION, 0), system.SystemVersion);
    }
}

TEST_F(CarUnlockSystemTest, StoredRecordsThatDoNotParseStartTheCollectionAfresh) {
    for (const char* text : {"{not json", "[1, 2]", "{\"unlocks\": 5}", "\"Bean\""}) {
        SCOPED_TRACE(text);
        FreshGame();
        engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, text);
        CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}});
        // Record fields are name, owned tier, highest tier, selected, selected tier. Tier 0 means
        // locked.
        EXPECT_EQ(system.unlocks, (Records{{"Bean", 1, 3, true, 1}, {"Trueno", 0, 3, false, 0}}));
        EXPECT_EQ(Stored(), system.unlocks);
    }
}

TEST_F(CarUnlockSystemTest, StoredRecordsAreMappedOntoTheCatalogueByName) {
    Store({{"Bean", 2, 3, true, 1}, {"Gone", 3, 3, false, 3}, {"Trueno", 1, 3, false, 1}, {"Farmer", 4, 4, false, 4}});
    // The result follows the catalogue's order and length: Gone has no entry and is dropped, while
    // Hotdog and Swat are added. Farmer's owned and selected tiers are cut along with its highest
    // tier.
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}, {"Farmer", 3}, {"Hotdog", 4}, {"Swat", 2}});
    EXPECT_EQ(system.unlocks, (Records{{"Bean", 2, 3, true, 1},
                                       {"Trueno", 1, 3, false, 1},
                                       {"Farmer", 3, 3, false, 3},  // its tiers shrank from 4 to 3
                                       {"Hotdog", 0, 4, false, 0},  // new cars start locked, with their tiers
                                       {"Swat", 0, 2, false, 0}}));
    EXPECT_EQ(Stored(), system.unlocks);
}

// Such collections were once kept as stored: two cars driven at once, a negative tier.
TEST_F(CarUnlockSystemTest, AStoredCollectionIsRepairedToOneOwnedSelectedCarWithTiersInRange) {
    struct Case {
        const char* what;
        Records stored;
        Records repaired;
    };
    // Tiers are brought into range as well as the selection. Bean's -4 becomes 0, which means
    // locked, so the selection passes to Trueno, the first owned car. For an owned car the
    // selected tier lies between 1 and the owned tier, so 3 with 2 owned becomes 2, and -1 becomes
    // 1.
    const std::vector<Case> cases = {
        {"two selected: the first stays",
         {{"Bean", 2, 3, true, 2}, {"Trueno", 1, 3, true, 1}},
         {{"Bean", 2, 3, true, 2}, {"Trueno", 1, 3, false, 1}}},
        {"a negative tier locks the car, which cannot stay selected",
         {{"Bean", -4, 3, true, -4}, {"Trueno", 2, 3, false, 2}},
         {{"Bean", 0, 3, false, 0}, {"Trueno", 2, 3, true, 2}}},
        {"the selected tier within the owned ones",
         {{"Bean", 2, 3, true, 3}, {"Trueno", 1, 3, false, -1}},
         {{"Bean", 2, 3, true, 2}, {"Trueno", 1, 3, false, 1}}},
        {"none selected: the first owned car",
         {{"Bean", 0, 3, false, 0}, {"Trueno", 3, 3, false, 3}},
         {{"Bean", 0, 3, false, 0}, {"Trueno", 3, 3, true, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshGame();
        Store(c.stored);
        CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}});
        EXPECT_EQ(system.unlocks, c.repaired);
        EXPECT_EQ(Stored(), c.repaired);
    }
}

// The higher of the legacy level and the stored tier wins: level 3 lifts a stored 1 to 3 and
// leaves a stored 4 alone. With no stored records Trueno becomes owned at 3, while Bean stays the
// selected starting car. In these cases Trueno's selected tier ends equal to its owned tier.
TEST_F(CarUnlockSystemTest, TheLegacyLevelRaisesTruenoButNeverTakesTiersBack) {
    engine::Prefs().SetInt(PersistentData::DATA_UPGRADE_LEVEL, 3);
    EXPECT_EQ(Start({{"Bean"}, {"Trueno", 5}}).unlocks, (Records{{"Bean", 1, 3, true, 1}, {"Trueno", 3, 5, false, 3}}))
        << "an old save owned Trueno at that level";
    FreshGame();
    engine::Prefs().SetInt(PersistentData::DATA_UPGRADE_LEVEL, 3);
    Store({{"Trueno", 1, 5, true, 1}, {"Bean", 1, 3, false, 1}});
    EXPECT_EQ(Start({{"Trueno", 5}, {"Bean"}}).GetCarUnlockData("Trueno"), (CarUnlock{"Trueno", 3, 5, true, 3}));
    FreshGame();
    engine::Prefs().SetInt(PersistentData::DATA_UPGRADE_LEVEL, 3);
    Store({{"Trueno", 4, 5, true, 4}, {"Bean", 1, 3, false, 1}});
    EXPECT_EQ(Start({{"Trueno", 5}, {"Bean"}}).GetCarUnlockData("Trueno"), (CarUnlock{"Trueno", 4, 5, true, 4}))
        << "an upgrade bought since the old version stays";
}

TEST_F(CarUnlockSystemTest, AGapInATierListDropsTheTiersFromTheGapOn) {
    Store({{"Bean", 4, 4, true, 4}, {"Trueno", 1, 3, false, 1}});
    std::vector<CarUpgrade> catalogue = Catalogue({{"Bean", 4}, {"Trueno"}});
    // An index from zero, like the number in the log message. Index 3 still has a template but
    // goes too, since the tiers kept have to be contiguous. Two tiers remain, and the stored owned
    // and selected tiers of 4 both come down to 2.
    catalogue[0].carTiers[2] = nullptr;
    // Opened before StartWith because the gap is reported while the collection wakes.
    LogCapture log;
    CarUnlockSystem& system = StartWith(catalogue);
    EXPECT_TRUE(log.Contains("CAR SYSTEM FOUND SOME UNADDED PREFABS. Bean Tier 2 & UP"));
    EXPECT_EQ(system.carUpgrades[0].carTiers,
              (std::vector<const engine::GameObject*>{Template("Bean 1"), Template("Bean 2")}));
    EXPECT_EQ(system.unlocks[0], (CarUnlock{"Bean", 2, 2, true, 2}));
    EXPECT_EQ(system.GetSelectedCar(), Template("Bean 2"));
}

TEST_F(CarUnlockSystemTest, LookupsByNameFallBackToTheFirstRecordOrEntry) {
    Store({{"Bean", 1, 3, false, 1},
           {"Trueno", 2, 3, true, 2},
           {"Ambulance", 0, 3, false, 0},
           {"Swat", 1, 3, false, 1},
           {"IceCream", 0, 3, false, 0}});
    // Car fields are name, tiers, page and requirement, so Ambulance and Swat sit on page 1 and
    // IceCream is the first prize on page 2.
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}, {"Ambulance", 3, 1}, {"Swat", 3, 1}, {"IceCream", 3, 2, 1}});
    EXPECT_EQ(system.GetCarUnlockData("Swat").name, "Swat");
    // Unknown names are answered in different ways. The record and entry lookups return the first
    // item, the visual name is empty, the upgrade count is 0 and the car counts as locked.
    EXPECT_EQ(system.GetCarUnlockData("Nope").name, "Bean");
    EXPECT_EQ(system.GetCarUpgradeData("Nope").name, "Bean");
    EXPECT_EQ(system.GetSelectedCarUnlockData().name, "Trueno");
    EXPECT_EQ(system.GetSelectedCarName(), "Trueno");
    EXPECT_EQ(system.GetVisualNameForName("Swat"), "SwatVisual");
    EXPECT_EQ(system.GetVisualNameForName("Nope"), "");
    EXPECT_EQ(system.GetCarUpgradesCount("Nope"), 0);
    EXPECT_FALSE(system.IsCarUnlocked("Nope"));
    EXPECT_FALSE(system.IsCarUnlocked("Ambulance"));
    EXPECT_EQ(system.GetUnlockedCarCount(), 3);
    EXPECT_EQ(system.GetLockedCarCount(), 2);

    EXPECT_EQ(system.GetPageData(2), UNLOCK_TYPE::Weekly);
    EXPECT_EQ(system.GetPageData(7), UNLOCK_TYPE::Coins) << "out of range: page 0's type";
    EXPECT_EQ(system.GetCarsInPage(1).size(), 2u);
    // Unlike GetPageData, this does not fall back to page 0 for a page that does not exist.
    EXPECT_TRUE(system.GetCarsInPage(3).empty());
    EXPECT_TRUE(system.GetCarsInPage(-1).empty());
    EXPECT_EQ(system.GetUnlockedCarCountInPage(1), 1);
    ASSERT_EQ(system.GetLockedCarsInPage(1).size(), 1u);
    EXPECT_EQ(system.GetLockedCarsInPage(1)[0].name, "Ambulance");
    ASSERT_EQ(system.GetCarsForUnlockType(UNLOCK_TYPE::Weekly).size(), 1u);
    EXPECT_EQ(system.GetCarsForUnlockType(UNLOCK_TYPE::Weekly)[0].unlockRequirement, 1);

    system.pages.clear();
    EXPECT_EQ(system.GetPageData(0), UNLOCK_TYPE::None);
    EXPECT_TRUE(system.GetCarsInPage(0).empty());
}

TEST_F(CarUnlockSystemTest, UnlockingSelectsTheCarAtItsHighestTierAndReportsOnlyNewUnlocks) {
    Store({{"Bean", 1, 3, true, 1}, {"Trueno", 3, 3, false, 1}, {"Farmer", 0, 3, false, 0}});
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}, {"Farmer"}});

    system.UnlockAndSelectCar("Trueno", false);
    EXPECT_EQ(system.unlocks,
              (Records{{"Bean", 1, 3, false, 1}, {"Trueno", 3, 3, true, 3}, {"Farmer", 0, 3, false, 0}}));
    EXPECT_TRUE(Events().empty()) << "an owned car is only selected";

    // The index form. An event is the visual name in lower case plus the new tier, so FarmerVisual
    // at tier 1 gives farmervisual_1.
    system.UnlockAndSelectCar(2, false);
    EXPECT_EQ(system.unlocks[2], (CarUnlock{"Farmer", 1, 3, true, 1}));
    EXPECT_FALSE(system.unlocks[1].selected);
    EXPECT_EQ(Events(), (std::vector<std::string>{"farmervisual_1"}));

    system.UnlockAndSelectCar("Trueno", true);
    EXPECT_EQ(system.unlocks[1], (CarUnlock{"Trueno", 1, 3, true, 1})) << "a reset takes it back to tier 1";
    EXPECT_EQ(Stored(), system.unlocks);

    system.UnlockAndSelectCar(99, false);  // clamped to the last car
    EXPECT_EQ(system.GetSelectedCarName(), "Farmer");
    system.UnlockAndSelectCar("Nope", false);
    EXPECT_EQ(system.GetSelectedCarName(), "Farmer");
}

TEST_F(CarUnlockSystemTest, UnlockingWithoutSelectingLeavesNoCarSelected) {
    CarUnlockSystem& system = Start({{"Bean"}, {"IceCream", 3, 2, 1}});
    // Clears the selection and raises the tier in memory but leaves the store alone, so the two
    // differ until UnlockAndSelectCar saves.
    system.UnlockCar("IceCream", false);
    EXPECT_EQ(system.unlocks, (Records{{"Bean", 1, 3, false, 1}, {"IceCream", 1, 3, false, 1}}));
    EXPECT_EQ(Stored()[1].tier, 0) << "stored only by the selection that follows";
    system.UnlockAndSelectCar("IceCream", false);
    EXPECT_EQ(Stored(), (Records{{"Bean", 1, 3, false, 1}, {"IceCream", 1, 3, true, 1}}));

    // This form does write to the store: the stored IceCream record loses its selection.
    system.UnlockCar(0, true, true);
    EXPECT_EQ(Stored(), (Records{{"Bean", 1, 3, false, 1}, {"IceCream", 1, 3, false, 1}}));
}

TEST_F(CarUnlockSystemTest, UpgradesClimbOneTierAtATimeToTheTopAndDriveTheNewTier) {
    CarUnlockSystem& system = Start({{"Bean", 3}, {"Trueno"}});
    EXPECT_TRUE(system.CanUpgradeSelectedCar());
    system.UpgradeSelectedCar();
    system.UpgradeSelectedCar();
    EXPECT_EQ(system.unlocks[0], (CarUnlock{"Bean", 3, 3, true, 3}));
    EXPECT_EQ(system.GetSelectedCar(), Template("Bean 3"));
    EXPECT_FALSE(system.CanUpgradeSelectedCar());
    system.UpgradeSelectedCar();
    system.UpgradeCar("Bean");
    EXPECT_EQ(system.unlocks[0].tier, 3);
    EXPECT_EQ(Events(), (std::vector<std::string>{"beanvisual_2", "beanvisual_3"}));
    EXPECT_EQ(Stored(), system.unlocks);

    EXPECT_FALSE(system.CanUpgradeCar("Nope"));
    system.unlocks.clear();
    EXPECT_TRUE(system.CanUpgradeCar("Nope")) << "without records any car may be upgraded";
}

TEST_F(CarUnlockSystemTest, TemplatesFollowTheTierAndRepairASelectionThatIsGone) {
    Store({{"Gone", 2, 3, true, 2}, {"Bean", 0, 3, false, 0}, {"Trueno", 2, 3, false, 2}});
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}});
    // Tiers count from 1 and are held to the list: 0 gives the first template and 9 the last of
    // three.
    EXPECT_EQ(system.GetCar("Bean", 0), Template("Bean 1"));
    EXPECT_EQ(system.GetCar("Bean", 2), Template("Bean 2"));
    EXPECT_EQ(system.GetCar("Bean", 9), Template("Bean 3"));

    EXPECT_EQ(system.GetSelectedCar(), Template("Trueno 2")) << "the first owned car takes over";
    EXPECT_EQ(Stored()[1], (CarUnlock{"Trueno", 2, 3, true, 2}));

    // Set after waking, so the null stays in the list instead of being cut off at the gap. Asking
    // for tier 3 then steps down to tier 2.
    system.carUpgrades[0].carTiers = {Template("Bean 1"), Template("Bean 2"), nullptr};
    EXPECT_EQ(system.GetCarNonNull("Bean", 3), Template("Bean 2")) << "the nearest lower template";
    EXPECT_EQ(system.GetCar("Bean", 3), Template("Bean 2"));
}

// Selecting a car again cannot help when the catalogue has no template, so GetSelectedCar has to
// give up and return null. The same holds for a catalogue emptied afterwards.
TEST_F(CarUnlockSystemTest, ACatalogueWithoutTemplatesAnswersNoneInsteadOfRepairingForever) {
    std::vector<CarUpgrade> catalogue = Catalogue({{"Bean", 1}});
    catalogue[0].carTiers = {nullptr};
    CarUnlockSystem& system = StartWith(catalogue);
    // Started after the collection, so the message must come from GetSelectedCar and not from
    // waking.
    LogCapture log;
    EXPECT_EQ(system.GetSelectedCar(), nullptr);
    EXPECT_TRUE(log.Contains("NO NON-NULL CAR FOUND!"));

    system.carUpgrades.clear();
    EXPECT_EQ(system.GetSelectedCar(), nullptr);
}

TEST_F(CarUnlockSystemTest, SavesFromAnywhereReachTheCollectionWhileItLives) {
    const std::size_t listeners = PersistentData::OnUnlocksChanged.Count();
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}});
    const Records elsewhere{{"Bean", 1, 3, false, 1}, {"Trueno", 2, 3, true, 2}};
    // Saving raises OnUnlocksChanged, through which the collection takes over the new records.
    PersistentData::SaveUnlocks(elsewhere);
    EXPECT_EQ(system.unlocks, elsewhere);
    // Destroys the collection, so system refers to nothing from here on and just the listener
    // count is checked.
    engine::Scenes().UnloadAll();
    EXPECT_EQ(PersistentData::OnUnlocksChanged.Count(), listeners) << "a collection that is gone hears nothing";
}

TEST_F(CarUnlockSystemTest, PricesGrowWithTheCarsOwnedOnThePageUpToTheirCaps) {
    struct Case {
        const char* what;
        nlohmann::json remote;
        int page;
        int owned;
        int price;
    };
    // Page 0 costs the base of 75 times the cars owned there, so 3 owned give 225 and none give 0.
    // Page 1 costs 250 times one more than the cars owned: 2 owned give 3 * 250 = 750. A cap
    // lowers a higher price, and with increases off the price is the base. The Weekly page costs
    // 0.
    const std::vector<Case> cases = {
        {"page 0, one car owned", {}, 0, 1, 75},
        {"page 0, three cars owned", {}, 0, 3, 225},
        {"page 0, none owned", {}, 0, 0, 0},
        {"page 0 capped", {{"car_price_max", 100}}, 0, 3, 100},
        {"page 0 below its cap", {{"car_price_max", 500}}, 0, 3, 225},
        {"page 0 without increases", {{"car_price_incr_enabled", 0}}, 0, 3, 75},
        {"page 0 with its own base", {{"car_price_base", 40}}, 0, 2, 80},
        {"page 1, none owned", {}, 1, 0, 250},
        {"page 1, two owned", {}, 1, 2, 750},
        {"page 1 capped", {{"car_price_service_max", 300}}, 1, 2, 300},
        {"page 1 without increases", {{"car_price_service_incr_enabled", 0}}, 1, 2, 250},
        {"another page", {}, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshGame();
        if (!c.remote.is_null()) {
            SetRemote(c.remote);
        }
        CarUnlockSystem& system = Start({{"Bean"},
                                         {"Trueno"},
                                         {"Farmer"},
                                         {"Ambulance", 3, 1},
                                         {"Swat", 3, 1},
                                         {"TowTruck", 3, 1},
                                         {"IceCream", 3, 2, 1}});
        // Start already owns a car, which would be counted in the price, so the tiers are first
        // cleared.
        for (CarUnlock& record : system.unlocks) {
            record.tier = 0;
        }
        int owned = 0;
        for (CarUnlock& record : system.unlocks) {
            if (owned < c.owned && system.GetCarUpgradeData(record.name).unlockPageID == c.page) {
                record.tier = 1;
                ++owned;
            }
        }
        EXPECT_EQ(system.pages[static_cast<std::size_t>(c.page)].GetPrice(c.page, &system), c.price);
    }
}

TEST_F(CarUnlockSystemTest, ResettingGoesBackToOwningOnlyTheStartingCar) {
    CarUnlockSystem& system = Start({{"Bean"}, {"Trueno"}});
    system.UnlockAndSelectCar("Trueno", false);
    system.UpgradeSelectedCar();
    // Trueno is at tier 2 and selected by now, so the reset has both ownership and selection to
    // undo.
    system.ResetUnlocks();
    EXPECT_EQ(system.unlocks, (Records{{"Bean", 1, 3, true, 1}, {"Trueno", 0, 3, false, 0}}));
    EXPECT_EQ(Stored(), system.unlocks);
}

}  // namespace
