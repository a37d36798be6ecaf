/*
 * Checks that the coin and snowman multipliers scale the chances the spawners work with. The
 * multipliers are static and outlive a test, so TearDown resets them, and every case rebuilds the
 * scene to start with fresh spawners.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "pickups/PickupChances.h"
#include "pickups/PickupRig.h"
#include "platform/random/Random.h"

namespace {

// The spawners scale their chances by the multipliers the testers' panel turns.
class DebugChances : public PickupRig {
protected:
    // The remote values go in first, because the rig's Build ends with the spawners taking their
    // chances.
    void Build(int level, const nlohmann::json& remote) {
        SetRemote(remote);
        PickupRig::Build(level);
        car().landed = true;
    }
    void TearDown() override {
        PickupChances::Reset();
        PickupRig::TearDown();
    }
};

TEST_F(DebugChances, TheCoinMultiplierScalesTheChanceOfEveryTuft) {
    const nlohmann::json even = {
        {"coin_spawn_chance", R"({"probabilities":[0.5,0.5,0.5,0.5,0.5,0.5,0.5],"increasePerSnow":[0,0,0,0,0,0,0]})"},
        {"coin_spawn_counter", 1000}};
    struct Case {
        float multiplier;
        std::size_t minCoins;
        std::size_t maxCoins;
    };
    // The forced coin at 1000 is out of reach with 441 tufts, so only chance counts. Chances of 0
    // and 0.5 x 2 = 1 give exact results; 0.5 averages about 220 coins, hence the wide range.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{1.0f, 150, 300}, Case{2.0f, 441, 441}}) {
        SCOPED_TRACE(c.multiplier);
        engine::Random::Seed(3);
        Build(1, even);
        PickupChances::coinMultiplier = c.multiplier;
        field().DestroyAllGrass();  // 441 tufts, each an even chance
        EXPECT_GE(Coins().size(), c.minCoins);
        EXPECT_LE(Coins().size(), c.maxCoins);
        TearDown();
        // The closing SetUp leaves a live fixture for the framework's own TearDown.
        SetUp();
    }
}

TEST_F(DebugChances, TheSnowmanMultiplierScalesBothTheRollAndTheAccumulatedChance) {
    struct Case {
        float multiplier;
        int difficulty;  // easy stages have no chance of their own here
        float accumulated;
        bool spawns;
    };
    // 4 x 0.25 makes the roll certain, and 2 x 0.5 does the same for the accumulated chance. A
    // multiplier of 0 cancels even an accumulated 1.
    for (const Case& c : {Case{0.0f, 1, 1.0f, false}, Case{4.0f, 1, 0.0f, true}, Case{2.0f, 0, 0.5f, true},
                          Case{1.0f, 0, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.accumulated);
        engine::Random::Seed(3);
        Build(2, {{"snowman_spawn_chance", R"({"probabilities":[0.0,0.25,0.25,0.25,0.25,0.25]})"}});
        snowmen().UpdateProbabilities(c.difficulty);
        PickupChances::snowmanMultiplier = c.multiplier;
        snowmen().accumulatedProbability = c.accumulated;
        snowmen().Handle_OnGrassDestroyed({2.0f, 0.0f, 0.0f});
        EXPECT_EQ(snowmen().isSpawning, c.spawns);
        TearDown();
        SetUp();
    }
}

}  // namespace
