/*
 * Plays levels through the level controller in a cut-down scene and checks where their stages come
 * from, how these are prepared and when they count as finished. An override wins over everything;
 * otherwise an index with a premade entry uses that, and the others restore a stored level or
 * generate and store a new one. A test starts a level by index, then clears the snow and runs a
 * frame so that the stage notices. Results are read from the level itself, the log, the
 * preferences, the recorded screen events and the reports sent to the ads service.
 */
#include <gtest/gtest.h>

#include "levels/LevelPremadeData.h"
#include "levels/LevelRig.h"
#include "persistence/PersistentData.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/physics/Rigidbody.h"
#include "support/LogCapture.h"

namespace {

class LevelTest : public LevelRig {
protected:
    void SetUp() override {
        LevelRig::SetUp();
        MakeCatalogue();
        // Only indices 0 and 1 have premade entries, so a level started at index 2 or higher is
        // restored or generated.
        data->PremadeLevels = {{.stageIds = {300, 301}}, {.stageIds = {1, 100}}};
    }
    // Starts the level at a zero-based index. It does not unload a level that is already running,
    // so tests that start several call UnloadCurrentLevel in between.
    void Start(int index) {
        controller->level = index;
        controller->StartLevel();
    }
    // Collects the reports of one kind in the order they were sent, so back() is the latest.
    // Calling back() needs at least one match, as it is undefined on an empty array.
    nlohmann::json Reports(const std::string& kind) {
        nlohmann::json found = nlohmann::json::array();
        // The state is kept in a local variable because the loop runs over a reference into it; a
        // temporary would be gone before the first step.
        const nlohmann::json state = Ads().StateJson();
        for (const auto& report : state["reports"]) {
            if (report["kind"] == kind) {
                found.push_back(report);
            }
        }
        return found;
    }
};

TEST_F(LevelTest, APremadeLevelIsBuiltFromItsEntryAndNeverStored) {
    Start(0);
    EXPECT_EQ(StageNames(), (std::vector<std::string>{"3:First", "3:Second"}));
    EXPECT_EQ(stage().ID, 300);
    EXPECT_EQ(level().gameObject().name(), "Level");
    EXPECT_TRUE(PersistentData::LoadLevelData().empty());
    // The player is moved onto the spawn point as part of the start, before any further frame has
    // run.
    EXPECT_NEAR(glm::distance(player->transform().position(), stage().spawnPoint->transform().position()), 0.0f, 1e-4f);
    EXPECT_GT(grass->GetTotalObjects(), 0) << "the snow lies on the stage's snow area";
    EXPECT_EQ(told.stageCount, 2);
    // Reports count levels from 1, so index 0 is sent as level 1.
    EXPECT_EQ(Reports("level_started").back()["level"], 1);
    EXPECT_EQ(Reports("stage_started").back()["stage"], "300");
}

TEST_F(LevelTest, APremadeEntryNamingAMissingStageFallsBackToGenerationForTheRestOfTheScene) {
    SetRemote({{"max_stage_count", 10}});
    // An entry with no stages once gave a level with no stage and no car.
    for (std::vector<std::int32_t> ids :
         {std::vector<std::int32_t>{300, 55}, std::vector<std::int32_t>{300, 1500}, std::vector<std::int32_t>{}}) {
        // A failed premade leaves this flag on, and with it on the next round would not read its
        // entry at all.
        controller->ignorePremades = false;
        // The previous round stored its generated level. Without the reset this round could
        // restore that one instead of generating.
        PersistentData::ResetLevelData();
        // The three entries fail in different ways: 55 is in a valid range but has no stage, 1500
        // lies in no range and makes the lookup throw, and the last one is empty.
        data->PremadeLevels[0].stageIds = ids;
        LogCapture log;
        Start(0);
        EXPECT_TRUE(log.Contains("Failed to load premade level."));
        EXPECT_TRUE(log.Contains("FORCING GENERATION!"));
        EXPECT_TRUE(controller->ignorePremades);
        EXPECT_EQ(level().GetStageCount(), 2);
        EXPECT_EQ(level().stages[0]->GetComponent<Stage>()->difficulty, LevelLoaderData::EASY)
            << "a generated level, not a mix with the premade's first stage";
        EXPECT_FALSE(PersistentData::LoadLevelData().empty()) << "the generated level is stored";
        controller->UnloadCurrentLevel();
        Steps(1);
    }
}

// In a challenge such an entry left the car falling for ever.
TEST_F(LevelTest, AChallengePremadeEntryWithNoStagesIsGeneratedInstead) {
    data->SpecialPremadeLevels = {{.stageIds = {}}};
    LogCapture log;
    controller->StartSpecialLevel(0);
    EXPECT_TRUE(log.Contains("Failed to load premade level. (the entry lists no stages)"));
    EXPECT_TRUE(level().IsSpecial());
    EXPECT_GT(level().GetStageCount(), 0);
    // Challenges have a store of their own, apart from the one for normal levels.
    EXPECT_FALSE(PersistentData::LoadSpecialLevelData().empty()) << "the generated challenge is stored";
}

TEST_F(LevelTest, AGeneratedLevelIsStoredAndRestoredUntilItsNamesNoLongerMatch) {
    SetRemote({{"max_stage_count", 10}});
    Start(2);
    const std::vector<std::string> generated = StageNames();
    EXPECT_EQ(generated.size(), 3u);
    controller->UnloadCurrentLevel();
    Start(2);
    EXPECT_EQ(StageNames(), generated) << "restored from the store";

    struct Case {
        const char* stored;
    };
    // One stored level names a stage that no longer exists, one is not JSON and one lists no
    // stages. A single unknown name discards the whole level, even though "0:E1" could still be
    // found.
    for (const Case& c : {Case{R"({"Stages": ["0:E1", "1:Gone"]})"}, Case{"not json"}, Case{R"({"Stages": []})"}}) {
        controller->UnloadCurrentLevel();
        engine::Prefs().SetString(PersistentData::DATA_LEVEL_DATA_STORE, c.stored);
        LogCapture log;
        Start(2);
        EXPECT_TRUE(log.Contains("Stage ID missmatch. Regenerating level.")) << c.stored;
        EXPECT_EQ(level().GetStageCount(), 3) << c.stored;
        EXPECT_NE(PersistentData::LoadLevelData(), c.stored) << "a new level is stored";
    }
}

TEST_F(LevelTest, AnOverrideLevelIsPlayedAtEveryIndex) {
    controller->OverrideLevel = std::make_shared<LevelPremadeData>();
    // Index 0 has a premade entry and index 25 has none, so the override is shown to win over both
    // sources.
    controller->OverrideLevel->stages = {data->HardStages[1]};
    for (int index : {0, 25}) {
        LogCapture log;
        Start(index);
        EXPECT_EQ(StageNames(), (std::vector<std::string>{"2:H2"}));
        EXPECT_TRUE(log.Contains("Loading overriden level!"));
        controller->UnloadCurrentLevel();
    }
}

TEST_F(LevelTest, StageScaleGrowsNormalStagesOnly) {
    stageTests->scale = 1.5f;
    Start(0);
    EXPECT_FLOAT_EQ(stage().transform().localScale().x, 1.5f);
    // The spawn point sits at z -4 in the template, and -4 times 1.5 is -6.
    EXPECT_NEAR(stage().spawnPoint->transform().position().z, -6.0f, 1e-4f) << "the stage grows about its origin";
    controller->UnloadCurrentLevel();
    controller->StartSpecialLevel(0);
    EXPECT_TRUE(level().IsSpecial());
    EXPECT_EQ(level().gameObject().name(), "SpecialLevel");
    EXPECT_FLOAT_EQ(stage().transform().localScale().x, 1.0f);
}

TEST_F(LevelTest, RemovedObstaclesSpareRoadBlockersAndChallengeStages) {
    // MakeStage has already appended the new template when the slot is written, because the right
    // side of an assignment is evaluated first. Overwriting slot 0 then removes the earlier stage
    // 300, so the lookup can only find the one with obstacles.
    data->NonGenerator[0] = MakeStage(LevelLoaderData::NON_GENERATOR, "Obstacles", 300, {"RoadBlocker_Left", "Cone"});
    data->SpecialStages[0] = MakeStage(LevelLoaderData::SPECIAL_STAGES, "SObstacles", 3000, {"RoadBlocker_Left", "Cone"});
    data->SpecialPremadeLevels = {{.stageIds = {3000}}};
    const auto names = [this] {
        std::vector<std::string> alive;
        for (const auto& child : stage().gameObject().children()) {
            // No frame runs between the start and this check, so a child counts only if it is
            // still alive, not merely because it is in the list.
            if (child->IsAlive() && child->CompareTag("Obstacle")) {
                alive.push_back(child->name());
            }
        }
        return alive;
    };
    SetRemote({{"destroy_obstacles", 1}});
    Start(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"RoadBlocker_Left"}));
    controller->UnloadCurrentLevel();
    controller->StartSpecialLevel(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"RoadBlocker_Left", "Cone"}));
    controller->UnloadCurrentLevel();
    SetRemote({{"destroy_obstacles", 0}});
    Start(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"RoadBlocker_Left", "Cone"}));
}

