// The kill drill's claims: the game is killed right after each kind of claim and purchase, and again
// while its show still runs (coins flying, the shop's unlock), and what the player was shown as theirs
// must be in the store when it comes back.
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlayThrough.h"
#include "support/StoredProgress.h"

namespace {

using testing_support::StoredProgress;

constexpr std::int64_t T = 1'750'000'000;
const std::string kJustClaimed = R"({"totalRewardsClaimed":1,"lastClaimTimestamp":2100000000,"lastClaimedCarRequirement":0})";
// This and the constants above must stay ahead of kClaims, which copies them: within a file such
// objects are initialised from top to bottom.
const nlohmann::json kDailyRewardOn = {{"daily_reward_enabled", 1}, {"timestamp", T}};

// One row of the claim table: the store and remote configuration to start from, the outcome of a
// rewarded video, the action, and what the store must hold after the kill.
struct Claim {
    const char* name;
    std::map<std::string, nlohmann::json> prefs;
    const char* rewarded;
    nlohmann::json remote;
    // Brings the game to the claim and makes it; false when the game never offered it.
    std::function<bool(PlayThrough&)> make;
    // What the player is shown as theirs: the coins gained, the car driven (empty: any), the level stored
    // and the tier of the car driven (0: any).
    int coins;
    std::string car;
    // The number after the claim, so a claim that wins a level expects one more than its prefs
    // set.
    int levelNumber;
    int tier = 0;
};

struct KillPoint {
    const char* name;
    int frames;  // after the claim
};

// GoogleTest finds these overloads by argument type and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Claim& claim, std::ostream* out) { *out << claim.name; }
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

// The using lines make these inherited helpers public, so the free functions below can call them
// from outside the class.
class ClaimKills : public PlayThrough, public ::testing::WithParamInterface<std::tuple<Claim, KillPoint>> {
public:
    using PlayThrough::ClearLevel;
    using PlayThrough::ClickWhenReady;
    using PlayThrough::Press;
    using PlayThrough::Screen;
    using PlayThrough::Seconds;
};

// The order matters: read the balance, make the claim, let the chosen number of frames pass, kill,
// wait for the process to end, and only then read its store.
TEST_P(ClaimKills, WhatTheClaimShowedIsStored) {
    const auto& [claim, kill] = GetParam();
    Start(claim.prefs, claim.rewarded, claim.remote);
    const int coinsBefore = State()["coins"];
    ASSERT_TRUE(claim.make(*this)) << "the game never offered the claim; it is on " << Screen();
    game->Frames(kill.frames);
    game->Kill();
    game->Wait();

    StoredProgress stored = StoredProgress::Read(data.Path());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(stored.problems.empty()) << stored.problems.front();
    // A purchase has a negative gain: ShopPurchase starts at 75 and expects 75 - 75 = 0.
    EXPECT_EQ(stored.coins, coinsBefore + claim.coins);
    EXPECT_EQ(stored.levelNumber, claim.levelNumber);
    if (!claim.car.empty()) {
        EXPECT_EQ(stored.SelectedCar(), claim.car);
    }
    if (claim.tier > 0) {
        ASSERT_TRUE(stored.unlocks.has_value());
        // The expected tier is for the car being driven; the other cars are passed over.
        for (const CarUnlock& car : *stored.unlocks) {
            if (car.selected) {
                EXPECT_EQ(car.tier, claim.tier) << car.name;
            }
        }
    }
}

// Waits up to 20 x 0.25 = 5 s for the popup. If it never comes, the result is that of the click on
// its button. The downcast holds because the test body passes itself, a ClaimKills.
bool ClaimDailyReward(PlayThrough& p, const char* button) {
    auto& t = static_cast<ClaimKills&>(p);
    for (int i = 0; i < 20 && t.Screen() != "dailyRewardPopup"; ++i) {
        t.Seconds(0.25);
    }
    return t.ClickWhenReady(std::string("DailyRewardPopup/Card/Buttons/") + button);
}

// The && stops at the first click that fails, so the purchase is not tried unless the shop could
// be opened.
bool ClaimInShop(PlayThrough& p, const char* button) {
    auto& t = static_cast<ClaimKills&>(p);
    return t.ClickWhenReady("MainMenu/Customize") && t.ClickWhenReady(std::string("CustomizeMenu/Bottom/Coins/") + button);
}

bool WinChallenge(PlayThrough& p) {
    auto& t = static_cast<ClaimKills&>(p);
    return t.ClickWhenReady("MainMenu/SpecialLevelButton/Face") &&
           t.ClickWhenReady("ChallengeStartPopup/Card/StartButton") && t.ClearLevel();
}

// The upgrade is on offer after a win, so the level has to be cleared first; that is also why its
// row expects level 4 from a stored 3.
bool UpgradeOnTheWinScreen(PlayThrough& p) {
    auto& t = static_cast<ClaimKills&>(p);
    return t.ClearLevel() && t.ClickWhenReady("UpgradeView/UpgradeButtonRoot/UpgradeButton");
}

// A key press is not something the game offers, so this reports success at once; a burst that did
// not happen shows up as missing coins.
bool DevelopmentBurst(PlayThrough& p) {
    static_cast<ClaimKills&>(p).Press("B");
    return true;
}

// The rows are filled by position, following the order of the fields in Claim. A row that ends at
// the level number leaves tier at 0, which skips the tier check.
const Claim kClaims[] = {
    {"DailyCoins", {{"LEVEL_NUMBER", 3}}, "unavailable", kDailyRewardOn,
     [](PlayThrough& p) { return ClaimDailyReward(p, "ButtonClaim"); }, 50, "", 3},
    {"DailyCoinsTripledByAVideo", {{"LEVEL_NUMBER", 3}, {"DAILY_REWARD", R"({"totalRewardsClaimed":1})"}}, "watched",
     kDailyRewardOn, [](PlayThrough& p) { return ClaimDailyReward(p, "ButtonWatchAd"); }, 300, "", 3},
    {"DailyPrizeCar", {{"LEVEL_NUMBER", 3}, {"DAILY_REWARD", R"({"totalRewardsClaimed":4})"}}, "unavailable",
     kDailyRewardOn, [](PlayThrough& p) { return ClaimDailyReward(p, "ButtonClaim"); }, 0, "IceCream", 3},
    {"ChallengeWin",
     {{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_STAGE_COUNTER", 5}, {"DATA_SPECIAL_STAGE_LIVES", 3},
      {"DAILY_REWARD", kJustClaimed}},
     "unavailable", {}, WinChallenge, 250, "", 6},
    {"LevelComplete", {{"LEVEL_NUMBER", 3}}, "unavailable", {}, [](PlayThrough& p) {
         return static_cast<ClaimKills&>(p).ClearLevel();
     }, 0, "", 4},
    {"UpgradeVideo", {{"LEVEL_NUMBER", 3}}, "watched", {}, UpgradeOnTheWinScreen, 0, "", 4, 2},
    {"VideoForCoins", {{"LEVEL_NUMBER", 3}, {"DAILY_REWARD", kJustClaimed}}, "watched", {{"video_extra_coins", 60}},
     [](PlayThrough& p) { return ClaimInShop(p, "AdForCoins"); }, 60, "", 3},
    {"ShopPurchase", {{"LEVEL_NUMBER", 3}, {"CURRENCY", 75}, {"DAILY_REWARD", kJustClaimed}}, "unavailable", {},
     [](PlayThrough& p) { return ClaimInShop(p, "UnlockRandom"); }, -75, "PickUpTruck", 3},
    {"CoinBurst", {{"LEVEL_NUMBER", 3}}, "unavailable", {}, DevelopmentBurst, 250, "", 3},
};

// One frame puts the kill straight after the claim; 30 frames let its show begin.
const KillPoint kKillPoints[] = {{"RightAfter", 1}, {"DuringTheShow", 30}};

// Pairs each of the 9 claims with both kill points, which makes 18 tests.
INSTANTIATE_TEST_SUITE_P(Kinds, ClaimKills, ::testing::Combine(::testing::ValuesIn(kClaims), ::testing::ValuesIn(kKillPoints)),
                         [](const auto& test) {
                             // Gives names such as DailyCoins_RightAfter. GoogleTest accepts
                             // letters, digits and underscores here, so the names in both tables
                             // must keep to those.
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

}  // namespace
