/*
 * Drives the game through GameProcess by sending key and time commands, then judges the outcome
 * from JSON state snapshots: car, snow, camera, draw calls and analytics. Each test gets its own
 * game on its own scratch folder and starts two seconds in, once SampleScene is confirmed. A key
 * stays down until the test sends its "up", so press, wait and release have to come in that order.
 */
#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

class Driving : public ::testing::Test {
protected:
    void SetUp() override {
        game.Send({{"cmd", "seconds"}, {"s", 2}});
        ASSERT_EQ(game.State()["scene"], "SampleScene");
    }
    nlohmann::json Car() { return game.State()["car"]["car"]; }
    void Key(const char* key, const char* state) { game.Send({{"cmd", "key"}, {"key", key}, {"state", state}}); }
    // Works on a snapshot the caller already holds, so the count belongs to the same moment as the
    // car and camera values read from it.
    static int LevelFailures(const nlohmann::json& state) {
        int count = 0;
        for (const auto& event : state["analytics"]) {
            count += event["kind"] == "level_failed" ? 1 : 0;
        }
        return count;
    }

    // Declared before the game because the game is built from its path; members are destroyed in
    // reverse, so the folder also outlives the game.
    ScratchFolder data;
    GameProcess game{data.Path()};
};

TEST_F(Driving, TheCarWaitsAtTheSpawnPointUntilTheFirstInput) {
    const auto placed = Car()["position"];
    game.Send({{"cmd", "seconds"}, {"s", 3}});
    auto state = game.State();
    auto car = state["car"]["car"];
    EXPECT_FALSE(car["started"].get<bool>());
    EXPECT_NEAR(car["position"][2].get<double>(), placed[2].get<double>(), 0.05);
    EXPECT_EQ(state["snow"]["destroyed"], 0);
    EXPECT_GT(state["snow"]["total"].get<int>(), 200);
    EXPECT_TRUE(state["camera"]["follow"].get<bool>());
    const int instanced = state["render"]["instancedDrawCalls"].get<int>();
    // Rounds up to whole batches of 1023: 1023 pieces need at least 1 call, 1024 need 2.
    EXPECT_GE(instanced, (state["snow"]["total"].get<int>() + 1022) / 1023) << "the snow goes in instanced batches";
    // A stage draws at most 55 pieces and a car at most 40 (the content checks hold them to that); the UI
    // and the shadows add a dozen.
    EXPECT_LE(state["render"]["drawCalls"].get<int>() - instanced, 110) << "the frame's draw call budget";
}

TEST_F(Driving, HoldingRightTurnsClockwiseAndClearsSnowOnTheWay) {
    Key("RightArrow", "down");
    game.Send({{"cmd", "seconds"}, {"s", 0.6}});
    auto car = Car();
    EXPECT_TRUE(car["started"].get<bool>());
    EXPECT_GT(car["yaw"].get<double>(), 5.0);
    EXPECT_LT(car["yaw"].get<double>(), 180.0) << "clockwise seen from above";
    EXPECT_GT(car["turnSpeed"].get<double>(), 0.0);
    Key("RightArrow", "up");
    game.Send({{"cmd", "seconds"}, {"s", 1.0}});
    auto snow = game.State()["snow"];
    EXPECT_GT(snow["destroyed"].get<int>(), 20);
    EXPECT_EQ(snow["remaining"].get<int>() + snow["destroyed"].get<int>(), snow["total"].get<int>());
}

TEST_F(Driving, DrivingOffTheEdgeFailsOnceBelowMinusFiveAndTheCameraStaysBehind) {
    Key("LeftArrow", "down");  // a tap starts the engine; then it drives straight on north
    game.Frames(1);
    Key("LeftArrow", "up");
    nlohmann::json state;
    // Polls for up to 10 s in quarter-second steps, so the snapshot is taken at most about 0.25 s
    // after the car dies.
    for (int i = 0; i < 40; ++i) {
        game.Send({{"cmd", "seconds"}, {"s", 0.25}});
        state = game.State();
        if (state["car"]["car"]["dead"].get<bool>()) {
            break;
        }
    }
    auto car = state["car"]["car"];
    ASSERT_TRUE(car["dead"].get<bool>()) << state.dump();
    EXPECT_LE(car["position"][1].get<double>(), -5.0);
    EXPECT_EQ(LevelFailures(state), 1);
    EXPECT_FALSE(state["camera"]["follow"].get<bool>());
    const double cameraZ = state["camera"]["position"][2].get<double>();
    // Even with the polling delay this ends about 0.75 s after the death, before the car returns
    // and the camera has reason to move.
    game.Send({{"cmd", "seconds"}, {"s", 0.5}});  // the first level brings the car back after 0.95 s
    EXPECT_DOUBLE_EQ(game.State()["camera"]["position"][2].get<double>(), cameraZ);
    EXPECT_EQ(LevelFailures(game.State()), 1);
}

}  // namespace
