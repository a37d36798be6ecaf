/*
 * Runs the daily reward inside the game's simulated screens with a server clock the tests set by
 * hand. A test puts the claim record, remote settings and video answer it needs in place before
 * BuildShop, then lets simulated seconds pass until the main menu may open the popup. It claims
 * through the popup's button handlers and compares the stored record, the coins and the screen
 * shown. Persistent data and the static time flag are shared state, so loops call FreshRun between
 * their cases.
 */
#include "progression/DailyReward.h"

#include <gtest/gtest.h>

#include "../ui/ShopRig.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "progression/VessaServerTime.h"
#include "support/SaveRecorder.h"

namespace {

// Small enough for the 32-bit claim stamp: even T + 72000 stays below 2,147,483,647, so the casts
// below lose nothing.
constexpr std::int64_t T = 1'700'000'000;

// The game's screens over the content's cars, a fresh server time and the daily reward.
class DailyRewardTest : public ShopRig {
protected:
    void SetUp() override {
        ShopRig::SetUp();
        // The flag is static and outlives a test, so it is cleared on both sides; otherwise a
        // fresh time from one test would count as fresh in the next.
        VessaServerTime::configUpdated = false;
        Ads().SetTimestamp(T);
    }
    void TearDown() override {
        VessaServerTime::configUpdated = false;
        ShopRig::TearDown();
    }

