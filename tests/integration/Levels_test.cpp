/*
 * Checks which levels the game plays and how it moves through them: the tutorial, stage
 * transitions, level completion, and a generated level that survives a restart. Tests launch the
 * game themselves and hold it in a local pointer, so that one test can quit it and launch it again
 * on the same data folder. What carries over between the two runs is the preferences stored there.
 * Development keys clear stages at once, and the state and its analytics events show what
 * followed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

class Levels : public ::testing::Test {
protected:
    // A game on the data folder, run until its first level is up.
    std::unique_ptr<GameProcess> Launch() {
        auto game = std::make_unique<GameProcess>(data.Path());
        // Waits at most 40 * 0.25 = 10 s. The game is returned even when no level came up, so it
        // is for the test to check the level.
        for (int i = 0; i < 40 && !game->State()["level"].is_object(); ++i) {
            game->Send({{"cmd", "seconds"}, {"s", 0.25}});
        }
        return game;
    }
    static void Press(GameProcess& game, const char* key) {
        game.Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
        game.Frames(1);
        game.Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
        game.Frames(1);
    }
    // Keeps the order of the log, so back() is the latest event of that kind. Only the parameters
    // are returned, and the result is empty if nothing matches.
    static std::vector<nlohmann::json> Analytics(const nlohmann::json& state, const std::string& kind) {
        std::vector<nlohmann::json> found;
        for (const auto& event : state["analytics"]) {
            if (event["kind"] == kind) {
                found.push_back(event["parameters"]);
            }
        }
        return found;
    }
    // Seconds of game time until the stage transition in progress has ended.
    static double TransitionSeconds(GameProcess& game) {
        const double start = game.State()["time"].get<double>();
        // Looks every 0.05 s for at most 10 s, so the result can be up to one step too long. A
        // timeout gives -1, which no expected duration can match.
        for (int i = 0; i < 200; ++i) {
            game.Send({{"cmd", "seconds"}, {"s", 0.05}});
            auto state = game.State();
            if (state["transition"].is_null()) {
                return state["time"].get<double>() - start;
            }
        }
        return -1.0;
    }

    ScratchFolder data;
};

TEST_F(Levels, ANewPlayersFirstLevelIsTheTutorialPairOnTheSlowCar) {
    auto game = Launch();
    auto state = game->State();
    ASSERT_TRUE(state["level"].is_object()) << state.dump();
    EXPECT_EQ(state["level"]["index"], 0);
    EXPECT_EQ(state["level"]["stage"], 0);
    EXPECT_EQ(state["level"]["stageCount"], 2);
    EXPECT_EQ(state["level"]["special"], false);
    const auto started = Analytics(state, "stage_started");
    // Guards back() on the next line, which is undefined for an empty vector.
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back()["stage"], "300");
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(state["continues"], 2);
    EXPECT_TRUE(state["transition"].is_null());
    EXPECT_TRUE(state["prefs"].value("LEVEL_DATA_STORE", "").empty()) << "premade levels are not stored";

    game->Send({{"cmd", "key"}, {"key", "LeftArrow"}, {"state", "down"}});
    game->Frames(1);
    game->Send({{"cmd", "key"}, {"key", "LeftArrow"}, {"state", "up"}});
    double fastest = 0.0;
    // Samples the speed every 0.1 s for up to 3 s and keeps the highest value, since the car may
    // slow down or die before the end. Leaving at death keeps readings from a dead car out.
    for (int i = 0; i < 30; ++i) {
        game->Send({{"cmd", "seconds"}, {"s", 0.1}});
        const auto car = game->State()["car"]["car"];
        if (car["dead"].get<bool>()) {
            break;
        }
        fastest = std::max(fastest, car["speed"].get<double>());
    }
    EXPECT_GT(fastest, 13.0) << "the car got going";
    EXPECT_LE(fastest, 14.05) << "the tutorial's top speed";
}

TEST_F(Levels, ClearingStagesWithTheDevelopmentKeyRunsTheTransitionsAndAdvancesTheLevels) {
    auto game = Launch();
    Press(*game, "E");
    auto state = game->State();
    // Has to hold before the timing below: with no transition running, TransitionSeconds would
    // return after its first step.
    ASSERT_FALSE(state["transition"].is_null()) << "the magnet comes for the car";
    const double seconds = TransitionSeconds(*game);
    EXPECT_NEAR(seconds, 5.75, 0.25);
    state = game->State();
    EXPECT_EQ(state["level"]["stage"], 1);
    EXPECT_EQ(Analytics(state, "stage_started").back()["stage"], "301");

    Press(*game, "E");
    state = game->State();
    EXPECT_TRUE(state["transition"].is_null()) << "the last stage ends the level";
    EXPECT_EQ(state["level"]["complete"], true);
    EXPECT_EQ(state["prefs"]["LEVEL_NUMBER"], 1);
    EXPECT_EQ(state["prefs"]["DATA_SPECIAL_STAGE_COUNTER"], 1);
    const auto completed = Analytics(state, "level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["level"], 1);
    game->Send({{"cmd", "quit"}});
    // The first process must be gone before the next Launch. In the assignment below the new game
    // is started before the old object is destroyed, so without this wait both would run on the
    // same folder.
    EXPECT_EQ(game->Wait(), 0);

    game = Launch();
    state = game->State();
    EXPECT_EQ(state["level"]["index"], 1) << "the stored level number";
    EXPECT_EQ(state["level"]["stageCount"], 2);
    // Unlike E, which leaves a transition to sit through, D puts the car on the next stage within
    // the two frames of the press.
    Press(*game, "D");  // cleared, and the transition skipped
    state = game->State();
    EXPECT_EQ(state["level"]["stage"], 1);
    EXPECT_TRUE(state["transition"].is_null());
}

TEST_F(Levels, TheFirstGeneratedLevelIsStoredAndTheSameAfterARestart) {
    {
        // Closed again at the end of the block, before the game opens the same file.
        engine::SqlitePreferenceStore prefs(data.Path() / engine::SqlitePreferenceStore::kFileName);
        prefs.SetInt("LEVEL_NUMBER", 20);
    }
    auto game = Launch();
    auto state = game->State();
    ASSERT_EQ(state["level"]["index"], 20);
    // A copy rather than a reference, because state is overwritten after the restart and the names
    // are compared once more then.
    const auto names = state["level"]["stageNames"];
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        // rfind with position 0 looks only at the start of the name: "3:7" gives 0 and fails,
        // while "13:7" gives npos and passes.
        EXPECT_NE(name.get<std::string>().rfind("3:", 0), 0u) << "no premade-only stage in a generated level: " << name;
    }
    // The preference is a string that itself holds JSON, so it needs a parse of its own.
    const auto stored = nlohmann::json::parse(state["prefs"]["LEVEL_DATA_STORE"].get<std::string>());
    EXPECT_EQ(stored["Stages"], names);
    game->Send({{"cmd", "quit"}});
    EXPECT_EQ(game->Wait(), 0);

    game = Launch();
    state = game->State();
    EXPECT_EQ(state["level"]["index"], 20);
    EXPECT_EQ(state["level"]["stageNames"], names);
}

}  // namespace
