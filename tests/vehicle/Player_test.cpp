#include <gtest/gtest.h>

#include "core/PrefabTypes.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "vehicle/CarRig.h"
#include "vehicle/FeedbackLog.h"
#include "vehicle/Player.h"

namespace {

class PlayerTest : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        PrefabTypes::Register();
        FeedbackLog::Clear();
        engine::Device::Reset();
        engine::Input::Reset();
        player = &scene().CreateObject("Player").AddComponent<Player>();
        spawn = &scene().CreateObject("Spawn");
        spawn->transform().SetPosition({0, 0.5f, 0});
        player->SpawnAt(spawn->transform());
        Steps(50);  // drops onto the ground and lands
        obstacle = &scene().CreateObject("Rock");
        obstacle->SetTag("Obstacle");
    }
    void TearDown() override {
        engine::Input::Reset();
        CarRig::TearDown();
    }

    engine::Collision Hit(engine::GameObject& with, float speed) const {
        engine::Collision c;
        c.gameObject = &with;
        c.relativeVelocity = {0, 0, -speed};
        return c;
    }
    std::vector<int> CrashClips() const {
        std::vector<int> clips;
        const nlohmann::json state = FeedbackLog::StateJson();
        for (const auto& s : state["sounds"]) {
            if (s["name"] == "carCrash") {
                clips.push_back(s["clip"]);
            }
        }
        return clips;
    }

    Player* player = nullptr;
    engine::GameObject* spawn = nullptr;
    engine::GameObject* obstacle = nullptr;
};

TEST_F(PlayerTest, ObstacleHitsKillFromFiveAndSoundByStrength) {
    struct Case {
        float speed;
        bool dies;
        std::vector<int> clips;
    };
    for (const Case& c : {Case{2.0f, false, {}}, Case{4.99f, false, {0}}, Case{5.0f, true, {0}}, Case{9.0f, true, {1}},
                          Case{13.0f, true, {2}}}) {
        player->SpawnAt(spawn->transform());
        FeedbackLog::Clear();
        player->HandleCarCollision(Hit(*obstacle, c.speed));
        EXPECT_EQ(player->currentCar->dead, c.dies) << c.speed;
        EXPECT_EQ(CrashClips(), c.clips) << c.speed;
    }
}

TEST_F(PlayerTest, DrivingIntoAnObstacleAtSpeedDestroysTheCar) {
    obstacle->AddComponent<engine::BoxCollider>().SetSize({6, 2, 1});
    obstacle->transform().SetPosition({0, 1, 12});
    player->currentCar->SetInput(0);
    for (int i = 0; i < 300 && !player->currentCar->dead; ++i) {
        Steps(1);
    }
    EXPECT_TRUE(player->currentCar->dead);
    EXPECT_EQ(player->levelFailedReports, 1);
    EXPECT_FALSE(CrashClips().empty());
}

TEST_F(PlayerTest, AFinishedCarTouchingAnObstacleHasOnlyLanded) {
    player->currentCar->finished = true;
    player->HandleCarCollision(Hit(*obstacle, 20.0f));
    EXPECT_FALSE(player->currentCar->dead);
    EXPECT_TRUE(player->currentCar->landed);
}

TEST_F(PlayerTest, TheLandingSoundAndEffectComeOncePerCar) {
    ASSERT_TRUE(player->currentCar->landed) << "it touched the ground while settling";
    engine::GameObject& ground = *scene().Find("Ground");
    player->HandleCarCollision(Hit(ground, 1.0f));
    const auto state = FeedbackLog::StateJson();
    EXPECT_EQ(state["effectCount"], 1);
    EXPECT_EQ(state["sounds"][0]["name"], "carLand");
    EXPECT_EQ(state["soundCount"], 1);
}

TEST_F(PlayerTest, ASecondHardHitOnlyRepeatsTheHapticPulse) {
    player->HandleCarCollision(Hit(*obstacle, 6.0f));
    player->HandleCarCollision(Hit(*obstacle, 6.0f));
    EXPECT_EQ(player->levelFailedReports, 1);
    EXPECT_EQ(engine::Device::PulseCount(), 2);
    EXPECT_EQ(FeedbackLog::StateJson()["effectCount"], 3) << "landing once, crash smoke and explosion once";
}

TEST_F(PlayerTest, LeftArrowWinsUntilItIsReleased) {
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    Steps(1);
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    Steps(3);
    EXPECT_EQ(player->currentCar->MouseClick, -1);
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, false);
    Steps(1);
    EXPECT_EQ(player->currentCar->MouseClick, 1);
}

TEST_F(PlayerTest, FallingBelowTheArenaFailsTheLevelOnceTheCarHasStarted) {
    player->currentCar->transform().SetPosition({0, -6, 0});
    Steps(1);
    EXPECT_FALSE(player->currentCar->dead) << "a car that never started waits, it does not fall to death";
    player->currentCar->started = true;
    player->currentCar->transform().SetPosition({0, -6, 0});
    Steps(1);
    EXPECT_TRUE(player->currentCar->dead);
    EXPECT_EQ(player->levelFailedReports, 1);
}

TEST_F(PlayerTest, TouchesSteerByScreenHalfWithTheMiddleSteeringLeft) {
    engine::Device::SetScreenSize(540, 960);
    struct Case {
        float x;
        int input;
    };
    for (const Case c : {Case{400, 1}, Case{270, -1}, Case{10, -1}}) {
        engine::Touch touch;
        touch.position = {c.x, 100};
        player->OnTouchHold(touch);
        EXPECT_EQ(player->currentCar->MouseClick, c.input) << c.x;
        player->OnTouchEnd(touch);
        EXPECT_EQ(player->currentCar->MouseClick, 0);
    }
}

}  // namespace
