/*
 * Plays the car shop through the calls its buttons make and checks coins, owned cars, tiles and
 * previews after each. Open builds the shop with a number of coins and enters it, and the tests
 * then change pages, buy, tap tiles or run the roulette directly. A purchase takes effect in the
 * stored data at once, while the tiles follow only when the roulette has ended, so many tests let
 * simulated time pass before they look at the screen.
 */
#include "ui/CustomizeMenu.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/device/Device.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeWalker.h"
#include "support/SaveRecorder.h"
#include "ui/CarMenuPage.h"
#include "ui/CarPreview.h"
#include "ui/CustomizeBottom.h"

namespace {

const std::vector<std::string> kPage0{"Bean", "Trueno", "Farmer", "Beatle", "Hotdog", "PickUpTruck"};
const std::vector<std::string> kPage1{"Ambulance", "TowTruck", "Swat", "ConcreteMixer", "TrailerlessTruck", "FireTruck"};

// The shop over the content's cars, entered from the main menu.
class CustomizeMenuTest : public ShopRig {
protected:
    void Open(int coins) {
        BuildShop(3, coins);
        director->EnterCustomize(false);
        Frames(1);
    }

    std::string Price() const { return shop().unlockPriceLabel->text; }
    engine::CanvasGroup& BarButton(const char* name) const {
        return *shop().bottomUI->transform().Find(std::string("Coins/") + name)->gameObject().GetComponent<engine::CanvasGroup>();
    }
    engine::GameObject& Weekly(const char* path) const {
        return shop().bottomUI->transform().Find(std::string("Weekly/") + path)->gameObject();
    }
    int HopPulses() const {
        const auto& pulses = engine::Device::Pulses();
        // Only pulses of strength 0 count as hops, which keeps other vibrations out of the number.
        // Tests compare it with a count taken earlier, because the list may already hold pulses.
        return static_cast<int>(std::count_if(pulses.begin(), pulses.end(), [](const auto& p) { return p.strength == 0; }));
    }
    // Buys on the page in view and waits for the roulette to end; returns the car now in use.
    std::string BuyAndWait() {
        shop().OnUnlockRandom();
        Seconds(4.0f);
        return cars->GetSelectedCarName();
    }
};

TEST_F(CustomizeMenuTest, PagePricesFollowTheCarsOwnedOnThePageInView) {
    Open(0);
    // Page 0 asks 75 for each car owned on it: 75 with one, 150 with two, 225 with three. Page 1
    // starts at 250 with none owned.
    EXPECT_EQ(Price(), "75") << "page 0 with the one car owned";
    shop().OnPageChanged(1);
    EXPECT_EQ(Price(), "250") << "page 1 with none owned";
    shop().OnPageChanged(2);
    EXPECT_EQ(Price(), "250") << "the weekly page sells nothing and keeps the price it had";
    Own({"Bean", "Trueno", "Farmer"}, "Bean");
    shop().OnPageChanged(0);
    EXPECT_EQ(Price(), "225");
}

TEST_F(CustomizeMenuTest, TheFirstPurchaseTakesAFavouriteAndMakesItTheCarInUse) {
    Open(75);
    ASSERT_EQ(OwnedCars(), std::vector<std::string>{"Bean"});
    shop().OnUnlockRandom();
    EXPECT_EQ(Coins(), 0) << "exactly the price";
    EXPECT_TRUE(shop().InputLock->activeSelf()) << "nothing else can be had during the roulette";
    EXPECT_TRUE(cars->IsCarUnlocked("PickUpTruck")) << "owned at once, before the roulette ends";
    EXPECT_TRUE(Tile("PickUpTruck").carUnlockData.IsLocked()) << "the tiles keep their state during the roulette";
    Seconds(4.0f);
    EXPECT_FALSE(shop().InputLock->activeSelf());
    EXPECT_EQ(cars->GetSelectedCarName(), "PickUpTruck");
    EXPECT_FALSE(Tile("PickUpTruck").carUnlockData.IsLocked());
    EXPECT_EQ(shop().currentSelected, &Tile("PickUpTruck"));
    EXPECT_EQ(Price(), "150");
}

// A game closed during the roulette has paid and has the car, never one without the other.
TEST_F(CustomizeMenuTest, APurchaseTakesTheCoinsAndGivesTheCarInOneSave) {
    Open(75);
    // Installed after the shop is open, so that the saves made while building it are not counted
    // with the purchase.
    SaveRecorder& recorder = SaveRecorder::Install();
    shop().OnUnlockRandom();

    // Exactly one save must hold both keys. Two saves, even in the right order, would leave a
    // moment with the coins gone and no car.
    ASSERT_EQ(recorder.saves.size(), 1u);
    EXPECT_EQ(recorder.saves[0], (std::set<std::string>{std::string(PersistentData::DATA_UNLOCKS),
                                                        std::string(PersistentData::DATA_CURRENCY)}));
    EXPECT_EQ(PersistentData::LoadCurrency(), 0);
    const auto stored = PersistentData::LoadUnlocks();
    const auto truck = std::find_if(stored->begin(), stored->end(), [](const CarUnlock& u) { return u.name == "PickUpTruck"; });
    ASSERT_NE(truck, stored->end());
    EXPECT_TRUE(!truck->IsLocked() && truck->selected);
}

TEST_F(CustomizeMenuTest, LaterPurchasesTakeAnyLockedCarOfThePageInView) {
    Open(1500);
    // PickUpTruck, the car the first purchase gives, is already owned here, so these purchases are
    // later ones. Both owned cars are on page 0, which leaves page 1 at its starting price.
    Own({"Bean", "PickUpTruck"}, "Bean");
    shop().OnPageChanged(1);
    std::vector<std::string> bought;
    for (int i = 0; i < 3; ++i) {
        bought.push_back(BuyAndWait());
    }
    for (const std::string& car : bought) {
        // Which car comes is left open, so the test asks only that it belongs to the page in view.
        EXPECT_NE(std::find(kPage1.begin(), kPage1.end(), car), kPage1.end()) << car;
        EXPECT_TRUE(cars->IsCarUnlocked(car));
    }
    EXPECT_EQ(Coins(), 0) << "250, 500 and 750";
    EXPECT_EQ(cars->GetSelectedCarName(), bought.back());
}

TEST_F(CustomizeMenuTest, WithoutTheFullPriceNothingIsBoughtAndTheButtonRests) {
    // One coin short of the price of 75, so the single coin added below is exactly what makes the
    // button usable.
    Open(74);
    EXPECT_FLOAT_EQ(BarButton("UnlockRandom").alpha(), CustomizeBottom::UNAVAILABLE_ALPHA);
    EXPECT_FALSE(BarButton("UnlockRandom").interactable());
    shop().OnUnlockRandom();
    EXPECT_EQ(Coins(), 74);
    EXPECT_EQ(OwnedCars(), std::vector<std::string>{"Bean"});
    EXPECT_FALSE(shop().InputLock->activeSelf());

    StaticHelper::gameController->AddCoins(1);
    EXPECT_FLOAT_EQ(BarButton("UnlockRandom").alpha(), 1.0f) << "the director passes the coin change on";
    EXPECT_TRUE(BarButton("UnlockRandom").interactable());
}

TEST_F(CustomizeMenuTest, TheUnlockButtonBeatsOnlyWhileACarCanBeBought) {
    Open(100);
    engine::Transform& button = BarButton("UnlockRandom").transform();
    const auto beating = [&] {
        // A beat swells and shrinks again, so one look could fall between two beats. The largest
        // scale over 40 frames shows whether there was one.
        float largest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            largest = std::max(largest, button.localScale().x);
        }
        return largest > 1.01f;
    };
    EXPECT_TRUE(beating());
    // 50 coins are below the price of 75, and the 50 added back later make the car affordable
    // again.
    StaticHelper::gameController->RemoveCoins(50);
    EXPECT_FALSE(beating());
    EXPECT_EQ(button.localScale().x, 1.0f);
    StaticHelper::gameController->AddCoins(50);
    EXPECT_TRUE(beating());
}