    // The braced records read as claims made so far, time of the last claim, and the last prize
    // car requirement handed out.
    void Store(const DailyReward::Data& data) { PersistentData::SaveJsonData(data, PersistentData::DATA_DAILY_REWARD); }
    static DailyReward::Data Stored() {
        return PersistentData::LoadJsonData<DailyReward::Data>(PersistentData::DATA_DAILY_REWARD);
    }
    bool Offered() const { return popup().IsVisible(); }
    // The main menu shows again and its second of waiting passes.
    void ShowMainMenuAndWait() {
        director->EnterMainMenu(false);
        Seconds(1.1f);
    }
};

TEST_F(DailyRewardTest, AClaimIsPossibleAgainTwentyHoursOfServerTimeAfterTheLast) {
    Store({3, static_cast<std::int32_t>(T), 0});
    BuildShop(3, 0);
    // The live time has run on since T was set. Taking that part off makes it land exactly on the
    // limit: with 1 second gone, setting T + 71998 reads as T + 71999. Twenty hours are 20 * 3600
    // = 72000 seconds.
    const std::int64_t sinceStart = VessaServerTime::GetLiveServerTime() - T;
    Ads().SetTimestamp(T + 71999 - sinceStart);
    EXPECT_FALSE(reward->CanClaimNewReward()) << "at T + 71999";
    Ads().SetTimestamp(T + 72000 - sinceStart);
    EXPECT_TRUE(reward->CanClaimNewReward()) << "at T + 72000";
    Seconds(1.2f);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(ScreenShown(), "dailyRewardPopup");
}

TEST_F(DailyRewardTest, TheOfferWaitsForTheMenusSecondAndComesOncePerShowing) {
    BuildShop(3, 0);
    Seconds(0.9f);
    EXPECT_FALSE(Offered());
    // The two waits add up to 1.1 seconds, so the offer has to come between 0.9 and 1.1.
    Seconds(0.2f);
    ASSERT_TRUE(Offered()) << "a player who never claimed gets it as soon as the time is fresh";
    // Hidden without a claim, so no claim stamp can be what keeps the popup away afterwards.
    popup().Hide(false);
    Seconds(2.0f);
    EXPECT_FALSE(Offered()) << "no second offer without a new showing of the menu";
}

TEST_F(DailyRewardTest, ACachedConfigurationTimeNeverOpensTheOffer) {
    PersistentData::SaveLastConfigTimestamp(static_cast<std::int32_t>(T));
    BuildShop(3, 0);
    Seconds(1.5f);
    engine::Input::QueueKey(engine::KeyCode::J, true);
    Frames(2);
    EXPECT_FALSE(Offered()) << "neither the countdown nor the development key J";
    EXPECT_FALSE(VessaServerTime::configUpdated);
}

TEST_F(DailyRewardTest, TheDevelopmentKeyJOpensTheOfferWhenAClaimIsPossible) {
    BuildShop(3, 0);
    // Away from the main menu, and with two frames being far less than its second of waiting, the
    // popup can only come from the key.
    director->EnterCustomize(false);
    director->EnterGameplay(false);
    engine::Input::QueueKey(engine::KeyCode::J, true);
    Frames(2);
    EXPECT_TRUE(Offered());
}

TEST_F(DailyRewardTest, NoOfferBelowTheMinimumLevelOrWhileTheShopIsOpen) {
    // With a minimum of 3, index 2 is the last one refused; index 3 gets its offer further down.
    for (int level : {0, 2}) {
        SetRemote({{"daily_reward_min_level", 3}});
        BuildShop(level, 0);
        Seconds(1.2f);
        EXPECT_FALSE(Offered()) << "level index " << level;
        FreshRun();
    }
    SetRemote({{"daily_reward_min_level", 3}});
    BuildShop(3, 0);
    // The countdown goes on in the shop and its end is used up there, so going back to the menu
    // has to start a new one.
    director->EnterCustomize(false);
    Seconds(1.2f);
    EXPECT_FALSE(Offered()) << "the countdown ends inside the shop";
    ShowMainMenuAndWait();
    EXPECT_TRUE(Offered()) << "the next showing of the menu tries again";
}

TEST_F(DailyRewardTest, AClaimStampsTheServerTimeAndMovesTheCycleOn) {
    BuildShop(3, 0);
    Seconds(1.2f);
    ASSERT_TRUE(Offered());
    Seconds(3.0f);
    popup().OnClaimButton();
    const DailyReward::Data data = Stored();
    EXPECT_EQ(data.totalRewardsClaimed, 1);
    // No simulated time passes between the claim and this check, which is why the two times may be
    // compared for equality.
    EXPECT_EQ(data.lastClaimTimestamp, VessaServerTime::GetLiveServerTime());
    Seconds(1.6f);
    EXPECT_EQ(Coins(), 50) << "the first day pays 50 through the coin burst";
    EXPECT_EQ(ScreenShown(), "mainMenu");
    Seconds(1.2f);
    EXPECT_FALSE(Offered()) << "the menu's new showing finds the claim too recent";
}

TEST_F(DailyRewardTest, TheFifthClaimHandsOverThePendingPrizeCarInTheShop) {
    // Four claims put the cycle at 4 % 5 = 4, the fifth day, and the last 0 says that no prize car
    // has been handed out yet.
    Store({4, 0, 0});
    BuildShop(3, 0);
    Seconds(1.2f);
    ASSERT_TRUE(Offered());
    EXPECT_FALSE(popup().IsAdButtonAvailable()) << "a car prize is claimed as it is";
    // The handler is called although its button is not on offer: for a car prize it has to lead to
    // the same handover, without any video answer being set.
    popup().OnClaimWithAdButton();
    EXPECT_EQ(popup().group().alpha(), 0.0f) << "the popup goes at once";
    EXPECT_FALSE(popup().group().interactable());
    EXPECT_EQ(ScreenShown(), "customizeMenu");
    EXPECT_EQ(Stored().lastClaimedCarRequirement, 1);
    EXPECT_EQ(Stored().totalRewardsClaimed, 5);
    Seconds(1.0f);
    EXPECT_TRUE(cars->IsCarUnlocked("IceCream"));
    EXPECT_EQ(cars->GetSelectedCarName(), "IceCream");
    EXPECT_FALSE(shop().InputLock->activeSelf());
    EXPECT_EQ(Coins(), 0) << "no coins for a car prize";
}

// Whatever the player is shown as theirs is stored with the claim, in one save, before any coin flies or
// the shop plays the car's unlock: a game closed right after the claim keeps the reward.
TEST_F(DailyRewardTest, AClaimStoresItsCoinsOrItsPrizeCarTogetherWithTheClaimAtOnce) {
    struct Case {
        int claimed;
        bool video;
        int coins;
        const char* car;
    };
    // The second day pays 100, which the video turns into 300; the last case reaches the fifth day
    // with its car still pending.
    for (const Case& c : {Case{0, false, 50, nullptr}, Case{1, true, 300, nullptr}, Case{4, false, 0, "IceCream"}}) {
        Store({c.claimed, 0, 0});
        Ads().SetRewardedAnswer(c.video ? engine::RewardedAnswer::Watched : engine::RewardedAnswer::Unavailable);
        // Starting from 10 coins shows that a claim adds to the balance instead of replacing it:
        // 10 + 300 = 310.
        BuildShop(3, 10);
        Seconds(1.2f);
        ASSERT_TRUE(Offered()) << c.claimed;
        // Installed only now, so that saves made while the shop was built or the popup opened are
        // not counted.
        SaveRecorder& recorder = SaveRecorder::Install();
        c.video ? popup().OnClaimWithAdButton() : popup().OnClaimButton();

        ASSERT_EQ(recorder.saves.size(), 1u) << c.claimed;
        EXPECT_TRUE(recorder.saves[0].contains(std::string(PersistentData::DATA_DAILY_REWARD)));
        EXPECT_TRUE(recorder.saves[0].contains(std::string(c.car ? PersistentData::DATA_UNLOCKS : PersistentData::DATA_CURRENCY)));
        EXPECT_EQ(Stored().totalRewardsClaimed, c.claimed + 1);
        EXPECT_EQ(PersistentData::LoadCurrency(), 10 + c.coins) << "stored before the coins fly";
        if (c.car) {
            const auto stored = PersistentData::LoadUnlocks();
            const auto prize = std::find_if(stored->begin(), stored->end(), [&](const CarUnlock& u) { return u.name == c.car; });
            ASSERT_NE(prize, stored->end());
            EXPECT_FALSE(prize->IsLocked()) << "owned before the shop's show";
            EXPECT_TRUE(prize->selected);
            EXPECT_EQ(Stored().lastClaimedCarRequirement, 1);
        }
        Seconds(4.0f);
        EXPECT_EQ(Coins(), 10 + c.coins) << "the show adds nothing more";
        // The counter on screen has to end at the stored balance, so the flying coins may only
        // catch up with it, not pay again.
        EXPECT_EQ(StaticHelper::gameController->ShownCoins(), 10 + c.coins);
        FreshRun();
    }
}

TEST_F(DailyRewardTest, CoinPrizesFollowTheCycleAndAWatchedVideoTriplesThem) {
    struct Case {
        int claimed;
        bool video;
        int coins;
    };
    // The day is claimed % 5: 2 pays 150 * 3 = 450, 4 and 9 both land on the 350 day, and 5 wraps
    // round to the first day's 50.
    for (const Case& c : {Case{2, true, 450}, Case{4, false, 350}, Case{9, true, 1050}, Case{5, false, 50}}) {
        // Every prize car handed out already, so the fifth day pays coins.
        Store({c.claimed, 0, 3});
        Ads().SetRewardedAnswer(c.video ? engine::RewardedAnswer::Watched : engine::RewardedAnswer::Unavailable);
        BuildShop(3, 0);
        Seconds(1.2f);
        ASSERT_TRUE(Offered()) << c.claimed;
        Seconds(5.0f);
        DailyRewardItem* today = popup().items[static_cast<std::size_t>(c.claimed % 5)];
        if (c.video) {
            popup().OnClaimWithAdButton();
            Seconds(0.7f);
            EXPECT_EQ(today->coinLabel->text, std::to_string(c.coins)) << "the entry counts up during the multiplication";
        } else {
            popup().OnClaimButton();
        }
        Seconds(3.0f);
        EXPECT_EQ(Coins(), c.coins) << c.claimed << (c.video ? " with a video" : "");
        EXPECT_EQ(ScreenShown(), "mainMenu");
        FreshRun();
    }
}

TEST_F(DailyRewardTest, ASlotBeyondTheConfiguredListPaysAHundred) {
    SetRemote({{"daily_reward_coins", R"({"amount":[10,20]})"}});
    BuildShop(3, 0);
    std::vector<int> paid;
    for (int slot = 0; slot < 5; ++slot) {
        paid.push_back(reward->GetCoinRewardForIndex(slot));
    }
    EXPECT_EQ(paid, (std::vector<int>{10, 20, 100, 100, 100}));
}

TEST_F(DailyRewardTest, TheDebugResetMakesTheNextClaimPossibleAtOnce) {
    Store({2, static_cast<std::int32_t>(T), 0});
    BuildShop(3, 0);
    Seconds(1.2f);
    ASSERT_FALSE(Offered());
    // Only the stamp goes back to 0. The count stays at 2, so the cycle goes on with the same day.
    reward->DebugResetDailyTimer();
    EXPECT_EQ(Stored().lastClaimTimestamp, 0);
    EXPECT_EQ(Stored().totalRewardsClaimed, 2);
    // The first countdown has already ended without an offer, so the reset shows its effect only
    // with a new showing.
    ShowMainMenuAndWait();
    EXPECT_TRUE(Offered());
}

}  // namespace
