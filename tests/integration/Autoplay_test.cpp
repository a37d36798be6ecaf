// The bot in the real game, headless under the driver: it plays the stage on screen to the end without
// losing the car, and the driver switches it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

constexpr double kPoll = 0.5;        // game seconds between two looks at the state
constexpr double kTimeLimit = 200.0;  // game seconds the first stage may take

// Null while the loading scene shows.
bool CarDead(const nlohmann::json& state) {
    const nlohmann::json car = state.value("car", nlohmann::json()).is_object() ? state["car"].value("car", nlohmann::json())
                                                                                 : nlohmann::json();
    return car.is_object() && car.value("dead", false);
}
int StagesCleared(const nlohmann::json& state) {
    const nlohmann::json bot = state.value("autoplay", nlohmann::json());
    return bot.is_object() ? bot.value("stagesCleared", 0) : 0;
}

TEST(Autoplay, ClearsTheStageOnScreenWithoutLosingTheCar) {
    ScratchFolder data;
    GameProcess game(data.Path(), {"--autoplay"});
    nlohmann::json state;
    double played = 0.0;
    for (; played < kTimeLimit; played += kPoll) {
        game.Send({{"cmd", "seconds"}, {"s", kPoll}});
        state = game.State();
        ASSERT_FALSE(CarDead(state)) << "lost the car after " << played << " s: " << state["car"].dump() << " "
                                     << state["autoplay"].dump() << " " << state["level"].dump();
        if (StagesCleared(state) >= 1) {
            break;
        }
    }
    EXPECT_GE(StagesCleared(state), 1)
        << "after " << played << " s: " << state["snow"].dump() << " " << state["level"].dump();
    EXPECT_TRUE(state["autoplay"]["on"].get<bool>());
}

// A slow window (software drawing) runs at a third of the headless frame rate, in frames of uneven length
// against the physics step. The fifth level's kite-shaped first stage turns sharply at its far corner.
TEST(Autoplay, KeepsTheCarOnTheArenaAtASlowFrameRate) {
    for (const char* frame : {"0.055", "0.06"}) {
        ScratchFolder data;
        {
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            store.SetInt("LEVEL_NUMBER", 4);
        }
        GameProcess game(data.Path(), {"--autoplay", "--dt", frame});
        for (double played = 0.0; played < 20.0; played += kPoll) {
            game.Send({{"cmd", "seconds"}, {"s", kPoll}});
            const nlohmann::json state = game.State();
            ASSERT_FALSE(CarDead(state)) << "frames of " << frame << " s: lost the car after " << played << " s: "
                                         << state["car"].dump() << " " << state["level"].dump();
        }
    }
}

TEST(Autoplay, BurstsASnowmanThatHoldsTheStageOpen) {
    ScratchFolder data;
    GameProcess game(data.Path(), {"--autoplay"});
    game.Send({{"cmd", "seconds"}, {"s", 3}});
    // The development key puts a snowman 7 m to the west of the car: wait until that is on the arena and
    // away from its far ends, where the car could not reach a spot it never drove over.
    const auto inside = [&] {
        const nlohmann::json at = game.State()["car"]["car"]["position"];
        return at[0].get<double>() >= 0.0 && std::abs(at[2].get<double>()) <= 10.0;
    };
    for (int i = 0; i < 100 && !inside(); ++i) {
        game.Send({{"cmd", "seconds"}, {"s", 0.1}});
    }
    game.Send({{"cmd", "key"}, {"key", "M"}, {"state", "down"}});
    game.Frames(1);
    game.Send({{"cmd", "key"}, {"key", "M"}, {"state", "up"}});
    // Looked at a tenth of a second after it came (the bot has looked again by then), unless the car
    // was on its way there anyway and has burst it already.
    nlohmann::json snowmen;
    for (int i = 0; i < 20 && snowmen.empty(); ++i) {
        game.Send({{"cmd", "seconds"}, {"s", 0.1}});
        snowmen = game.State()["pickups"]["snowmanSpawner"]["snowmen"];
    }
    ASSERT_FALSE(snowmen.empty()) << "no snowman came";
    game.Send({{"cmd", "seconds"}, {"s", 0.1}});
    const nlohmann::json state = game.State();
    snowmen = state["pickups"]["snowmanSpawner"]["snowmen"];
    if (!snowmen.empty() && snowmen[0]["alive"].get<bool>()) {
        EXPECT_EQ(state["autoplay"]["target"], (nlohmann::json{snowmen[0]["position"][0], snowmen[0]["position"][2]}))
            << "the snowman holds the stage open: it comes first";
    }
    bool burst = false;
    for (int i = 0; i < 20 && !burst; ++i) {
        game.Send({{"cmd", "seconds"}, {"s", kPoll}});
        snowmen = game.State()["pickups"]["snowmanSpawner"]["snowmen"];
        burst = snowmen.empty() || !snowmen[0]["alive"].get<bool>();
    }
    EXPECT_TRUE(burst) << snowmen.dump();
}

TEST(Autoplay, TheDriverSwitchesTheBotAndRefusesAnythingButASwitch) {
    ScratchFolder data;
    GameProcess game(data.Path());
    game.Send({{"cmd", "seconds"}, {"s", 3}});
    EXPECT_FALSE(game.State()["autoplay"]["on"].get<bool>());
    EXPECT_FALSE(game.State()["car"]["car"]["started"].get<bool>()) << "nobody touched the car";

    const nlohmann::json answer = game.Send({{"cmd", "autoplay"}, {"on", true}});
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_TRUE(answer["on"].get<bool>());
    game.Send({{"cmd", "seconds"}, {"s", 3}});
    nlohmann::json state = game.State();
    EXPECT_TRUE(state["autoplay"]["on"].get<bool>());
    EXPECT_TRUE(state["car"]["car"]["started"].get<bool>()) << "the bot set off";
    EXPECT_LT(state["snow"]["remaining"].get<int>(), state["snow"]["total"].get<int>());

    const nlohmann::json refused = game.Send({{"cmd", "autoplay"}, {"on", "yes"}});
    EXPECT_FALSE(refused["ok"].get<bool>());
    EXPECT_NE(refused.value("error", "").find("\"on\""), std::string::npos) << refused.dump();
    EXPECT_TRUE(game.State()["autoplay"]["on"].get<bool>()) << "a refused command changes nothing";

    game.Send({{"cmd", "autoplay"}, {"on", false}});
    game.Send({{"cmd", "frames"}, {"n", 3}});
    state = game.State();
    EXPECT_FALSE(state["autoplay"]["on"].get<bool>());
    EXPECT_EQ(state["autoplay"]["steering"], 0) << "switched off, its finger is off the screen";
}

}  // namespace
