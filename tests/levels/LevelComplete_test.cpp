/*
 * Follows a level from the clearing of its last stage through the win screen and the podium to the
 * next level. The stored numbers and the win screen are checked right after the clearing, the
 * podium only after its delay. Moving on has to undo what the podium changed on the camera and the
 * car, also when it comes before the podium does.
 */
#include <gtest/gtest.h>

#include "levels/LevelPodiumConfetti.h"
#include "levels/LevelRig.h"
#include "persistence/PersistentData.h"
#include "platform/physics/Rigidbody.h"
#include "support/SaveRecorder.h"
#include "vehicle/CarVisuals.h"

namespace {

class LevelCompleteTest : public LevelRig {
protected:
    void SetUp() override {
        LevelRig::SetUp();
        MakeCatalogue();
        // One stage per level, so that clearing a single stage completes the level.
        data->PremadeLevels = {{.stageIds = {300}}, {.stageIds = {1}}, {.stageIds = {2}}};
        data->SpecialPremadeLevels = {{.stageIds = {3000}}};
    }
    void CompleteLevel(int index) {
        controller->level = index;
        controller->StartLevel();
        Steps(30);
        ClearStage();
    }
    engine::Camera& Camera() { return *engine::Camera::main(); }
    // The follow component sits on the camera's parent object, so the camera must have one.
    bool Following() { return Camera().transform().parent()->gameObject().GetComponent<CameraFollow>()->enabled(); }
};

TEST_F(LevelCompleteTest, CompletingALevelStoresTheNextNumberAndRaisesThePodiumUnderTheCar) {
    CompleteLevel(1);
    EXPECT_EQ(PersistentData::LoadLevelNumber(), 2);
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounter(), 1);
    EXPECT_EQ(Screen(), "gameWinMenu");
    EXPECT_TRUE(car().finished);
    EXPECT_EQ(stage().podium, nullptr) << "the podium comes 0.75 s later";

    // Just past the 0.75 s delay: the podium exists and holds the car, but its rise is only
    // checked as finished 0.6 s later.
    Seconds(0.8f);
    ASSERT_NE(stage().podium, nullptr);
    EXPECT_EQ(stage().podium->parent(), &stage().gameObject());
    EXPECT_TRUE(car()._body->isKinematic());
    EXPECT_FALSE(Following());
    EXPECT_FALSE(player->currentCarVisuals->trailsEnabled);
    Seconds(0.6f);
    EXPECT_NEAR(stage().podium->transform().position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(stage().podium->transform().position().x, car().transform().position().x, 1e-3f);
    EXPECT_NEAR(Camera().orthographicSize, controller->podiumCameraSize, 1e-3f);
    auto* confetti = stage().podium->GetComponent<LevelPodiumConfetti>();
    // A podium without this confetti is accepted, and the check is then left out.
    if (confetti && confetti->confetti_1) {
        EXPECT_TRUE(confetti->confetti_1->activeSelf()) << "the confetti starts when the podium is up";
    }

    // The next level must start with the camera size, the following, the car's physics and the
    // trails as they were before the podium.
    game->NextLevel();
    EXPECT_EQ(controller->level, 2);
    EXPECT_EQ(stage().ID, 2);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, kRestSize);
    EXPECT_TRUE(Following());
    EXPECT_FALSE(car()._body->isKinematic());
    EXPECT_TRUE(player->currentCarVisuals->trailsEnabled);
}

TEST_F(LevelCompleteTest, MovingOnBeforeThePodiumAppearsLeavesNoPodiumOnTheNextLevel) {
    CompleteLevel(1);
    game->NextLevel();
    // Longer than the podium's delay, so one still pending from the finished level would show up
    // by now.
    Seconds(1.0f);
    EXPECT_EQ(stage().podium, nullptr);
    EXPECT_TRUE(Following());
    EXPECT_FALSE(car()._body->isKinematic());
}

TEST_F(LevelCompleteTest, ReachingTheChallengeGoalRefillsTheLives) {
    PersistentData::SaveSpecialLevelCounter(4);
    PersistentData::SaveSpecialLevelLives(0);
    // The completed level raises the counter from 4 to 5, which reaches the goal and brings the
    // lives from 0 to 3.
    CompleteLevel(2);
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounter(), 5);
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 3);
}

TEST_F(LevelCompleteTest, CompletingAChallengeClosesItAndStillAdvancesTheLevelNumber) {
    controller->level = 6;
    PersistentData::SaveSpecialLevelCounter(5);
    PersistentData::SaveSpecialLevelLives(2);
    // Stored beforehand so that the empty result at the end shows the challenge's data was
    // removed.
    engine::Prefs().SetString(PersistentData::DATA_SPECIAL_LEVEL_DATA_STORE, R"({"Stages": ["6:S1"]})");
    controller->StartSpecialLevel(0);
    Steps(30);
    // Installed only once the challenge is running, so saves made while starting it are not
    // counted.
    SaveRecorder& recorder = SaveRecorder::Install();
    ClearStage();
    // One save: a game closed on the win screen has both the level and the challenge moved on.
    ASSERT_EQ(recorder.saves.size(), 1u);
    EXPECT_TRUE(recorder.saves[0].contains(std::string(PersistentData::DATA_LEVEL_NUMBER)));
    EXPECT_TRUE(recorder.saves[0].contains(std::string(PersistentData::DATA_SPECIAL_LEVEL_NUMBER)));
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), 5);
    EXPECT_EQ(PersistentData::LoadSpecialLevelCounter(), 0);
    EXPECT_EQ(PersistentData::LoadSpecialLevelNumber(), 1);
    // The challenge is started while level 6 is current and, like an ordinary level, moves the
    // stored number on by one.
    EXPECT_EQ(PersistentData::LoadLevelNumber(), 7);
    EXPECT_TRUE(PersistentData::LoadSpecialLevelData().empty());
    EXPECT_EQ(Screen(), "gameWinMenu");
}

}  // namespace