TEST_F(LevelTest, AStageCompletesWhenItsLastSnowGoesUnlessTheCarWentWithIt) {
    Start(0);
    // Marks the car as destroyed before the snow goes. The progress still reaches 1, but the level
    // does not move on to the next stage.
    car().dead = true;
    ClearStage();
    EXPECT_EQ(level().stageNumber, 0) << "the car was destroyed in the same frame";
    EXPECT_FLOAT_EQ(told.stageProgress, 1.0f);
    controller->RestartLevel();
    Steps(1);
    ASSERT_EQ(StaticHelper::snowmanSpawner, nullptr) << "no snowman spawner: no snowman holds the stage";
    ClearStage();
    EXPECT_EQ(level().stageNumber, 1);
    EXPECT_EQ(stage().ID, 301) << "without a stage animator the next stage comes at once";

    auto& snowmen = scene().CreateObject("SnowmanSpawner").AddComponent<SnowmanSpawner>();
    // Wiring again lets the static references pick up the spawner, which was created after the rig
    // had wired the scene.
    StaticHelper::Wire(scene());
    Steps(1);
    snowmen.isSpawning = true;
    ClearStage();
    EXPECT_EQ(level().stageNumber, 1) << "a snowman on its way holds the stage open";
    snowmen.isSpawning = false;
    // The snow is already gone, so no more clearing will prompt the stage. This call makes it
    // check again, now that no snowman holds it open.
    stage().OnProgressed();  // what the snowman does when it bursts
    EXPECT_EQ(level().stageNumber, 2);
    EXPECT_EQ(Reports("stage_completed").back()["stage"], "301");
}

TEST_F(LevelTest, SkippedTransitionsLoadTheNextStageInTheSameFrame) {
    auto& animator = scene().CreateObject("StageAnimator").AddComponent<StageAnimator>();
    animator.skipAnimations = true;
    Start(0);
    ClearStage();
    EXPECT_EQ(stage().ID, 301);
    // The skip serves one transition and is then switched off, so the following one would be
    // animated.
    EXPECT_FALSE(animator.skipAnimations);
    EXPECT_EQ(animator.transitionStep(), 0);
}

TEST_F(LevelTest, ADeathAfterTheLastStageIsIgnored) {
    Start(1);
    // There is no stage animator here, so the second stage is in place after one frame and can be
    // cleared straight away. The stage number then equals the count of two, which marks the level
    // as complete.
    ClearStage();
    ClearStage();
    ASSERT_EQ(level().stageNumber, 2);
    ASSERT_TRUE(level().IsComplete());
    LogCapture log;
    controller->OnLevelFailed();
    EXPECT_FALSE(log.Contains("LEVEL FAILED"));
    EXPECT_TRUE(Reports("level_failed").empty());
    EXPECT_EQ(PersistentData::LoadLossesThisStage(), 0);
}

}  // namespace
