/*
 * Runs the game on a prepared save and presses development keys to check how coins and snowmen
 * appear, pay out and hold a stage open. Each test calls Start first, since the other helpers talk
 * to the process it creates. Tests let time pass with Seconds and then read the state afresh.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

class PickupsInGame : public ::testing::Test {
protected:
    // The game at a stored level index, with `remote` as its remote configuration.
    void Start(int level, const nlohmann::json& remote = nlohmann::json::object()) {
        {
            // The inner braces close the store before the game starts on the same folder, with the
            // level already in it.
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            store.SetInt("LEVEL_NUMBER", level);
        }
        const std::string config = data.Write("remote.json", remote.dump());
        game = std::make_unique<GameProcess>(data.Path(), std::vector<std::string>{"--remote-config", config});
        Seconds(2.0);
        ASSERT_EQ(game->State()["scene"], "SampleScene");
    }

    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    void Key(const char* key, const char* state) { game->Send({{"cmd", "key"}, {"key", key}, {"state", state}}); }
    // Each half gets a frame of its own, so the game meets the key held in one frame and released
    // in the next.
    void Press(const char* key) {
        Key(key, "down");
        game->Frames(1);
        Key(key, "up");
        game->Frames(1);
    }
    nlohmann::json Pickups() { return game->State()["pickups"]; }
    int Balance() { return game->State()["prefs"].value("CURRENCY", 0); }
    nlohmann::json Car() { return game->State()["car"]["car"]; }

    // Declared before the game and so destroyed after it: the folder outlives the process that
    // uses it.
    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

// Stored at once, so a game closed while they fly keeps them; the counter counts them in as they land.
TEST_F(PickupsInGame, RewardBurstsAreStoredAtOnceAndCountedInAsTheirCoinsReachTheCounter) {
    Start(0);
    Press("B");
    EXPECT_EQ(Balance(), 250);
    Seconds(0.5);
    const int flying = static_cast<int>(Pickups()["coins"].size());
    EXPECT_GT(flying, 20);
    EXPECT_LT(game->State()["coinsShown"], 250);
    Seconds(6.0);
    EXPECT_TRUE(Pickups()["coins"].empty());
    EXPECT_EQ(Balance(), 250);
    EXPECT_EQ(game->State()["coinsShown"], 250);

    Press("V");
    Seconds(6.0);
    EXPECT_EQ(Balance(), 275);
}

TEST_F(PickupsInGame, DevelopmentKeysPutACoinAndASnowmanNextToTheCar) {
    Start(0);
    const nlohmann::json car = Car();
    const double carX = car["position"][0].get<double>();
    const double carZ = car["position"][2].get<double>();
    Press("N");
    nlohmann::json coins = Pickups()["coins"];
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]["phase"], "spawning");
    // Measured over x and z only, so the height of the hop does not count; up to 3.5 from the car
    // passes.
    EXPECT_LE(std::hypot(coins[0]["position"][0].get<double>() - carX, coins[0]["position"][2].get<double>() - carZ),
              3.0 + 0.5)
        << "it has only just started to hop";

    Press("M");
    EXPECT_TRUE(Pickups()["snowmanSpawner"]["isSpawning"].get<bool>());
    Seconds(0.6);
    const nlohmann::json snowmen = Pickups()["snowmanSpawner"]["snowmen"];
    ASSERT_EQ(snowmen.size(), 1u);
    // The car has not been driven, so its position from before the key presses still serves: with
    // carX at 10, the snowman belongs at 3.
    EXPECT_NEAR(snowmen[0]["position"][0].get<double>(), carX - 7.0, 0.05);
    EXPECT_NEAR(snowmen[0]["position"][2].get<double>(), carZ + 2.0, 0.05);
    EXPECT_TRUE(snowmen[0]["alive"].get<bool>());
    // Time for the coin to be credited without driving; a balance of exactly 1 also shows that the
    // snowman paid nothing.
    Seconds(10.0);
    EXPECT_EQ(Balance(), 1) << "the coin from N";
}

// A coin is forced on every eligible tuft, so driving through snow shows at once whether coins may appear.
class FieldCoinsByLevel : public PickupsInGame, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(FieldCoinsByLevel, PopOutOfTheSnowFromTheSecondLevelOn) {
    const auto [level, coinsExpected] = GetParam();
    Start(level, {{"coin_spawn_counter", 1}});
    Press("LeftArrow");  // a tap starts the engine; the car drives on straight ahead into the snow
    // The peak is kept because coins seen in one sample may be gone by the next; 12 samples of
    // 0.15 seconds cover 1.8 seconds.
    size_t mostCoins = 0;
    for (int i = 0; i < 12; ++i) {
        Seconds(0.15);
        mostCoins = std::max(mostCoins, Pickups()["coins"].size());
    }
    const nlohmann::json state = game->State();
    ASSERT_EQ(state["level"]["index"], level);
    // Without this, the case that expects no coins would pass even if the car never reached the
    // snow.
    ASSERT_GT(state["snow"]["destroyed"].get<int>(), 10);
    if (coinsExpected) {
        EXPECT_GT(mostCoins, 10u);
    } else {
        EXPECT_EQ(mostCoins, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldCoinsByLevel, ::testing::Values(std::pair{0, false}, std::pair{1, true}));

// Clearing the stage's snow at once completes it, unless a snowman stands on the field.
TEST_F(PickupsInGame, ASnowmanOnTheFieldHoldsTheStageOpen) {
    Start(2);
    Press("M");
    // The snowman has to be on the field before E clears the snow, or the stage could complete
    // first.
    Seconds(0.6);
    Press("E");
    // Three times the wait after which the test below finds the stage counted, so a late
    // completion would show here.
    Seconds(3.0);
    nlohmann::json state = game->State();
    EXPECT_EQ(state["snow"]["remaining"], 0);
    EXPECT_TRUE(state["pickups"]["snowmanSpawner"]["snowmanSpawned"].get<bool>());
    EXPECT_FALSE(state["level"]["complete"].get<bool>());
    EXPECT_EQ(state["level"]["stage"], 0) << "no transition to the next stage";
}

TEST_F(PickupsInGame, WithoutASnowmanClearingTheSnowCompletesTheStage) {
    Start(2);
    Press("E");
    Seconds(1.0);
    EXPECT_EQ(game->State()["level"]["stage"], 1) << "the stage was counted and the transition began";
}

}  // namespace
