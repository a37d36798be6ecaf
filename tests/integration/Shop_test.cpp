/*
 * Plays whole runs of the game to check the daily reward, the car shop and the rate popup. A test
 * writes the save with Store, starts a process with Run, then clicks and lets seconds pass before
 * it reads the state. A second Run replaces the process but keeps the folder, so what the game
 * stored carries over. The configuration's timestamp and ShiftServer set the server time by which
 * rewards fall due.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::json;
using testing_support::GameProcess;

constexpr std::int64_t T = 1'750'000'000;
// A claim so recent that no daily reward comes in between.
const std::string kJustClaimed = R"({"totalRewardsClaimed":1,"lastClaimTimestamp":2100000000,"lastClaimedCarRequirement":0})";

// The game from its main menu with stored values and a remote configuration file, kept between runs.
class ShopInGame : public ::testing::Test {
protected:
    // To be called before Run: the store is closed on return, so the game finds the values when it
    // starts. Numbers pass through int, so large times go inside the DAILY_REWARD text instead.
    void Store(const std::map<std::string, json>& values) {
        std::filesystem::create_directories(data.Path());
        engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
        for (const auto& [key, value] : values) {
            if (value.is_string()) {
                store.SetString(key, value.get<std::string>());
            } else {
                store.SetInt(key, value.get<int>());
            }
        }
    }
    void Run(const json& remote) {
        // The old process has to end before another uses the folder; assigning over it alone would
        // start the new one first.
        game.reset();
        const std::string config = data.Write("remote.json", remote.dump()).string();
        game = std::make_unique<GameProcess>(data.Path(), std::vector<std::string>{"--remote-config", config});
        // Waits at most 40 x 0.25 = 10 seconds for a first screen, and leaves it to the caller to
        // notice if none came.
        for (int i = 0; i < 40 && State()["ui"]["screen"] == ""; ++i) {
            Seconds(0.25);
        }
    }
    json State() { return game->State(); }
    json Ui() { return State()["ui"]; }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    json Click(const std::string& path) {
        json answer = game->Send({{"cmd", "click"}, {"path", path}});
        EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answer;
    }
    static bool HasLabel(const json& ui, const std::string& text) {
        const auto& labels = ui["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l["text"] == text; });
    }
    // The record is JSON text held in a string preference, so it needs a parse of its own.
    json DailyRecord() { return json::parse(State()["prefs"]["DAILY_REWARD"].get<std::string>()); }
    // The main menu shows again (through the shop and back) and its second of waiting passes.
    void BackToMainMenu() {
        Click("MainMenu/Customize");
        Seconds(0.8);
        Click("CustomizeMenu/Back");
        Seconds(1.6);
    }
    void ShiftServer(std::int64_t seconds) { game->Send({{"cmd", "clock"}, {"server", seconds}}); }

    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

TEST_F(ShopInGame, TheDailyRewardComesEveryTwentyHoursOfServerTimeAndNeverOnACachedConfiguration) {
    Store({{"LEVEL_NUMBER", 3}});
    Run({{"timestamp", T}});
    Seconds(1.5);
    ASSERT_EQ(Ui()["screen"], "dailyRewardPopup");
    Seconds(4.0);
    Click("DailyRewardPopup/Card/Buttons/ButtonClaim");
    Seconds(4.0);  // the coins fly to the balance
    EXPECT_EQ(State()["coins"], 50);
    EXPECT_EQ(Ui()["screen"], "mainMenu");
    const std::int64_t claimed = DailyRecord()["lastClaimTimestamp"];
    EXPECT_GE(claimed, T);

    // Twenty hours are 72000 seconds. The shifts add up: 71000 falls short, and the next 1000
    // together with the seconds played carry the clock past the mark.
    ShiftServer(71000);
    BackToMainMenu();
    EXPECT_EQ(Ui()["screen"], "mainMenu") << "not twenty hours yet";
    ShiftServer(1000);
    BackToMainMenu();
    EXPECT_EQ(Ui()["screen"], "dailyRewardPopup");

    // The reward is still unclaimed and due, but T was already served to the earlier run and so
    // tells nothing about the present time.
    Run({{"timestamp", T}});  // a new run with the configuration seen before
    Seconds(2.0);
    BackToMainMenu();
    EXPECT_EQ(Ui()["screen"], "mainMenu");
    // A timestamp not seen before counts as served now, and it lies well over 72000 seconds after
    // the claim.
    Run({{"timestamp", T + 200000}});
    Seconds(2.0);
    EXPECT_EQ(Ui()["screen"], "dailyRewardPopup") << "a served time of this run";
}

// 2040-01-01: past the last second a 32-bit count of seconds can hold.
constexpr std::int64_t k2040 = 2'208'988'800;

TEST_F(ShopInGame, TheDailyRewardReturnsAfterTheServerClockPassesTheYear2038) {
    Store({{"LEVEL_NUMBER", 3}});
    // The 32-bit limit is 2147483647, so this run starts 3647 seconds below it and the first claim
    // still fits.
    Run({{"timestamp", 2'147'480'000}});
    Seconds(1.5);
    ASSERT_EQ(Ui()["screen"], "dailyRewardPopup");
    Seconds(4.0);
    Click("DailyRewardPopup/Card/Buttons/ButtonClaim");
    Seconds(4.0);
    ASSERT_EQ(Ui()["screen"], "mainMenu");

    // The difference is 61508800 seconds, which puts the clock at k2040 plus the time already
    // played; the next claim therefore cannot be earlier than k2040.
    ShiftServer(k2040 - 2'147'480'000);
    BackToMainMenu();
    EXPECT_EQ(Ui()["screen"], "dailyRewardPopup");
    Seconds(4.0);
    Click("DailyRewardPopup/Card/Buttons/ButtonClaim");
    Seconds(4.0);
    const std::int64_t claimed = DailyRecord()["lastClaimTimestamp"];
    EXPECT_GE(claimed, k2040) << "stored whole";

    Run({{"timestamp", k2040 + 200000}});
    Seconds(2.0);
    EXPECT_EQ(Ui()["screen"], "dailyRewardPopup") << "the stored claim reads back past 2038";
}

TEST_F(ShopInGame, TheFifthClaimWithAPrizeCarOpensTheShopAndUnlocksIt) {
    // Four claims are on record and the last was at time 0, so the fifth is due at once.
    Store({{"LEVEL_NUMBER", 3}, {"DAILY_REWARD", R"({"totalRewardsClaimed":4,"lastClaimTimestamp":0,"lastClaimedCarRequirement":0})"}});
    Run({{"timestamp", T}});
    Seconds(1.5);
    ASSERT_EQ(Ui()["screen"], "dailyRewardPopup");
    Seconds(1.5);
    Click("DailyRewardPopup/Card/Buttons/ButtonClaim");
    EXPECT_EQ(Ui()["screen"], "customizeMenu");
    Seconds(1.5);
    const json cars = State()["cars"];
    EXPECT_EQ(cars["selected"], "IceCream");
    // The car comes in place of coins, and the requirement going from 0 to 1 records that it was
    // given.
    EXPECT_EQ(State()["coins"], 0);
    EXPECT_EQ(DailyRecord()["lastClaimedCarRequirement"], 1);
}

TEST_F(ShopInGame, BuyingTakesALockedCarOfThePageAndAVideoPaysTheConfiguredCoins) {
    // The balance is exactly the price on page 0, so one purchase leaves 0 and the video's 60
    // coins can be checked as the whole balance.
    Store({{"LEVEL_NUMBER", 3}, {"CURRENCY", 75}, {"DAILY_REWARD", kJustClaimed}});
    Run({{"video_extra_coins", 60}});
    Click("MainMenu/Customize");
    Seconds(1.0);
    json ui = Ui();
    EXPECT_EQ(ui["screen"], "customizeMenu");
    EXPECT_TRUE(HasLabel(ui, "75")) << "page 0 with the one car owned";
    EXPECT_TRUE(HasLabel(ui, "+60"));

    Click("CustomizeMenu/Bottom/Coins/UnlockRandom");
    EXPECT_EQ(State()["coins"], 0);
    Seconds(3.0);
    EXPECT_EQ(State()["cars"]["selected"], "PickUpTruck") << "a favourite while only one car is owned";
    EXPECT_TRUE(HasLabel(Ui(), "Pickup Truck")) << "its display name, not its identifier";
    EXPECT_FALSE(HasLabel(Ui(), "PickUpTruck"));

    Click("CustomizeMenu/Bottom/Coins/AdForCoins");
    Seconds(7.0);  // the advert, then the coins fly in
    EXPECT_EQ(State()["coins"], 60);

    // A swipe to the service vehicles.
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 400}, {"y", 300}, {"phase", "down"}});
    game->Frames(1);
    // The finger goes from x 400 to 250 to 100, with a frame after each step so that the swipe
    // arrives as movement and not as one jump.
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 250}, {"y", 300}, {"phase", "move"}});
    game->Frames(1);
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 100}, {"y", 300}, {"phase", "move"}});
    game->Frames(1);
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 100}, {"y", 300}, {"phase", "up"}});
    Seconds(1.0);
    EXPECT_TRUE(HasLabel(Ui(), "250")) << "page 1 with none owned";
}

// Every car change in the shop brings a new car down behind it: with its dust, without the thud.
TEST_F(ShopInGame, ACarBoughtInTheShopLandsWithoutTheLandingSound) {
    Store({{"LEVEL_NUMBER", 3}, {"CURRENCY", 75}, {"DAILY_REWARD", kJustClaimed}, {"SOUND", 1}});
    Run(json::object());
    // Counts the landing sounds in the reported list of plays, so a count that stays at 1 means
    // the purchase added none.
    const auto landings = [this] {
        const json plays = State()["soundEffects"]["plays"];
        return std::count_if(plays.begin(), plays.end(), [](const json& p) { return p["name"] == "carLand"; });
    };
    const auto dust = [this] { return State()["effects"]["shown"].value("carLandedOnGround", 0); };
    Seconds(2.0);
    ASSERT_EQ(landings(), 1) << "the first car lands with its sound";
    Click("MainMenu/Customize");
    Seconds(1.0);
    // Taken once the shop is open, so that dust from before the purchase cannot satisfy the last
    // check.
    const int dustBefore = dust();
    Click("CustomizeMenu/Bottom/Coins/UnlockRandom");
    Seconds(3.0);
    // Makes sure a new car really came, or the unchanged sound count would prove nothing.
    ASSERT_EQ(State()["cars"]["selected"], "PickUpTruck");
    EXPECT_EQ(landings(), 1);
    EXPECT_GT(dust(), dustBefore);
}

TEST_F(ShopInGame, TheRatePopupComesOnceAtItsLevelAndAHighRatingOpensTheStorePage) {
    Store({{"LEVEL_NUMBER", 2}, {"DAILY_REWARD", kJustClaimed}});
    Run({{"rate_us_after_level", 2}});
    Seconds(1.0);
    ASSERT_EQ(Ui()["screen"], "androidRatePopup");
    // The flag is already stored while the popup shows, before a star is chosen.
    EXPECT_EQ(State()["prefs"]["ANDROID_RATE_SHOWN"], 1);
    Click("AndroidRatePopup/Card/Stars/Star5");
    Click("AndroidRatePopup/Card/ButtonRate");
    Seconds(1.0);
    const json state = State();
    EXPECT_EQ(state["ui"]["screen"], "mainMenu");
    // Comparing the whole list also proves that the page was opened once and no other address was.
    EXPECT_EQ(state["device"]["openedUrls"], json::array({"market://details?id=com.snowsweep.game"}));
    BackToMainMenu();
    EXPECT_EQ(Ui()["screen"], "mainMenu") << "once in the game's lifetime";
}

}  // namespace
