/*
 * Steps a wrench controller through time by hand and checks its roll, its repair sounds and the
 * count of live tweens. SetUp puts the controller in an active scene, Run moves the clock and the
 * tweens, and Roll and RepairPlays read the outcome. Tweens, time, scenes and audio outlive a
 * single test, so TearDown clears them for the next one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "vehicle/WrenchController.h"

namespace {

class WrenchTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.01f;

    void SetUp() override {
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        scene.Activate();
        wrench = &scene.CreateObject("Wrench").AddComponent<WrenchController>();
    }
    void TearDown() override {
        engine::Tweens().KillAll();
        engine::Time::Reset();
        engine::Scenes().UnloadAll();
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
    }
    float Roll() const { return wrench->transform().localEulerAngles().z; }
    // Game time moves too: the sounds keep their own least delays by it.
    void Run(float seconds) {
        // Rounds because a float quotient can land just under a whole number, where truncation
        // would lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
            engine::Time::BeginFrame(kStep);
            engine::Tweens().Update(kStep, kStep);
            engine::Time::EndFrame();
        }
    }
    int RepairPlays() const {
        int plays = 0;
        const nlohmann::json state = AudioManager::Instance()->StateJson();
        for (const auto& play : state["plays"]) {
            // rfind from position 0 matches only at the start, so any play whose name begins with
            // this prefix counts.
            plays += play["name"].get<std::string>().rfind("continueRepair", 0) == 0 ? 1 : 0;
        }
        return plays;
    }

    engine::Scene scene{"continue"};
    WrenchController* wrench = nullptr;
};

TEST_F(WrenchTest, TheWrenchSwingsBackAndForthWithARatchetAtEachEnd) {
    wrench->onShow();
    Run(0.45f);
    EXPECT_NEAR(Roll(), 130.0f, 0.5f);
    EXPECT_EQ(RepairPlays(), 1);
    Run(0.29f);
    EXPECT_NEAR(Roll(), 50.0f, 0.5f);
    Run(0.02f);
    EXPECT_EQ(RepairPlays(), 2);
    // Brings the total to 1.20 s, 0.75 s after the first check at 130.
    Run(0.44f);
    EXPECT_NEAR(Roll(), 130.0f, 0.5f) << "it keeps going";
    EXPECT_TRUE(engine::Tweens().IsTweening(WrenchController::ANIMATION_ID));
}

TEST_F(WrenchTest, HidingStopsTheSwingAtRestAndShowingAgainStartsOneSwingOnly) {
    wrench->onShow();
    Run(0.2f);
    wrench->onHide();
    EXPECT_NEAR(Roll(), 50.0f, 1e-3f);
    EXPECT_FALSE(engine::Tweens().IsTweening(WrenchController::ANIMATION_ID));
    // Time runs on after hiding to show that nothing left over still moves the wrench.
    Run(0.3f);
    EXPECT_NEAR(Roll(), 50.0f, 1e-3f);
    wrench->onShow();
    wrench->onShow();
    // The count covers the whole tween manager, so a second show that stacked another swing would
    // give 2.
    EXPECT_EQ(engine::Tweens().ActiveCount(), 1);
}

}  // namespace
