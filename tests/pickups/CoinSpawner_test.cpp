/*
 * Exercises the coin spawner on the scene that PickupRig builds: coins won by clearing snow tufts,
 * and reward bursts that fly to the counter. Remote values are set before Build, because the end
 * of Build is where the stage hands its chances to the spawners. The field tests feed destroyed
 * tufts to the spawner and look at which coins appear, while the burst tests call SpawnUICoins and
 * compare the stored balance with the amount the counter shows as coins arrive.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "pickups/PickupRig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"

namespace {

// No coin is ever won by chance: every coin below is a forced one.
const nlohmann::json kNoChance = {
    {"coin_spawn_chance", R"({"probabilities":[0,0,0,0,0,0,0],"increasePerSnow":[0,0,0,0,0,0,0]})"}};

class CoinSpawning : public PickupRig {
protected:
    // The counter is added on top of kNoChance, so the forced coin is the only way a tuft can pay
    // out.
    void BuildWithCounter(int level, int counter) {
        nlohmann::json remote = kNoChance;
        remote["coin_spawn_counter"] = counter;
        SetRemote(remote);
        Build(level);
    }

    // Clears every tuft and returns the cleared positions in order.
    std::vector<glm::vec3> ClearAll() {
        std::vector<glm::vec3> cleared;
        // Positions are kept in the order the field reports them, so index n is tuft number n + 1.
        // The hundredth-tuft test depends on that order.
        field().OnGrassDestroyed.Subscribe([&cleared](glm::vec3 p) { cleared.push_back(p); });
        field().DestroyAllGrass();
        return cleared;
    }
};

TEST_F(CoinSpawning, WithNoChanceEveryHundredthEligibleTuftGivesACoin) {
    engine::Random::Seed(11);
    BuildWithCounter(1, 100);
    const std::vector<glm::vec3> cleared = ClearAll();
    // World limits of 10 at spacing 1 put tufts at -10 to 10, which makes 21 along each axis.
    ASSERT_EQ(cleared.size(), 441u);  // 21 x 21 tufts

    // Nothing has moved yet: each coin still stands on the tuft it came from.
    std::vector<glm::vec3> spawnedAt;
    for (const Coin* coin : Coins()) {
        spawnedAt.push_back(coin->transform().position());
    }
    // The count restarts after each forced coin, so tufts 100, 200, 300 and 400 pay, at indices
    // 99, 199, 299 and 399. That leaves 441 - 400 = 41 tufts counted. Comparing whole vectors also
    // requires Coins() to list the coins in the order they spawned.
    const std::vector<glm::vec3> expected = {cleared[99], cleared[199], cleared[299], cleared[399]};
    EXPECT_EQ(spawnedAt, expected);
    EXPECT_EQ(coins().accumulatedSnowWithoutSpawn, 41);
}

// One row of the rules table. carMoving is written to the car's landed flag, and
// coinsInSpecialLevel is the remote value, 1 to allow coins and 0 to forbid them.
struct Eligibility {
    const char* name;
    int level;
    bool carMoving;
    bool special;
    int coinsInSpecialLevel;
    bool coinExpected;
};

class FieldCoinRules : public CoinSpawning, public ::testing::WithParamInterface<Eligibility> {};

// A counter of 1 forces a coin on every eligible tuft, so one tuft tells whether coins may appear.
TEST_P(FieldCoinRules, DecideWhetherATuftMayGiveACoin) {
    const Eligibility& c = GetParam();
    nlohmann::json remote = kNoChance;
    remote["coin_spawn_counter"] = 1;
    remote["coins_spawn_in_special_level"] = c.coinsInSpecialLevel;
    SetRemote(remote);
    Build(c.level);
    // These two flags have to be set after Build, which creates the level and puts a landed car in
    // it.
    level->specialLevel = c.special;
    car().landed = c.carMoving;
    // Calling the handler directly reports exactly one tuft, so the outcome is either one coin or
    // none.
    coins().Handle_OnGrassDestroyed({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(Coins().size(), c.coinExpected ? 1u : 0u);
    // A tuft that may not give a coin does not count towards the forced one either.
    EXPECT_EQ(coins().accumulatedSnowWithoutSpawn, 0);
}

// The first two rows differ only in level: index 0 gives no coin, index 1 does. The last two
// differ only in the remote value for special levels. The row's name becomes part of the test
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldCoinRules,
    ::testing::Values(Eligibility{"FirstLevel", 0, true, false, 1, false},
                      Eligibility{"SecondLevel", 1, true, false, 1, true},
                      Eligibility{"CarNotDriving", 3, false, false, 1, false},
                      Eligibility{"SpecialLevelWithCoins", 3, true, true, 1, true},
                      Eligibility{"SpecialLevelWithoutCoins", 3, true, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinSpawning, FirstLevelStillPaysRewardBursts) {
    // A counter of 1 would force a coin on every eligible tuft, yet level 0 refuses field coins.
    // Reward bursts do not go through that rule, so all 25 must be paid.
    BuildWithCounter(0, 1);
    coins().SpawnUICoins(25, 100);
    RunSeconds(6.0f);
    EXPECT_EQ(balance(), 25);
}

struct ChanceCase {
    const char* name;
    const char* config;
    int difficulty;
    float probability;
    float increase;
};

class CoinChances : public PickupRig, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(CoinChances, ComeFromTheDifficultysEntry) {
    const ChanceCase& c = GetParam();
    SetRemote({{"coin_spawn_chance", c.config}});
    Build(1);
    // A value gathered earlier is put in first, to show that taking another difficulty's chances
    // does not wipe it.
    coins().accumulatedProbability = 0.25f;
    coins().UpdateProbabilities(c.difficulty);
    EXPECT_FLOAT_EQ(coins().probability, c.probability);
    EXPECT_FLOAT_EQ(coins().probabilityIncreasePerSnow, c.increase);
    EXPECT_FLOAT_EQ(coins().accumulatedProbability, 0.25f);
}

// The difficulty is an index into both tables, so 1 reads 0.2 and 2. Difficulty 3 reads entry 0
// although a fourth entry of 0.4 exists, and 6 falls back to entry 0 because the table ends before
// it. With an empty or unreadable table the chance is 0.015 with no increase. Each table is looked
// up on its own: a short increase table gives 0 while the probability is still 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinChances,
    ::testing::Values(
        ChanceCase{"Medium", R"({"probabilities":[0.1,0.2,0.3],"increasePerSnow":[1,2,3]})", 1, 0.2f, 2.0f},
        ChanceCase{"NonGeneratorReadsEasy", R"({"probabilities":[0.1,0.2,0.3,0.4],"increasePerSnow":[1,2,3,4]})", 3,
                   0.1f, 1.0f},
        ChanceCase{"BeyondTheTableReadsTheFirst", R"({"probabilities":[0.1,0.2],"increasePerSnow":[1,2]})", 6, 0.1f,
                   1.0f},
        ChanceCase{"EmptyTable", R"({"probabilities":[],"increasePerSnow":[]})", 2, 0.015f, 0.0f},
        ChanceCase{"ShortIncreaseTableGivesNoIncrease", R"({"probabilities":[0.1,0.2,0.3],"increasePerSnow":[1]})", 2,
                   0.3f, 0.0f},
        ChanceCase{"UnreadableConfig", "not json", 2, 0.015f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinSpawning, DensityMultiplierIsTheSquaredSpacingWithinLimits) {
    Build(1);
    // The square is held between 0.5 and 4: 0.3 gives 0.09, raised to 0.5, and 3 gives 9, cut to
    // 4. In between, 1.5 gives 2.25 unchanged.
    const std::pair<float, float> cases[] = {{0.3f, 0.5f}, {1.0f, 1.0f}, {1.5f, 2.25f}, {3.0f, 4.0f}};
    for (const auto& [spacing, multiplier] : cases) {
        coins().SetGrassDensityMultiplier(spacing);
        EXPECT_FLOAT_EQ(coins().grassDensityMultiplier, multiplier) << "spacing " << spacing;
    }
}

// A burst of amount shown with at most maxVisual coins. It should make visual coins worth reward
// each, except that the last is worth lastReward so that the sum is exact.
struct Burst {
    int amount;
    int maxVisual;
    int visual;
    int reward;
    int lastReward;
};

class RewardBursts : public PickupRig, public ::testing::WithParamInterface<Burst> {};

// The amount is stored at once; the counter counts it in coin by coin.
TEST_P(RewardBursts, StoreTheAmountAtOnceAndShowItExactlyAsTheCoinsReachTheCounter) {
    const Burst& b = GetParam();
    Build(1);
    std::vector<int> shownAmounts;
    // Subscribed before the burst, so that no arrival can be missed.
    StaticHelper::gameController->OnCoinsShown.Subscribe([&](int amount) { shownAmounts.push_back(amount); });
    coins().SpawnUICoins(b.amount, b.maxVisual);
    EXPECT_EQ(balance(), b.amount);
    EXPECT_EQ(engine::Prefs().GetInt("CURRENCY"), b.amount);

    // After a second every coin is shown and none has reached the counter yet.
    RunSeconds(1.0f);
    std::vector<int> rewards;
    for (const Coin* coin : Coins()) {
        rewards.push_back(coin->rewardAmount);
    }
    ASSERT_EQ(static_cast<int>(rewards.size()), b.visual);
    // When the last coin carries a remainder it does not match reward, so one coin fewer is
    // counted.
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), b.reward), b.visual - (b.lastReward != b.reward ? 1 : 0));
    EXPECT_EQ(rewards.back(), b.lastReward);
    EXPECT_TRUE(shownAmounts.empty());
    EXPECT_EQ(shown(), 0);

    // Each frame the counter rises by the rewards of exactly the coins that reached it.
    for (int frame = 0; frame < 600 && !Coins().empty(); ++frame) {
        // Rewards are copied before the step, since a coin that arrives is destroyed and can no
        // longer be read. Erasing the coins still present afterwards leaves only those that
        // arrived in this frame.
        std::map<const Coin*, int> inFlight;
        for (const Coin* coin : Coins()) {
            inFlight[coin] = coin->rewardAmount;
        }
        const std::int32_t shownBefore = shown();
        Steps(1);
        for (const Coin* coin : Coins()) {
            inFlight.erase(coin);
        }
        int arrived = 0;
        for (const auto& [coin, reward] : inFlight) {
            arrived += reward;
        }
        ASSERT_EQ(shown() - shownBefore, arrived) << "frame " << frame;
    }
    EXPECT_TRUE(Coins().empty());
    // The event fires once for each coin, even when several arrive in one frame.
    EXPECT_EQ(static_cast<int>(shownAmounts.size()), b.visual);
    EXPECT_EQ(shown(), b.amount);
    EXPECT_EQ(balance(), b.amount);
}

// 250 over 100 coins is 2 each, and the last takes 250 - 99 x 2 = 52. An amount below the limit
// gives one coin per unit, so 25 makes 25 coins of 1. 7 over 3 gives 2, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Amounts, RewardBursts,
                         ::testing::Values(Burst{250, 100, 100, 2, 52}, Burst{25, 100, 25, 1, 1},
                                           Burst{7, 3, 3, 2, 3}));

// Coins cleared away on their way (a level unloads) were stored already; the counter catches up.
TEST_F(CoinSpawning, CoinsClearedBeforeTheyLandLeaveTheCounterRight) {
    Build(1);
    coins().SpawnUICoins(30, 10);
    // Coins of a burst do not all appear at once, so clearing in three rounds also catches those
    // that come out later.
    for (int round = 0; round < 3; ++round) {
        RunSeconds(0.4f);
        for (Coin* coin : Coins()) {
            scene().Destroy(coin->gameObject());
        }
    }
    RunSeconds(1.0f);
    EXPECT_EQ(balance(), 30);
    EXPECT_EQ(shown(), 30);
}

// An amount of zero or less does nothing, and neither does a limit of zero coins: those 10 are not
// even stored, as the balance stays 0.
TEST_F(CoinSpawning, NothingIsShownForNoCoins) {
    Build(1);
    coins().SpawnUICoins(0, 100);
    coins().SpawnUICoins(-5, 100);
    coins().SpawnUICoins(10, 0);
    RunSeconds(1.0f);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(balance(), 0);
}

}  // namespace
