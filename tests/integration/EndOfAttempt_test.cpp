// A destroyed car in the running game: the continue offer, its countdown, game over and the restart,
// driven headless through the automation driver.
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

// Runs attempts up to the destroyed car and what follows. Launch must come first, directly or
// through Play, because game is null until then and the other helpers dereference it.
class EndOfAttempt : public ::testing::Test {
protected:
    // The game on its main menu with these stored values; no daily reward comes in between.
    void Launch(const std::map<std::string, int>& prefs, nlohmann::json config = nlohmann::json::object()) {
        {
            // The inner block destroys the store before the game process starts on the same
            // database file.
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            for (const auto& [key, value] : prefs) {
                store.SetInt(key, value);
            }
        }
        // Set after the caller's values, on a copy of them, so it wins even if a test passes its
        // own setting.
        config["daily_reward_enabled"] = 0;
        const auto file = data.Path() / "remote.json";
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before the game reads it.
        std::ofstream(file) << config.dump();
        game = std::make_unique<GameProcess>(data.Path(), std::vector<std::string>{"--remote-config", file.string()});
        Seconds(2.0);
    }
    // The second level (index 1, two stages), played from the main menu, the car on its way.
    void Play(const nlohmann::json& config = nlohmann::json::object()) {
        Launch({{"LEVEL_NUMBER", 1}}, config);
        ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "MainMenu/PlayArea"}})["ok"]);
        Seconds(1.0);
        Key("LeftArrow");
        Seconds(0.5);
    }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    // Down and up each get a frame of their own, so the press and the release are not folded into
    // one update. A tap therefore also costs two frames of game time.
    void Key(const char* key) {
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
        game->Frames(1);
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
        game->Frames(1);
    }
    void Crash() { Key("W"); }
    std::string Screen() { return game->State()["ui"]["screen"]; }
    // The default of -1 keeps a value that was never stored apart from zero lives left.
    int Lives() { return game->State()["prefs"].value("DATA_SPECIAL_STAGE_LIVES", -1); }

    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

TEST_F(EndOfAttempt, TheContinueCountdownEndsInGameOverAndARestartStartsTheLevelAgain) {
    Play();
    Crash();
    // Together with the 0.2 s below this brackets the delay: no offer at 1.4 s after the crash, an
    // offer by 1.6 s.
    Seconds(1.4);
    EXPECT_EQ(Screen(), "gameplayMenu") << "the offer waits a moment after the crash";
    Seconds(0.2);
    EXPECT_EQ(Screen(), "continueMenu");
    // The offer is at most 0.2 s old here, so after 9.5 s its age is 9.5 to 9.7 s and it must
    // still be up. The next 0.6 s take it to at least 10.1 s, when the countdown must have run
    // out.
    Seconds(9.5);
    EXPECT_EQ(Screen(), "continueMenu");
    Seconds(0.6);
    EXPECT_EQ(Screen(), "gameOverMenu");
    const auto over = game->State();
    EXPECT_EQ(over["continues"], 2) << "running out spends no continue";
    Seconds(1.0);
    ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "GameOverMenu/SimpleView/RestartButton"}})["ok"]);
    game->Frames(2);
    const auto again = game->State();
    EXPECT_EQ(again["ui"]["screen"], "gameplayMenu");
    EXPECT_FALSE(again["car"]["car"]["dead"]);
    EXPECT_FALSE(again["car"]["car"]["started"]) << "the new car waits at the start";
    EXPECT_EQ(again["level"]["stage"], 0);
}

TEST_F(EndOfAttempt, WithAutoRestartTheLevelStartsAgainWithoutATouch) {
    Play({{"auto_restart", 1}});
    // Has to be sent before the crash, since the game over screen is expected two frames after it,
    // with no offer in between.
    game->Send({{"cmd", "ads"}, {"rewarded", "unavailable"}});  // no video, no continue offer
    Crash();
    game->Frames(2);
    EXPECT_EQ(Screen(), "gameOverMenu");
    // Brackets the automatic restart: game over still shows 1.1 s after it was seen, and 0.3 s
    // later the level is running again.
    Seconds(1.1);
    EXPECT_EQ(Screen(), "gameOverMenu");
    Seconds(0.3);
    const auto state = game->State();
    EXPECT_EQ(state["ui"]["screen"], "gameplayMenu");
    EXPECT_FALSE(state["car"]["car"]["dead"]);
    EXPECT_EQ(state["level"]["stage"], 0);
}

TEST_F(EndOfAttempt, AnAcceptedContinueBringsTheCarBackOnTheSameStage) {
    Play();
    Key("D");  // the first stage is cleared and the way to the second skipped
    Seconds(2.0);
    // Fatal on purpose: a continue accepted on stage 0 would look just like a restart of the level
    // and prove nothing about keeping the stage.
    ASSERT_EQ(game->State()["level"]["stage"], 1);
    // The car waits on the new stage too, so it needs another tap before it can be crashed on its
    // way.
    Key("LeftArrow");
    Seconds(0.5);
    Crash();
    Seconds(2.6);  // the offer, and the continue button has popped in
    ASSERT_EQ(Screen(), "continueMenu");
    ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "ContinueMenu/ContinueButton"}})["ok"]);
    game->Frames(2);
    const auto state = game->State();
    EXPECT_EQ(state["ui"]["screen"], "gameplayMenu");
    EXPECT_EQ(state["level"]["stage"], 1);
    // One of the two continues a new player has is spent. The countdown test sees both still there
    // after running out.
    EXPECT_EQ(state["continues"], 1);
    EXPECT_FALSE(state["car"]["car"]["dead"]);
    EXPECT_FALSE(state["car"]["car"]["started"]);
}

TEST_F(EndOfAttempt, InAChallengeTheCountdownRunningOutTakesALifeAndGameOverLetsItGo) {
    // Two lives are stored so that losing one still leaves a try; with a single life the try again
    // button checked at the end could not be justified by a life left.
    Launch({{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_STAGE_COUNTER", 5}, {"DATA_SPECIAL_STAGE_LIVES", 2}});
    ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "MainMenu/SpecialLevelButton/Face"}})["ok"]);
    Seconds(1.0);
    ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "ChallengeStartPopup/Card/StartButton"}})["ok"]);
    Seconds(1.0);
    ASSERT_TRUE(game->State()["level"]["special"].get<bool>());
    Key("LeftArrow");
    Seconds(0.5);
    Crash();
    Seconds(1.6);
    ASSERT_EQ(Screen(), "continueMenu");
    EXPECT_EQ(Lives(), 2) << "the offer takes nothing yet";
    // The offer was already up at this point, so 10.1 s more outlast the same countdown of about
    // ten seconds as in the first test.
    Seconds(10.1);
    EXPECT_EQ(Screen(), "gameOverMenu");
    EXPECT_EQ(Lives(), 1);
    const auto state = game->State();
    // A reference into state, which is why the snapshot is kept in a variable of its own; a
    // reference into a temporary would dangle.
    const auto& clickable = state["ui"]["clickable"];
    // The list holds full paths from the canvas down, whereas the click commands above leave out
    // the leading Canvas.
    EXPECT_NE(std::find(clickable.begin(), clickable.end(), "Canvas/GameOverMenu/SpecialView/TryAgainButton"),
              clickable.end())
        << "a life is left to try again with";
}

}  // namespace
