/*
 * Checks when a cleared tuft may grow a snowman, how the chance builds up, and how a snowman ties
 * into its stage. A spawn first passes through a delay, then the snowman grows in as a child of
 * the stage, and a clearing volume that comes close enough bursts it into coins. From the spawn
 * request until the burst the stage cannot complete, which the cases read from the reported
 * analytics. Remote values are set before Build, and flags on the level, the car or the spawner
 * after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "pickups/PickupRig.h"
#include "pickups/Snowman.h"
#include "platform/random/Random.h"

namespace {

// Chances of zero: a snowman only comes from a full accumulated chance or a direct spawn, and the only
// coins are a snowman's.
const nlohmann::json kNoChance = {
    {"snowman_spawn_chance", R"({"probabilities":[0,0,0,0,0,0,0]})"},
    {"snowman_coin_amount", 20},
    {"coin_spawn_chance", R"({"probabilities":[0,0,0,0,0,0,0],"increasePerSnow":[0,0,0,0,0,0,0]})"},
    {"coin_spawn_counter", 1000}};

// A report without a kind falls back to an empty string and is not counted.
int StageCompletedReports(const nlohmann::json& ads) {
    int count = 0;
    for (const auto& report : ads["reports"]) {
        count += report.value("kind", "") == "stage_completed" ? 1 : 0;
    }
    return count;
}

class Snowmen : public PickupRig {
protected:
    // A snowman standing at `at`, grown or still growing.
    Snowman& SnowmanAt(const glm::vec3& at, float growFor = 2.0f) {
        snowmen().Spawn(at);
        // The extra 0.02 seconds carry the run past the end of the delay, so that the snowman
        // exists when it is fetched.
        RunSeconds(SnowmanSpawner::SPAWN_DELAY + 0.02f);
        Snowman* snowman = snowmen().currentSnowman();
        EXPECT_NE(snowman, nullptr);
        RunSeconds(growFor);
        return *snowman;
    }

    int Completions() { return StageCompletedReports(Ads().StateJson()); }
};

TEST_F(Snowmen, HoldTheStageOpenUntilBurstAndThenPayTheirCoins) {
    engine::Random::Seed(3);
    SetRemote(kNoChance);
    Build(2);
    Snowman& snowman = SnowmanAt({4.0f, 0.0f, 4.0f});
    // Copied now because the snowman is removed after its burst, while the amount is still needed
    // at the end. The range checked below is the configured 20 plus or minus a tenth.
    const std::int32_t amount = snowman.coinAmount;
    EXPECT_GE(amount, 18);
    EXPECT_LE(amount, 22);

    field().DestroyAllGrass();
    // With the whole field cleared, only the snowman still holds the stage open.
    RunSeconds(0.5f);
    EXPECT_FALSE(stage->IsComplete());
    EXPECT_EQ(Completions(), 0);
    EXPECT_TRUE(snowmen().IsSnowmanSpawned());

    // The volume is 0.4 up and 0.5 along from the snowman, a squared distance of 0.16 + 0.25 =
    // 0.41, inside the default sqrRadius of 1.
    Blade({4.0f, 0.4f, 4.5f});
    Steps(1);
    EXPECT_FALSE(snowmen().IsSnowmanSpawned());
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(static_cast<int>(Coins().size()), amount);

    RunSeconds(15.0f);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(balance(), amount);
    EXPECT_EQ(snowmen().currentSnowman(), nullptr) << "the burst snowman is removed";
}

TEST_F(Snowmen, BurstDuringTheGrowInStillReleasesEveryCoin) {
    SetRemote(kNoChance);
    Build(2);
    // A growth time of 0.1 seconds returns the snowman before it is fully grown, when spawned is
    // still false. The burst has to set that flag itself and release the full amount.
    Snowman& snowman = SnowmanAt({-4.0f, 0.0f, 2.0f}, 0.1f);
    ASSERT_FALSE(snowman.spawned);
    const std::int32_t amount = snowman.coinAmount;
    Blade({-4.0f, 0.4f, 2.0f});
    Steps(1);
    EXPECT_TRUE(snowman.spawned);
    EXPECT_EQ(static_cast<int>(Coins().size()), amount);
}

TEST_F(Snowmen, AClearingVolumeJustOutOfReachLeavesItStanding) {
    SetRemote(kNoChance);
    Build(2);
    SnowmanAt({0.0f, 0.0f, 0.0f});
    // 1.01 squared is 1.0201, just over the squared radius of 1.
    GrassDestroyer& blade = Blade({1.01f, 0.0f, 0.0f}, 1.0f);
    Steps(2);
    EXPECT_TRUE(snowmen().IsSnowmanSpawned());
    // Switched off before it is moved, as a live volume on top of the snowman would burst it.
    blade.on = false;
    blade.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(snowmen().IsSnowmanSpawned()) << "a switched-off volume does not burst it";
}

// No time passes between Spawn and the checks, so there is no snowman yet. IsSnowmanSpawned must
// already count the pending one, or clearing the last tufts during the delay would complete the
// stage.
TEST_F(Snowmen, TheSpawnWindowAlreadyHoldsTheStage) {
    SetRemote(kNoChance);
    Build(2);
    snowmen().Spawn({3.0f, 0.0f, 3.0f});
    EXPECT_TRUE(snowmen().isSpawning);
    EXPECT_TRUE(snowmen().IsSnowmanSpawned());
    field().DestroyAllGrass();
    Steps(2);
    EXPECT_EQ(Completions(), 0);
}

struct SpawnRule {
    const char* name;
    int level;
    bool special;
    int tuftsLeft;  // the field is one row of tufts one unit apart
    bool carMoving;
    bool spawnedThisStage;
    bool debugDisabled;
    bool spawns;
};

class SnowmanRules : public Snowmen, public ::testing::WithParamInterface<SpawnRule> {};

// With a full accumulated chance the roll cannot fail, so only the rules decide. The snow field asks after
// removing the tuft, so the tufts counted are those left after it.
TEST_P(SnowmanRules, DecideWhetherATuftMayGrowASnowman) {
    const SpawnRule& r = GetParam();
    SetRemote(kNoChance);
    // The half-width is (tuftsLeft - 1) / 2 and the depth is zero. For 10 tufts that is 4.5,
    // giving positions from -4.5 to 4.5 in a single row.
    Build(r.level, {static_cast<float>(r.tuftsLeft - 1) * 0.5f, 0.0f}, 1.0f);
    ASSERT_EQ(field().GetRemainingObjects(), r.tuftsLeft);
    level->specialLevel = r.special;
    car().landed = r.carMoving;
    snowmen().disabledThroughDebug = r.debugDisabled;
    snowmen().spawnedThisStage = r.spawnedThisStage;
    snowmen().accumulatedProbability = 1.0f;
    // Calling the handler directly removes no tuft, so the field still holds exactly tuftsLeft
    // when the rule is tested.
    snowmen().Handle_OnGrassDestroyed({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(snowmen().isSpawning, r.spawns);
    // A tuft that may not grow a snowman leaves the accumulated chance alone.
    EXPECT_FLOAT_EQ(snowmen().accumulatedProbability, r.spawns ? 0.0f : 1.0f);
}

// Levels are zero-based, so the third level, index 2, is the first that allows a snowman. The rows
// with 11 and 10 tufts sit on either side of the limit: more than ten must be left. The refused
// rows each break one rule and keep the others met.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnowmanRules,
    ::testing::Values(SpawnRule{"FirstLevel", 0, false, 21, true, false, false, false},
                      SpawnRule{"SecondLevel", 1, false, 21, true, false, false, false},
                      SpawnRule{"ThirdLevel", 2, false, 21, true, false, false, true},
                      SpawnRule{"SpecialLevel", 5, true, 21, true, false, false, false},
                      SpawnRule{"ElevenTuftsLeft", 5, false, 11, true, false, false, true},
                      SpawnRule{"TenTuftsLeft", 5, false, 10, true, false, false, false},
                      SpawnRule{"CarNotDriving", 5, false, 21, false, false, false, false},
                      SpawnRule{"AlreadyOneThisStage", 5, false, 21, true, true, false, false},
                      SpawnRule{"SuppressedForDebugging", 5, false, 21, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each failed roll adds the probability of 0.25, so the chance goes 0.25, 0.5, 0.75, 1 and the
// fifth roll cannot fail. A spawn resets it to zero.
TEST_F(Snowmen, FailedRollsAddUpAcrossStagesUntilASpawn) {
    SetRemote({{"snowman_spawn_chance", R"({"probabilities":[0.25,0.5,0.5,0.5,0.5,0.5]})"}});
    Build(2);
    snowmen().UpdateProbabilities(0);
    // Seeded after Build, so the rolls do not depend on random numbers drawn while the scene was
    // set up.
    engine::Random::Seed(5);
    int rolls = 0;
    while (!snowmen().isSpawning && rolls < 10) {
        snowmen().Handle_OnGrassDestroyed({0.0f, 0.0f, 0.0f});
        ++rolls;
        if (!snowmen().isSpawning) {
            EXPECT_FLOAT_EQ(snowmen().accumulatedProbability, 0.25f * static_cast<float>(rolls));
            // Difficulty 3 reads the first entry, as 0 does, so the step stays at 0.25 and the sum
            // expected above remains valid.
            snowmen().UpdateProbabilities(3);  // a new stage keeps what has accumulated
        }
    }
    EXPECT_LE(rolls, 5) << "four failed rolls make the fifth certain";
    EXPECT_FLOAT_EQ(snowmen().accumulatedProbability, 0.0f);
}

struct SnowmanChance {
    const char* name;
    const char* config;
    int difficulty;
    float probability;
};

class SnowmanChances : public PickupRig, public ::testing::WithParamInterface<SnowmanChance> {};

TEST_P(SnowmanChances, ComeFromTheDifficultysEntry) {
    const SnowmanChance& c = GetParam();
    SetRemote({{"snowman_spawn_chance", c.config}});
    Build(2);
    snowmen().UpdateProbabilities(c.difficulty);
    EXPECT_FLOAT_EQ(snowmen().probability, c.probability);
}

// Difficulty picks the entry, but 3 reads the first one despite having its own, and 6 lies past a
// table of six and reads the first too. An empty or unreadable table gives 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnowmanChances,
    ::testing::Values(SnowmanChance{"Hard", R"({"probabilities":[0.1,0.2,0.3,0.4,0.5,0.6]})", 2, 0.3f},
                      SnowmanChance{"NonGeneratorReadsEasy", R"({"probabilities":[0.1,0.2,0.3,0.4,0.5,0.6]})", 3, 0.1f},
                      SnowmanChance{"SpecialStagesBeyondSixReadTheFirst",
                                    R"({"probabilities":[0.1,0.2,0.3,0.4,0.5,0.6]})", 6, 0.1f},
                      SnowmanChance{"EmptyTable", R"({"probabilities":[]})", 1, 0.001f},
                      SnowmanChance{"UnreadableConfig", "{", 1, 0.001f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Snowmen, GoWithTheirStage) {
    SetRemote(kNoChance);
    Build(2);
    SnowmanAt({2.0f, 0.0f, 2.0f});
    scene().Destroy(stage->gameObject());
    // Cleared before the step so that the level does not keep a pointer to the destroyed stage.
    level->currentStage = nullptr;
    Steps(1);
    EXPECT_EQ(snowmen().currentSnowman(), nullptr);
    EXPECT_FALSE(snowmen().IsSnowmanSpawned());
}

// The snowman stays a child of the stage, so that it goes when the stage does, yet keeps a world
// scale of 1. Under a stage scaled by 1.5 its local scale has to be about 0.667.
TEST_F(Snowmen, AScaledStageDoesNotScaleTheSnowman) {
    SetRemote(kNoChance);
    Build(2);
    stage->transform().SetLocalScale(glm::vec3(1.5f));
    Snowman& snowman = SnowmanAt({2.0f, 0.0f, 2.0f});
    const glm::vec3 scale = snowman.transform().lossyScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
    EXPECT_EQ(snowman.transform().parent(), &stage->transform());
}

}  // namespace
