/*
 * Drives the game as a child process and judges it by its exit code, its log and the state it
 * reports as JSON. Each test gives the game a scratch data folder of its own, and the tests about
 * stored data start further processes on the same folder. Game time is advanced by commands, so a
 * test sends keys, lets frames or seconds pass, and then asks for the state again, because a state
 * read earlier does not follow the game.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

TEST(Startup, HeadlessRunReachesTheGameSceneAndExitsCleanly) {
    ScratchFolder data;
    std::string log;
    const int code = GameProcess::RunToExit({"--headless", "--seconds", "3", "--data-dir", data.Path().string()}, &log);
    EXPECT_EQ(code, 0) << log;
    EXPECT_NE(log.find("scene \"SampleScene\" loaded"), std::string::npos) << log;
}

TEST(Startup, LoadingBarFollowsTheServiceThenTheSceneLoadAndTheGameSceneComesUpOnce) {
    ScratchFolder data;
    GameProcess game(data.Path());
    std::vector<double> fills;
    std::string scene;
    // One frame per turn, so that every value the bar shows is recorded, including the one of the
    // frame in which the game scene appears. The bound of 120 frames ends the loop when the scene
    // never comes, and the assertion below then reports it.
    for (int frame = 0; frame < 120 && scene != "SampleScene"; ++frame) {
        game.Frames(1);
        auto state = game.State();
        fills.push_back(state["loadingBar"].get<double>());
        scene = state["scene"].get<std::string>();
    }
    ASSERT_EQ(scene, "SampleScene");
    ASSERT_GE(fills.size(), 3u);
    EXPECT_LT(fills.front(), 0.5) << "the bar starts inside the service's half";
    for (std::size_t i = 1; i < fills.size(); ++i) {
        EXPECT_GE(fills[i], fills[i - 1]) << "the bar never moves back (frame " << i << ")";
    }
    // Both bounds are strict: a bar that jumps from exactly 0.5 to 1.0 would pass the check for
    // never moving back, but fails here.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](double f) { return f > 0.5 && f < 1.0; }))
        << "the scene load shows in the upper half";
    // The further frames give a wrongly repeated load time to happen; it would add a third entry
    // to sceneLoads.
    game.Frames(30);
    auto state = game.State();
    EXPECT_EQ(state["sceneLoads"], (nlohmann::json{"Loading", "SampleScene"}));
    EXPECT_TRUE(state["registry"].is_object());
    // An exact count: adding or removing a registry entry means changing this number too.
    EXPECT_EQ(state["registry"].size(), 13u);
}

TEST(Startup, SlowMotionKeyHoldsTheTimeScaleAndScalesThePhysicsStep) {
    ScratchFolder data;
    GameProcess game(data.Path());
    game.Send({{"cmd", "seconds"}, {"s", 2}});
    ASSERT_EQ(game.State()["scene"], "SampleScene");

    // The key stays down over the ten frames until the "up" is sent, so this checks a held key and
    // not a single press.
    game.Send({{"cmd", "key"}, {"key", "S"}, {"state", "down"}});
    game.Frames(10);
    auto slow = game.State();
    EXPECT_FLOAT_EQ(slow["timeScale"].get<float>(), 0.2f);
    // The physics step shrinks with the time scale: 0.02 * 0.2 = 0.004.
    EXPECT_FLOAT_EQ(slow["fixedDeltaTime"].get<float>(), 0.004f);

    game.Send({{"cmd", "key"}, {"key", "S"}, {"state", "up"}});
    game.Frames(1);
    auto normal = game.State();
    EXPECT_FLOAT_EQ(normal["timeScale"].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(normal["fixedDeltaTime"].get<float>(), 0.02f);
}

TEST(Startup, BadCommandsAreAnsweredWithAnErrorAndTheGameGoesOn) {
    ScratchFolder data;
    GameProcess game(data.Path());
    // The lines go wrong at different points: text that is no JSON, JSON that is no object, an
    // unknown command, a frame count that is a string, a key name that is refused. They go through
    // SendLine as raw text, since the first could not be built as a JSON value.
    for (const char* line : {"not json", "[1,2]", R"({"cmd":"fly"})", R"({"cmd":"frames","n":"x"})",
                             R"({"cmd":"key","key":"F13","state":"down"})", R"({"cmd":"screenshot","path":"x.png"})"}) {
        auto answer = game.SendLine(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_FALSE(answer["error"].get<std::string>().empty()) << line;
    }
    // Valid commands must still work after the bad ones, and the quit is answered before the
    // process ends.
    EXPECT_EQ(game.Frames(2)["ok"], true);
    EXPECT_EQ(game.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(game.Wait(), 0);
}

TEST(Startup, StoredSettingsSurviveAKillRightAfterTheFirstLaunchWroteThem) {
    ScratchFolder data;
    {
        GameProcess game(data.Path());
        nlohmann::json prefs;
        // Polls frame by frame so that the kill falls right after the first launch's values
        // appear; 200 frames without them fail the assertion below.
        for (int i = 0; i < 200 && !prefs.contains("__FIRST__LAUNCH__"); ++i) {
            game.Frames(1);
            prefs = game.State()["prefs"];
        }
        ASSERT_TRUE(prefs.contains("__FIRST__LAUNCH__"));
        // A kill skips the orderly exit, so what the next game reads must already have been
        // stored. Waiting for the end keeps the two processes from using the folder at the same
        // time.
        game.Kill();
        game.Wait();
    }
    GameProcess again(data.Path());
    auto prefs = again.State()["prefs"];
    EXPECT_EQ(prefs["__FIRST__LAUNCH__"], 0);
    EXPECT_EQ(prefs["MUSIC"], 1) << "the served configuration turns the music on at the first launch";
    EXPECT_EQ(prefs["SOUND"], 1);
}

// The later game never writes over the first: it plays the stored progress, tells why nothing is saved,
// and the first one's progress is what the folder keeps.
TEST(Startup, ASecondGameOnTheSameDataFolderPlaysWithoutSavingBehindANotice) {
    ScratchFolder data;
    GameProcess first(data.Path());
    first.Send({{"cmd", "seconds"}, {"s", 2}});
    // The first game has to hold the saving before the second starts, or the two could swap roles.
    ASSERT_EQ(first.State()["saving"]["saving"], true);
    {
        GameProcess second(data.Path());
        second.Send({{"cmd", "seconds"}, {"s", 2}});
        const nlohmann::json state = second.State();
        EXPECT_EQ(state["scene"], "SampleScene");
        EXPECT_EQ(state["saving"]["saving"], false);
        const std::string reason = state["saving"]["reason"];
        EXPECT_NE(reason.find(data.Path().string()), std::string::npos) << reason;
        const auto& labels = state["ui"]["labels"];
        // The whole label text is compared, so the notice must carry the same reason the state
        // gives.
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const nlohmann::json& label) {
            return label["text"] == "Progress is not being saved: " + reason;
        })) << labels.dump();
        // Coins the second game earns are played on, not stored.
        second.Send({{"cmd", "key"}, {"key", "V"}, {"state", "down"}});
        second.Frames(2);
        EXPECT_EQ(second.State()["coins"], 25);
    }
    // The default of 0 lets a missing key pass as well as a stored zero; the second game's 25
    // coins would fail.
    EXPECT_EQ(first.State()["prefs"].value("CURRENCY", 0), 0);
    first.Send({{"cmd", "key"}, {"key", "B"}, {"state", "down"}});
    first.Frames(2);
    first.Kill();
    first.Wait();
    GameProcess next(data.Path());
    next.Send({{"cmd", "seconds"}, {"s", 2}});
    EXPECT_EQ(next.State()["saving"]["saving"], true) << "the lock went with the first game";
    // Exactly the first game's 250: had the second game's 25 been stored too, the amount would
    // differ.
    EXPECT_EQ(next.State()["prefs"].value("CURRENCY", 0), 250);
}

TEST(Startup, UnknownOptionAndMissingContentEachGiveOneClearMessage) {
    ScratchFolder data;
    std::string log;
    EXPECT_EQ(GameProcess::RunToExit({"--bogus"}, &log), 2);
    EXPECT_NE(log.find("unknown option \"--bogus\""), std::string::npos) << log;
    EXPECT_EQ(GameProcess::RunToExit({"--headless", "--frames", "1", "--data-dir", data.Path().string(), "--content",
                                      (data.Path() / "nowhere").string()},
                                     &log),
              1);
    // Only the second run is given this folder name, so the match cannot come from the first run's
    // message.
    EXPECT_NE(log.find("nowhere"), std::string::npos) << log;
}

// The content's remote_config.json is served unless a file is named, which replaces it whole.
TEST(Startup, TheServedConfigurationAppliesUnlessAnotherFileIsNamed) {
    ScratchFolder data;
    // Each call starts a process on the same data folder and ends it on return, before the next
    // call opens the folder.
    const auto served = [&](std::vector<std::string> args) {
        GameProcess game(data.Path(), std::move(args));
        game.Send({{"cmd", "seconds"}, {"s", 1}});  // past the ad service's start-up
        return game.State()["ads"]["configuration"]["values"];
    };
    const nlohmann::json byDefault = served({});
    EXPECT_EQ(byDefault["closest_snow_arrow"], 1);
    EXPECT_EQ(byDefault["controls_always_visible_level1"], 0);
    // Compares the whole object, so a value left over from the content's own file, such as
    // closest_snow_arrow, would fail it.
    EXPECT_EQ(served({"--remote-config", data.Write("remote.json", R"({"music_on": 0})").string()}),
              nlohmann::json({{"music_on", 0}}));
}

}  // namespace