TEST_F(CustomizeMenuTest, TheRouletteHopsThreeRoundsOverTheLockedCarsAndStopsOnTheWonOne) {
    Open(0);
    Own({"Bean", "Trueno", "Farmer"}, "Bean");  // Beatle, Hotdog and PickUpTruck stay locked
    CarMenuPage& page = *list().GetPageById(0);
    const int before = HopPulses();
    bool done = false;
    // Called on the page directly, so no coins are needed and nothing is bought; only the
    // animation is measured.
    page.PlayUnlockAnimation("Hotdog", [&] { done = true; });
    const float took = SecondsUntil([&] { return done; }, 5.0f);
    // Three rounds over three locked cars make 9 steps, and two more reach Hotdog, the second of
    // them. That is 11 steps numbered from 0, so step 10 is the last and its time is the length of
    // the roulette.
    EXPECT_NEAR(took, CarMenuPage::StepTime(10, 11), 0.03f);
    EXPECT_NEAR(CarMenuPage::StepTime(10, 11), 1.57f, 0.005f);
    EXPECT_EQ(HopPulses() - before, 10) << "3 x 3 + 1 + 1 steps, the last one without a hop";
    EXPECT_EQ(shop().currentSelected, &Tile("Hotdog"));
}

TEST_F(CustomizeMenuTest, ARouletteOverTheLastLockedCarEndsAtOnce) {
    Open(0);
    Own({"Bean", "Trueno", "Farmer", "Beatle", "Hotdog"}, "Bean");
    const int before = HopPulses();
    bool done = false;
    list().GetPageById(0)->PlayUnlockAnimation("PickUpTruck", [&] { done = true; });
    // Checked before any frame has run: the callback must come within the call itself. The two
    // seconds after it would show a hop that came late.
    EXPECT_TRUE(done);
    Seconds(2.0f);
    EXPECT_EQ(HopPulses(), before);
    EXPECT_EQ(shop().currentSelected, &Tile("PickUpTruck"));
}

