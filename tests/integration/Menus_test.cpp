/*
 * Walks through the menus of the running game by clicking paths in the interface and reading back
 * the open panels, labels, sounds and stored settings. Start prepares the preferences and the
 * remote configuration on disk, and only then launches the game, which makes it the first call of
 * each test. After a click the tests mostly let a second pass so that the panels can change before
 * they are read.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

class MenusInGame : public ::testing::Test {
protected:
    void Start(int level) {
        {
            // Lives only in this block, so the database is closed before the game process opens
            // it.
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            store.SetInt("LEVEL_NUMBER", level);
            // A known starting value, so that one tap on the sound row has to end at 0.
            store.SetInt("SOUND", 1);
            // Claimed "in the future", so no daily reward offer comes in between.
            store.SetString("DAILY_REWARD", R"({"lastClaimTimestamp":2100000000})");
        }
        // The daily reward offer would cover the main menu of a new player.
        {
            // The end of the block closes the stream, which flushes the file before the game is
            // told to read it.
            std::ofstream remote(data.Path() / "remote.json");
            remote << R"({"daily_reward_enabled": 0})";
        }
        game = std::make_unique<GameProcess>(
            data.Path(), std::vector<std::string>{"--remote-config", (data.Path() / "remote.json").string()});
        Seconds(2.0);
        ASSERT_EQ(game->State()["scene"], "SampleScene");
    }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    nlohmann::json Click(const std::string& path) { return game->Send({{"cmd", "click"}, {"path", path}}); }
    nlohmann::json Ui() { return game->State()["ui"]; }
    // Matches the whole text of a label, not a part of it, and case matters.
    static bool HasLabel(const nlohmann::json& ui, const std::string& text) {
        const auto& labels = ui["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l["text"] == text; });
    }
    // Counts every click sound in the play log so far, not just recent ones, so a test compares
    // two counts rather than expecting a fixed number.
    int Clicks() {
        int clicks = 0;
        // Held in a variable because the loop runs over a reference into it; looping straight over
        // a part of the returned temporary could leave that reference dangling.
        const auto state = game->State();
        for (const auto& play : state["soundEffects"]["plays"]) {
            clicks += play["name"] == "uiClick";
        }
        return clicks;
    }

    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

TEST_F(MenusInGame, TheFirstLaunchOffersOnlyTheHintAndTheTapToPlay) {
    Start(0);
    const auto ui = Ui();
    EXPECT_EQ(ui["screen"], "mainMenu");
    // Braces around one string make an array with one element, so this demands that the main menu
    // is the only open panel.
    EXPECT_EQ(ui["panels"], nlohmann::json{"MainMenu"});
    // Besides the debug menu's corner button, which driven runs always have.
    EXPECT_EQ(ui["clickable"], (nlohmann::json{"Canvas/MainMenu/PlayArea", "DebugButton/Open"}));
    EXPECT_TRUE(HasLabel(ui, "CLEAR ALL THE SNOW!"));
    EXPECT_TRUE(HasLabel(ui, "TAP TO PLAY"));
}

TEST_F(MenusInGame, TheBackKeyInSettingsReturnsToTheMainMenuWithAClick) {
    Start(3);
    ASSERT_TRUE(Click("MainMenu/Settings")["ok"]);
    Seconds(1.0);
    auto ui = Ui();
    EXPECT_EQ(ui["panels"], nlohmann::json{"SettingsMenu"});
    EXPECT_TRUE(HasLabel(ui, "SETTINGS"));
    // Taken after the click that opened the settings, so that only the sound of the back key adds
    // to it.
    const int clicks = Clicks();

    game->Send({{"cmd", "key"}, {"key", "Escape"}, {"state", "down"}});
    game->Frames(1);
    game->Send({{"cmd", "key"}, {"key", "Escape"}, {"state", "up"}});
    Seconds(1.0);
    ui = Ui();
    EXPECT_EQ(ui["screen"], "mainMenu");
    EXPECT_EQ(ui["panels"], nlohmann::json{"MainMenu"});
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(MenusInGame, TappingTheSoundRowSwitchesTheStoredSoundOff) {
    Start(3);
    Click("MainMenu/Settings");
    Seconds(1.0);
    ASSERT_TRUE(Click("SettingsMenu/Card/Rows/SoundButton")["ok"]);
    Seconds(1.0);
    EXPECT_EQ(game->State()["prefs"]["SOUND"], 0);
    EXPECT_TRUE(HasLabel(Ui(), "OFF"));
}

TEST_F(MenusInGame, ThePauseFreezesTheCarAndSilencesTheGameUntilResumed) {
    Start(3);
    ASSERT_TRUE(Click("MainMenu/PlayArea")["ok"]);
    Seconds(1.0);
    // The touch sets the car going, and no matching release is sent in this test.
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 400}, {"y", 300}, {"phase", "down"}});
    Seconds(1.5);
    ASSERT_TRUE(Click("GameplayMenu/PauseButton")["ok"]) << "the pause is offered once the car drives";
    // One snapshot serves both as the paused state to check and as the position to compare with
    // later.
    const auto paused = game->State();
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_EQ(paused["ui"]["panels"], (nlohmann::json{"GameplayMenu", "PauseMenu"}));
    EXPECT_EQ(paused["sounds"]["paused"], true);
    EXPECT_EQ(paused["sounds"]["masterVolume"], 0.0);
    // The driver still steps a second here, but with a time scale of 0 the car must not move at
    // all, hence the exact comparison of positions.
    Seconds(1.0);
    EXPECT_EQ(game->State()["car"]["car"]["position"], paused["car"]["car"]["position"]) << "the car stands still";

    ASSERT_TRUE(Click("PauseMenu/Card/Resume")["ok"]);
    const auto resumed = game->State();
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_EQ(resumed["ui"]["panels"], nlohmann::json{"GameplayMenu"});
    EXPECT_EQ(resumed["sounds"]["paused"], false);
    EXPECT_EQ(resumed["sounds"]["masterVolume"], 1.0);
    Seconds(0.5);
    // Compared with the position from the pause, so a clock that runs again without moving the car
    // would still fail.
    EXPECT_NE(game->State()["car"]["car"]["position"], paused["car"]["car"]["position"]) << "and drives on";
}

}  // namespace
