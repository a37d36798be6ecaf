/*
 * Checks the testers' menu and the development keys in the running game. The fixture writes a
 * preference store and a remote configuration into a scratch folder, starts the game process on
 * them and steps it until the level is up. The tests then click items or press keys through the
 * driver and read the results from the JSON state. Since nothing moves on between commands, a test
 * must ask for frames or seconds before an effect that takes time can show. Start can be called
 * again for a fresh game, which the table-driven tests do for each case.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::json;
using testing_support::GameProcess;

// Any test that needs a level must call Start first, because game is null until then.
class DebugTools : public ::testing::Test {
public:  // the key table reaches in through a reference
    // A new player's game at a stored level index, with `stored` texts in the store and `remote` as the
    // remote configuration, run until the level is up behind the main menu.
    void Start(int level = 0, const json& remote = json::object(),
               const std::map<std::string, std::string>& stored = {}) {
        // The previous process has to be gone before its folder is deleted and a new store is
        // written there.
        game.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        {
            // The inner block closes this store before the game opens the same file.
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            store.SetInt("LEVEL_NUMBER", level);
            for (const auto& [key, text] : stored) {
                store.SetString(key, text);
            }
        }
        const std::string config = data.Write("remote.json", remote.dump()).string();
        game = std::make_unique<GameProcess>(data.Path(), std::vector<std::string>{"--remote-config", config});
        // Steps through the loading scene, where level is not an object yet, for at most 40 x 0.25
        // = 10 s.
        for (int i = 0; i < 40 && !State()["level"].is_object(); ++i) {
            Seconds(0.25);
        }
        // Ends Start but not the test that called it.
        ASSERT_TRUE(State()["level"].is_object());
    }

    json State() { return game->State(); }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    void Key(const std::string& key, const char* state) { game->Send({{"cmd", "key"}, {"key", key}, {"state", state}}); }
    // The frame after "down" lets the game see the key held, and the one after "up" lets it see
    // the release, so two presses in a row count as two.
    void Press(const std::string& key) {
        Key(key, "down");
        game->Frames(1);
        Key(key, "up");
        game->Frames(1);
    }
    json Click(const std::string& path) {
        json answer = game->Send({{"cmd", "click"}, {"path", path}});
        // A refused click is recorded as a failure but does not stop the test.
        EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answer;
    }
    json Menu() { return State()["debugUI"]; }
    void OpenMenu() {
        Press("Q");
        ASSERT_TRUE(Menu()["open"]);
    }
    // The index follows the menu's order from 0, so a new or moved item shifts the numbers the
    // tests use.
    std::string ItemLabel(int index) { return Menu()["items"][index]; }
    // Runs until `done` holds for the state, for at most `seconds`; answers whether it came to hold.
    bool RunUntil(const std::function<bool(const json&)>& done, double seconds = 8.0) {
        for (double t = 0.0; t < seconds; t += 0.1) {
            if (done(State())) {
                return true;
            }
            Seconds(0.1);
        }
        // The last step has not been looked at yet; this counts a condition that came true right
        // at the limit.
        return done(State());
    }

    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

TEST_F(DebugTools, TheMenuOpensFromQuickTapsOnItsCornerButtonOrTheKeyAndBuildsItsItemsOnce) {
    Start();
    EXPECT_EQ(State()["registry"]["debugUI"], true);
    // The items are not built at start but when the menu is first shown.
    EXPECT_EQ(Menu()["initialized"], false);
    // Three clicks with no game time asked for between them count as quick taps.
    for (int tap = 0; tap < 3; ++tap) {
        Click("DebugButton/Open");
    }
    json state = State();
    ASSERT_TRUE(state["debugUI"]["open"]);
    EXPECT_EQ(state["timeScale"], 0.0) << "the game stands still under the menu";
    Click("DebugUI/Card/Close");
    EXPECT_EQ(State()["timeScale"], 1.0);
    // The second showing, this time by key; items built again would make 28 instead of 14.
    OpenMenu();

    state = State();
    const json items = state["debugUI"]["items"];
    ASSERT_EQ(items.size(), 14u) << "a second showing adds nothing";
    EXPECT_EQ(items.front(), "Coin Chance Multiplier");
    EXPECT_EQ(items.back(), "Unlock Challenge");
    std::vector<std::string> shown;
    for (const auto& label : state["ui"]["labels"]) {
        shown.push_back(label["text"]);
    }
    for (const auto& item : items) {
        // Each item's text must be on screen exactly once: 0 would be an item that is not drawn, 2
        // one that was built twice.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), item.get<std::string>()), 1) << item;
    }
}

TEST_F(DebugTools, TheCarItemWrapsAtBothEndsOfTheCollectionAndDrivesTheChosenCar) {
    Start();
    const json unlocks = State()["cars"]["unlocks"];
    ASSERT_GE(unlocks.size(), 2u);
    // The last index, not the number of cars. The label shows it on both sides: with 10 cars, left
    // of car 0 reads "Car [9/9]".
    const int last = static_cast<int>(unlocks.size()) - 1;
    OpenMenu();

    Click("ItemList/Car/Left");
    json state = State();
    EXPECT_EQ(state["cars"]["selected"], unlocks.back()["name"]) << "left of car 0 is the last car";
    EXPECT_EQ(state["debugUI"]["carToLoadIndex"], last);
    EXPECT_EQ(state["debugUI"]["items"][2], "Car [" + std::to_string(last) + "/" + std::to_string(last) + "]");
    EXPECT_GT(state["cars"]["unlocks"].back()["tier"], 0) << "and it is unlocked";

    Click("ItemList/Car/Right");
    state = State();
    EXPECT_EQ(state["cars"]["selected"], unlocks.front()["name"]) << "right of the last car is car 0";
    EXPECT_EQ(ItemLabel(2), "Car [0/" + std::to_string(last) + "]");
}

TEST_F(DebugTools, GroundColorLeftAtZeroStaysAtZeroAndRightRetintsTheGround) {
    Start();
    // Taken before the menu is touched, as the tint both clicks are compared with.
    const json tint = State()["visuals"]["groundTint"];
    OpenMenu();
    Click("ItemList/GroundColor/Left");
    json state = State();
    // Unlike the car item this one does not wrap, so Left at 0 leaves both number and tint alone.
    EXPECT_EQ(state["debugUI"]["groundColorOffset"], 0);
    EXPECT_EQ(state["debugUI"]["items"][8], "Ground Color Offset 0");
    EXPECT_EQ(state["visuals"]["groundTint"], tint);

    Click("ItemList/GroundColor/Right");
    state = State();
    EXPECT_EQ(state["debugUI"]["groundColorOffset"], 1);
    EXPECT_EQ(state["debugUI"]["items"][8], "Ground Color Offset 1");
    EXPECT_NE(state["visuals"]["groundTint"], tint);
}

TEST_F(DebugTools, TheButtonsActThroughTheCollectionAndTheCoinBalance) {
    Start();
    OpenMenu();
    const json before = State();
    Click("ItemList/AddCoins/Background");
    Click("ItemList/UpgradeCurrentCar/Background");
    json state = State();
    EXPECT_EQ(state["coins"], before["coins"].get<int>() + 250);
    EXPECT_EQ(state["cars"]["selectedTier"], before["cars"]["selectedTier"].get<int>() + 1);

    // A new player owns just the starting car, so without a second car the reset would have
    // nothing to take away and the count would prove nothing.
    Click("ItemList/Car/Left");  // unlocks the last car
    Click("ItemList/ResetUnlocks/Background");
    state = State();
    int owned = 0;
    for (const auto& car : state["cars"]["unlocks"]) {
        // Adds 1 for each owned car; tier 0 means the car is locked.
        owned += car["tier"].get<int>() > 0;
    }
    EXPECT_EQ(owned, 1) << "only the starting car is left";
}

TEST_F(DebugTools, TheGrassVisualItemCyclesTheSnowLooksAndLaysTheSnowOutAgain) {
    Start();
    OpenMenu();
    Click("ItemList/GrassVisual/Left");
    const std::string label = ItemLabel(4);
    ASSERT_EQ(label.rfind("Grass Visual ", 0), 0u) << label;
    // The text behind the slash, the highest look index: "Grass Visual 5/5" gives "5".
    const std::string last = label.substr(label.find('/') + 1);
    EXPECT_EQ(label, "Grass Visual " + last + "/" + last) << "left of the first look is the last";
    // The looks space their tufts differently, so a full round changes the count of the field.
    std::set<int> totals{State()["snow"]["total"].get<int>()};
    // The item stands on the last look, so the first Right wraps to 0 and the loop ends on the
    // last one again, having shown each look once.
    for (int look = 0; look <= std::stoi(last); ++look) {
        Click("ItemList/GrassVisual/Right");
        EXPECT_EQ(ItemLabel(4), "Grass Visual " + std::to_string(look) + "/" + last);
        totals.insert(State()["snow"]["total"].get<int>());
    }
    EXPECT_GT(totals.size(), 1u);
}

TEST_F(DebugTools, TheItemsThatCloseTheMenuLetTheGameRunAgain) {
    struct Case {
        const char* item;
        std::function<bool(const json&)> effect;
    };
    // For the skips either sign will do, because the state may be read before or after the next
    // stage is laid out: no snow left, or already on stage 1.
    const std::vector<Case> cases{
        {"SpawnUICoinsForAd", [](const json& s) { return !s["pickups"]["coins"].empty(); }},
        {"SkipStage", [](const json& s) { return s["snow"]["remaining"] == 0 || s["level"]["stage"] == 1; }},
        {"SkipStageFast", [](const json& s) { return s["snow"]["remaining"] == 0 || s["level"]["stage"] == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Start();
        OpenMenu();
        ASSERT_EQ(State()["timeScale"], 0.0);
        Click(std::string("ItemList/") + c.item + "/Background");
        const json state = State();
        EXPECT_EQ(state["debugUI"]["open"], false);
        EXPECT_EQ(state["timeScale"], 1.0);
        // The f matters: 0.02f widened to double is not the same number as 0.02, and this
        // comparison is exact.
        EXPECT_EQ(state["fixedDeltaTime"], 0.02f);
        // Closing the menu sets time going again, and the effect has to show within 1 s of it.
        EXPECT_TRUE(RunUntil(c.effect, 1.0));
        game.reset();
    }
}

TEST_F(DebugTools, SkipStageGoesThroughTheTransitionAndTheFastSkipWithoutIt) {
    struct Case {
        const char* item;
        bool transition;
    };
    for (const Case& c : {Case{"SkipStage", true}, Case{"SkipStageFast", false}}) {
        SCOPED_TRACE(c.item);
        Start();
        // Stages count from 0, so reaching stage 1 takes a level with at least two.
        ASSERT_GE(State()["level"]["stageCount"], 2);
        OpenMenu();
        Click(std::string("ItemList/") + c.item + "/Background");
        bool sawTransition = false;
        // Remembers whether a transition was up at any look on the way, since it is over by the
        // time the condition holds. Asking for snow as well keeps the emptied field of the old
        // stage from counting.
        EXPECT_TRUE(RunUntil([&](const json& s) {
            sawTransition = sawTransition || !s["transition"].is_null();
            return s["level"]["stage"] == 1 && s["transition"].is_null() && s["snow"]["remaining"] > 0;
        }, 20.0)) << "the next stage is laid out";
        EXPECT_EQ(sawTransition, c.transition);
        // Snow cleared at a stroke by the skip must not bring the snowman that may come with snow
        // cleared by driving.
        EXPECT_EQ(State()["pickups"]["snowmanSpawner"]["snowmanSpawned"], false) << "no snowman from the cleared snow";
        game.reset();
    }
}

TEST_F(DebugTools, ChallengeItemsStoreTheChallengeNumberAndTheCounter) {
    Start(3);
    // Different goals for the first and the later challenges, so the counter stored at the end
    // tells which of the two was used.
    game->Send({{"cmd", "config"}, {"values", {{"special_level_goal", 7}, {"special_level_goal_first", 3}}}});
    OpenMenu();
    EXPECT_EQ(ItemLabel(9), "Special Level 0");
    // At 0 the number stays put, yet the click still starts the challenge, as the next checks
    // show.
    Click("ItemList/SpecialLevel/Left");
    json state = State();
    // Falls back to 0 because the key need not be in the store when nothing has changed the
    // number.
    EXPECT_EQ(state["prefs"].value("DATA_SPECIAL_LEVEL_NUMBER", 0), 0) << "never below 0";
    EXPECT_EQ(state["level"]["special"], true);
    EXPECT_EQ(state["ui"]["screen"], "gameplayMenu");
    Click("ItemList/SpecialLevel/Right");
    Click("ItemList/SpecialLevel/Right");
    EXPECT_EQ(ItemLabel(9), "Special Level 2");

    Click("ItemList/UnlockChallenge/Background");
    // The two clicks to the right left the challenge number at 2, so the goal is 7 and not the 3
    // of the first challenge.
    EXPECT_EQ(State()["prefs"]["DATA_SPECIAL_STAGE_COUNTER"], 7) << "the goal after the first challenge";
}

TEST_F(DebugTools, ResetDailyTimerLetsTheDailyRewardBeOfferedAgain) {
    constexpr int kServerTime = 1'700'000'000;
    // Claimed at the very second the server reports, so no waiting time has passed yet.
    const json claimedNow = {{"totalRewardsClaimed", 1}, {"lastClaimTimestamp", kServerTime}, {"lastClaimedCarRequirement", 0}};
    Start(3, {{"timestamp", kServerTime}}, {{"DAILY_REWARD", claimedNow.dump()}});
    Seconds(1.5);
    Press("J");
    EXPECT_EQ(State()["ui"]["panels"], json{"MainMenu"}) << "nothing to claim so soon after a claim";

    OpenMenu();
    Click("ItemList/ResetDailyTimer/Background");
    // The preference holds JSON as text, so it takes a second parse to reach the stamp.
    EXPECT_EQ(json::parse(State()["prefs"]["DAILY_REWARD"].get<std::string>())["lastClaimTimestamp"], 0);
    // The same key closes the menu again before the daily reward is asked for.
    Press("Q");
    Press("J");
    EXPECT_EQ(State()["ui"]["screen"], "dailyRewardPopup");
}

// Every development key the game reads, pressed through the driver.
TEST_F(DebugTools, EveryDevelopmentKeyWorksThroughTheDriver) {
    struct Case {
        const char* key;
        std::function<void(DebugTools&)> check;
    };
    const std::vector<Case> cases{
        {"S",
         [](DebugTools& t) {
             // Held rather than pressed, because the slow motion lasts only while the key is down.
             t.Key("S", "down");
             t.game->Frames(1);
             json s = t.State();
             EXPECT_FLOAT_EQ(s["timeScale"].get<float>(), 0.2f);
             // The physics step shrinks with the time scale, 0.2 x 0.02 = 0.004, and both must
             // come back on release.
             EXPECT_FLOAT_EQ(s["fixedDeltaTime"].get<float>(), 0.004f);
             t.Key("S", "up");
             t.game->Frames(1);
             s = t.State();
             EXPECT_EQ(s["timeScale"], 1.0);
             EXPECT_FLOAT_EQ(s["fixedDeltaTime"].get<float>(), 0.02f);
         }},
        {"E",
         [](DebugTools& t) {
             t.Press("E");
             EXPECT_EQ(t.State()["snow"]["remaining"], 0);
             // E empties the field and the stage then ends through the transition; D, the next
             // case, reaches stage 1 without one.
             EXPECT_TRUE(t.RunUntil([](const json& s) { return !s["transition"].is_null(); }));
         }},
        {"D",
         [](DebugTools& t) {
             t.Press("D");
             EXPECT_TRUE(t.RunUntil([](const json& s) { return s["level"]["stage"] == 1 && s["snow"]["remaining"] > 0; }));
             EXPECT_TRUE(t.State()["transition"].is_null());
         }},
        {"W",
         [](DebugTools& t) {
             t.Press("W");
             EXPECT_EQ(t.State()["car"]["car"]["dead"], true);
             // The fourth level offers a continue while a video is there.
             EXPECT_TRUE(t.RunUntil([](const json& s) { return s["ui"]["screen"] == "continueMenu"; }));
         }},
        {"N", [](DebugTools& t) { t.Press("N"); EXPECT_EQ(t.State()["pickups"]["coins"].size(), 1u); }},
        {"M", [](DebugTools& t) { t.Press("M"); EXPECT_EQ(t.State()["pickups"]["snowmanSpawner"]["isSpawning"], true); }},
        {"B",
         [](DebugTools& t) {
             t.Press("B");
             // A new player starts with no coins, so the stored balance is exactly what the burst
             // paid: 250 here, 25 for V.
             EXPECT_TRUE(t.RunUntil([](const json& s) { return s["prefs"].value("CURRENCY", 0) == 250; }));
         }},
        {"V",
         [](DebugTools& t) {
             t.Press("V");
             EXPECT_TRUE(t.RunUntil([](const json& s) { return s["prefs"].value("CURRENCY", 0) == 25; }));
         }},
        {"G",
         [](DebugTools& t) {
             t.Press("LeftArrow");  // the car starts and clears some snow, and drives on past it
             // At least 31 tufts must be gone, which keeps the limit of a quarter further down at
             // 7 or more.
             ASSERT_TRUE(t.RunUntil([](const json& s) { return s["snow"]["destroyed"] > 30; }));
             // No count can equal -1, so the first look never passes for standing still.
             int last = -1;
             // Holds once two looks 0.1 s apart give the same count, meaning the car is no longer
             // cutting snow when G is pressed.
             ASSERT_TRUE(t.RunUntil([&last](const json& s) {
                 const int now = s["snow"]["destroyed"];
                 const bool still = now == last;
                 last = now;
                 return still;
             }));
             const int cleared = t.State()["snow"]["destroyed"];
             t.Press("G");
             // Laid out afresh: only what the car cleared in the two frames of the press is gone.
             const json snow = t.State()["snow"];
             EXPECT_LT(snow["destroyed"].get<int>(), cleared / 4);
             // Laying the snow out again must keep the books straight: every tuft of the total is
             // either left or destroyed.
             EXPECT_EQ(snow["remaining"].get<int>() + snow["destroyed"].get<int>(), snow["total"].get<int>());
         }},
        {"Z",
         [](DebugTools& t) {
             t.Press("Z");
             std::ifstream log(t.data.Path() / "snowsweep.log");
             const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
             // The picture itself is the window's (the render suite takes one); headless it says why not.
             EXPECT_NE(text.find("SimpleScreenshot: no screenshot taken: screenshots need the window"), std::string::npos);
         }},
        {"Q", [](DebugTools& t) { t.Press("Q"); EXPECT_EQ(t.State()["debugUI"]["open"], true); }},
        {"K",
         [](DebugTools& t) {
             // Starts play from the main menu first, so that the joystick is switched on during a
             // drive.
             t.Click("MainMenu/PlayArea");
             t.Press("K");
             EXPECT_EQ(t.State()["joystick"]["active"], true);
             t.game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 270}, {"y", 300}, {"phase", "down"}});
             // A frame between the touches makes the game see the finger land before it moves;
             // that landing point becomes the start point.
             t.game->Frames(1);
             t.game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 330}, {"y", 300}, {"phase", "move"}});
             t.game->Frames(1);
             const json joystick = t.State()["joystick"];
             EXPECT_EQ(joystick["startPoint"], json({270.0, 300.0}));
             // The finger went from x 270 to 330 with y unchanged, so the input points to the
             // right.
             EXPECT_GT(joystick["input"][0], 0.5);
             t.Press("K");
             EXPECT_EQ(t.State()["joystick"]["active"], false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        // Index 3 is the fourth level. Each key gets a new game, so coins, slow motion or a lost
        // car from one case cannot reach the next.
        Start(3);
        // A failed ASSERT inside a check ends that check alone, and the remaining keys are still
        // tried.
        c.check(*this);
        game.reset();
    }
}

}  // namespace