TEST_F(CustomizeMenuTest, AVideoForCoinsPaysTheConfiguredAmountOnlyWhenWatched) {
    // Set before the shop opens, so that the label and the payment can both be checked against 60.
    SetRemote({{"video_extra_coins", 60}});
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Skipped);
    Open(0);
    EXPECT_EQ(shop().videoCoinRewardLabel->text, "+60");
    shop().OnAdForCoins();
    // The skipped video gets the same two seconds as the watched one, so a payment that came late
    // would be seen.
    Seconds(2.0f);
    EXPECT_EQ(Coins(), 0) << "closed early";
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    shop().OnAdForCoins();
    Seconds(2.0f);
    EXPECT_EQ(Coins(), 60);
}

TEST_F(CustomizeMenuTest, TappingAnOwnedCarDrivesItAndASecondTapOnItLeaves) {
    Open(0);
    Own({"Bean", "Trueno"}, "Bean");
    shop().OnCarSelect(&Tile("Trueno"));
    EXPECT_EQ(cars->GetSelectedCarName(), "Trueno");
    EXPECT_EQ(ScreenShown(), "customizeMenu");
    shop().OnCarSelect(&Tile("Farmer"));
    EXPECT_EQ(cars->GetSelectedCarName(), "Trueno") << "a locked car is only highlighted";
    EXPECT_TRUE(Tile("Farmer").activated);
    // The tap on Farmer moved the highlight away from Trueno, so this tap only brings it back.
    // Leaving takes a tap on a car that is both in use and highlighted.
    shop().OnCarSelect(&Tile("Trueno"));
    EXPECT_EQ(ScreenShown(), "customizeMenu") << "the first tap on the car in use only highlights it";
    shop().OnCarSelect(&Tile("Trueno"));
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(CustomizeMenuTest, TheLargePreviewDrivesOnlyAnOwnedCar) {
    Open(0);
    shop().OnCarSelect(&Tile("Farmer"));
    // Farmer is highlighted but locked, so the button must leave both the collection and the car
    // in use as they were.
    shop().OnSelectButton();
    EXPECT_FALSE(cars->IsCarUnlocked("Farmer")) << "nothing unlocks for free";
    EXPECT_EQ(cars->GetSelectedCarName(), "Bean");
}

TEST_F(CustomizeMenuTest, AWeeklyCarShowsTheDailyRewardsItStillNeeds) {
    // Stored before the shop is opened. The 7 is the number of rewards that the label shows as
    // 7/10 and the fill as 0.7.
    PersistentData::SaveJsonData(DailyReward::Data{7, 0, 1}, PersistentData::DATA_DAILY_REWARD);
    Open(0);
    shop().OnPageChanged(2);
    shop().OnCarSelect(&Tile("MonsterTruck"));
    Seconds(0.5f);
    EXPECT_EQ(Weekly("Progress/Text").GetComponent<engine::Text>()->text, "7/10");
    EXPECT_FLOAT_EQ(Weekly("Progress/Fill").GetComponent<engine::Image>()->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(shop().bottomUI->elements[1].group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(BarButton("UnlockRandom").transform().parent()->gameObject().GetComponent<engine::CanvasGroup>()->alpha(),
                    0.0f)
        << "the coins element is not offered on a weekly page";
    shop().OnCarSelect(&Tile("IceCream"));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(shop().bottomUI->elements[1].group->alpha(), 0.0f) << "7 rewards are enough for the first prize car";
}

TEST_F(CustomizeMenuTest, TilesShowTheOwnedTiersModelInItsLook) {
    Open(0);
    std::vector<CarUnlock> records = cars->unlocks;
    // The index relies on the collection's order, in which Trueno comes second.
    records[1].tier = 3;  // Trueno
    PersistentData::SaveUnlocks(records);
    EXPECT_EQ(Tile("Trueno").car, cars->GetCar("Trueno", 3));
    EXPECT_EQ(Tile("Farmer").car, cars->GetCar("Farmer", 1));
    Seconds(CarPreview::UNLOCK_TIME + 0.1f);  // the dissolve of the newly owned car
    const CarPreview& locked = *Tile("Farmer").preview;
    ASSERT_FALSE(locked.currentCarVisualElements.empty());
    // A locked car is drawn with the preview's one locked material, and an owned car with the
    // first of the materials kept for its own model.
    EXPECT_EQ(locked.currentCarVisualElements.front()->sharedMaterial(), locked.lockedMaterial);
    const CarPreview& owned = *Tile("Trueno").preview;
    EXPECT_EQ(owned.currentCarVisualElements.front()->sharedMaterial(), owned.currentCarVisualElementMaterials.front());
}

// The page is what the grid's mask shows: an outline reaching past it would be cut.
TEST_F(CustomizeMenuTest, EveryTileWithItsOutlinesLiesInsideItsPage) {
    Open(0);
    engine::UiTreeWalker::WalkAll([](const engine::UiNode&) {});  // lays the grid out
    for (CarMenuPage* page : list().pages) {
        const engine::Rect room = page->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        for (CarMenuItem* item : page->items) {
            for (const engine::Image* outline : {item->ActivatedOutline, item->SelectedOutline}) {
                const engine::Rect drawn = outline->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
                // The union of two rectangles equals the first only when the second adds nothing
                // to it, so this one comparison covers all four sides.
                EXPECT_EQ(room.Union(drawn), room) << item->GetName() << " on page " << page->pageId;
            }
        }
    }
}

}  // namespace
