/*
 * Follows the animated change from one stage to the next at chosen moments, with real frames in
 * between. Clearing the snow starts it: a magnet lifts the car, the camera swings away, the next
 * stage is loaded with a new car, and the magnet sets that car down and leaves. Further tests
 * check the interstitial requested on the way, the clean-up when the level is left halfway, and
 * the loading of the transition sounds. The times are tied to the lengths of the steps, so a
 * change to one step can move several checks.
 */
#include <gtest/gtest.h>

#include "levels/LevelRig.h"
#include "platform/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "vehicle/CarVisuals.h"

namespace {

class StageAnimatorTest : public LevelRig {
protected:
    void SetUp() override {
        LevelRig::SetUp();
        MakeCatalogue();
        // All three entries have two stages, so clearing the first one leads to a transition and
        // not to the end of the level.
        data->PremadeLevels = {{.stageIds = {300, 301}}, {.stageIds = {1, 100}}, {.stageIds = {2, 101}}};
        engine::GameObject& root = scene().CreateObject("StageAnimator");
        // The magnet is created before the animator component is added, so the child is there when
        // the animator starts.
        magnet = &root.CreateChild("Magnet");
        animator = &root.AddComponent<StageAnimator>();
        cameraTransform = &engine::Camera::main()->transform();
    }
    // Brings the scene to the first moving frame of a transition. The times in the tests count
    // from here, not from the start of the level.
    void StartAndClear(int index) {
        controller->level = index;
        controller->StartLevel();
        Steps(30);  // the car settles on its spawn point
        ClearStage();
        Steps(1);  // the transition starts moving
    }
    // Counts all interstitials of this placement shown so far in the test. The number only grows,
    // so callers compare it with an earlier reading.
    int Interstitials() {
        int count = 0;
        const nlohmann::json state = Ads().StateJson();
        for (const auto& shown : state["shown"]) {
            count += shown["placement"] == "ad_interstitial_stage_completed" ? 1 : 0;
        }
        return count;
    }

    engine::GameObject* magnet = nullptr;
    StageAnimator* animator = nullptr;
    engine::Transform* cameraTransform = nullptr;
};

TEST_F(StageAnimatorTest, TheMagnetCarriesTheCarToTheNextStageInAboutFiveAndThreeQuarterSeconds) {
    StartAndClear(0);
    // Kept to tell the two cars apart. Once the next stage is loaded, only the address is
    // compared.
    Car* oldCar = &car();
    EXPECT_TRUE(oldCar->finished);
    EXPECT_EQ(animator->transitionStep(), 1);
    EXPECT_FALSE(magnet->activeSelf());

    Seconds(2.4f);  // the car was taken up and the magnet is flying off with it
    EXPECT_EQ(animator->transitionStep(), 7);
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_TRUE(oldCar->transform().IsChildOf(magnet->transform()));
    // While it is carried the body is kinematic, so it follows the magnet and not gravity. The new
    // car gets its normal physics back when it is released.
    EXPECT_TRUE(oldCar->_body->isKinematic());
    EXPECT_FALSE(player->currentCarVisuals->trailsEnabled);

    Seconds(1.6f);  // the camera swung off and is coming back; the new car hangs under the magnet
    EXPECT_EQ(stage().ID, 301);
    EXPECT_NE(&car(), oldCar);
    EXPECT_TRUE(car().transform().IsChildOf(magnet->transform()));
    EXPECT_GT(glm::length(cameraTransform->localPosition()), 1.0f);

    Seconds(1.4f);
    EXPECT_EQ(animator->transitionStep(), 19) << "the magnet is flying off, empty";
    // After the release the car belongs to the player again; left under the magnet, it would be
    // carried off with it.
    EXPECT_EQ(car().transform().parent(), &player->transform());
    EXPECT_FALSE(car()._body->isKinematic());
    EXPECT_EQ(car()._body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    // The waits add up to 2.4 + 1.6 + 1.4 + 0.4 = 5.8 seconds, just past the end of the
    // transition.
    Seconds(0.4f);
    EXPECT_EQ(animator->transitionStep(), 0);
    EXPECT_FALSE(magnet->activeSelf());
    // The camera's local position is its offset from the rig, so zero means it has come back
    // fully.
    EXPECT_NEAR(glm::length(cameraTransform->localPosition()), 0.0f, 1e-4f);
    const glm::vec3 spawn = stage().spawnPoint->transform().position();
    const glm::vec3 at = car().transform().position();
    EXPECT_NEAR(at.x, spawn.x, 0.05f);
    EXPECT_NEAR(at.z, spawn.z, 0.05f);
    EXPECT_FLOAT_EQ(told.stageProgress, 0.0f);
}

TEST_F(StageAnimatorTest, TheStageInterstitialIsRequestedFromTheRemoteLevelOn) {
    for (int index : {1, 2}) {
        const int before = Interstitials();
        StartAndClear(index);
        // Six seconds outlast the whole transition, so a request made at any point in it is
        // counted.
        Seconds(6.0f);
        EXPECT_EQ(Interstitials() - before, index >= 2 ? 1 : 0) << "level index " << index;
        controller->UnloadCurrentLevel();
        Steps(1);
    }
}

TEST_F(StageAnimatorTest, LeavingTheLevelMidTransitionStopsItWithEverythingInPlace) {
    StartAndClear(1);
    Seconds(1.9f);
    ASSERT_TRUE(magnet->activeSelf());
    controller->LoadBasicLevel();
    EXPECT_EQ(animator->transitionStep(), 0);
    EXPECT_FALSE(magnet->activeSelf());
    EXPECT_EQ(car().transform().parent(), &player->transform());
    // About 3.9 seconds of the transition were left when it was stopped. Waiting five shows that
    // no remaining step still runs.
    Seconds(5.0f);
    EXPECT_EQ(level().stageNumber, 0) << "the stopped transition loads nothing";
    EXPECT_EQ(stage().ID, 1);
    EXPECT_NEAR(glm::length(cameraTransform->localPosition()), 0.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(StageAnimatorSounds, ATransitionSoundMissingFromTheCatalogueIsNamedAndTheOthersLoad) {
    ScratchFolder folder;
    const nlohmann::json sound = {{"clips", nlohmann::json::array()}};
    // The catalogue leaves out magnetUp and gives magnetDown a word where a number belongs, so it
    // holds one missing and one malformed entry beside three good ones.
    const auto file = folder.Write("catalogue.json", nlohmann::json{{"stageAnimator",
                                                                     {{"cameraTransition", sound},
                                                                      {"magnetAttachCar", sound},
                                                                      {"magnetReleaseCar", sound},
                                                                      {"magnetDown", {{"volume", "loud"}}}}}}
                                                         .dump());
    LogCapture log;
    StageAnimator animator;
    animator.LoadSounds(file);
    // A good sound is loaded although others in the same file fail, so one bad entry does not
    // silence the rest.
    EXPECT_NE(animator.cameraTransition, nullptr);
    EXPECT_EQ(animator.magnetUp, nullptr);
    EXPECT_TRUE(log.Contains("stageAnimator.magnetUp: missing")) << "the place of the missing sound";
    EXPECT_TRUE(log.Contains("stageAnimator.magnetDown.volume")) << "the place of the bad field";
    EXPECT_TRUE(log.Contains(file.string()));
}

}  // namespace
