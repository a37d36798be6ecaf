/*
 * Tests how Player reacts to collisions, falls, keys and touches, and what it passes on to the
 * car, its visuals, the effects, the sounds and the level controller. SetUp resets the shared
 * singletons, wires the static helper to the scene, spawns a car and lets it land, so each test
 * begins with one landing already counted. Most collision tests hand a made-up hit straight to
 * HandleCarCollision; one drives the car into a real collider. Results are read from the car, from
 * captured log messages and from the state that the audio and effects singletons report.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "levels/LevelController.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/TrailRenderer.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "support/LogCapture.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarRig.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

class PlayerTest : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        GamePrefabTypes::Register();
        Effects::ResetShuttingDownForTests();
        engine::Device::Reset();
        engine::Input::Reset();
        player = &scene().CreateObject("Player").AddComponent<Player>();
        scene().CreateObject("LevelController").AddComponent<LevelController>();
        // Wired only once the player and the level controller are in the scene.
        StaticHelper::Wire(scene());
        spawn = &scene().CreateObject("Spawn");
        spawn->transform().SetPosition({0, 0.5f, 0});
        player->SpawnAt(spawn->transform());
        Steps(50);  // drops onto the ground and lands
        obstacle = &scene().CreateObject("Rock");
        obstacle->SetTag("Obstacle");
    }
    void TearDown() override {
        // What was wired from the scene is cleared before the rig that owns the scene is torn
        // down.
        StaticHelper::Clear();
        engine::Input::Reset();
        CarRig::TearDown();
    }
    // How often the player reported the level failed to the level controller.
    int LevelFailedReports() const {
        const std::vector<std::string> messages = log.Texts(engine::LogKind::Message);
        // The text must match in full; a longer message that merely contains these words is not
        // counted.
        return static_cast<int>(std::count(messages.begin(), messages.end(), "LEVEL FAILED"));
    }

    engine::Collision Hit(engine::GameObject& with, float speed) const {
        // The contact list stays empty, so a test that depends on where the hit landed has to add
        // a point itself.
        engine::Collision c;
        c.gameObject = &with;
        c.relativeVelocity = {0, 0, -speed};
        return c;
    }
    // Gives the clip index of each play of the effect, in the order in which the audio manager
    // lists them.
    static std::vector<int> ClipsPlayed(const std::string& effect) {
        std::vector<int> clips;
        const nlohmann::json state = AudioManager::Instance()->StateJson();
        for (const auto& play : state["plays"]) {
            if (play["name"] == effect) {
                clips.push_back(play["clip"]);
            }
        }
        return clips;
    }
    // How often the effects holder spawned the effect so far.
    static int Shown(const char* effect) { return Effects::Instance()->StateJson()["shown"].value(effect, 0); }
    // The sound's name is looked up on the current car each time, so the result stays right after
    // a respawn.
    std::vector<int> CrashClips() const {
        return ClipsPlayed(player->currentCar->gameObject().GetComponent<CarAudio>()->crashSound->name);
    }

    LogCapture log;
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
    // The cases sit around the limits: 4.99 sounds but does not kill, while 5 kills with the same
    // clip 0. A touch at 2 is silent, and harder hits at 9 and 13 move on to clips 1 and 2.
    for (const Case& c : {Case{2.0f, false, {}}, Case{4.99f, false, {0}}, Case{5.0f, true, {0}}, Case{9.0f, true, {1}},
                          Case{13.0f, true, {2}}}) {
        // A fresh car for each case, because one killed by an earlier hit would no longer show
        // whether this hit kills.
        player->SpawnAt(spawn->transform());
        Steps(10);  // past the crash sound's least delay
        const std::size_t before = CrashClips().size();
        player->HandleCarCollision(Hit(*obstacle, c.speed));
        EXPECT_EQ(player->currentCar->dead, c.dies) << c.speed;
        const std::vector<int> clips = CrashClips();
        // The list of plays grows over all the cases, so only the entries added since this hit are
        // compared.
        EXPECT_EQ(std::vector<int>(clips.begin() + static_cast<std::ptrdiff_t>(before), clips.end()), c.clips) << c.speed;
    }
}

TEST_F(PlayerTest, DrivingIntoAnObstacleAtSpeedDestroysTheCar) {
    obstacle->AddComponent<engine::BoxCollider>().SetSize({6, 2, 1});
    obstacle->transform().SetPosition({0, 1, 12});
    player->currentCar->SetInput(0);
    // Stops at the step in which the car dies; the limit of 300 keeps the test from running
    // forever if it never hits the rock.
    for (int i = 0; i < 300 && !player->currentCar->dead; ++i) {
        Steps(1);
    }
    EXPECT_TRUE(player->currentCar->dead);
    EXPECT_EQ(LevelFailedReports(), 1);
    EXPECT_FALSE(CrashClips().empty());
}

TEST_F(PlayerTest, AFinishedCarTouchingAnObstacleHasOnlyLanded) {
    player->currentCar->finished = true;
    // A speed of 20 is far above the deadly 5, so only the finished flag can spare the car.
    player->HandleCarCollision(Hit(*obstacle, 20.0f));
    EXPECT_FALSE(player->currentCar->dead);
    EXPECT_TRUE(player->currentCar->landed);
}

TEST_F(PlayerTest, TheLandingSoundAndEffectComeOncePerCar) {
    ASSERT_TRUE(player->currentCar->landed) << "it touched the ground while settling";
    engine::GameObject& ground = *scene().Find("Ground");
    // This is a second touch of the ground, as the first came while settling, so the counts must
    // stay at one.
    player->HandleCarCollision(Hit(ground, 1.0f));
    EXPECT_EQ(Shown("carLandedOnGround"), 1);
    EXPECT_EQ(ClipsPlayed("carLand"), std::vector<int>{0});
}

TEST_F(PlayerTest, ASecondHardHitOnlyRepeatsTheHapticPulse) {
    player->HandleCarCollision(Hit(*obstacle, 6.0f));
    player->HandleCarCollision(Hit(*obstacle, 6.0f));
    EXPECT_EQ(LevelFailedReports(), 1);
    // The pulse is the one reaction that follows both hits; the level failure, the smoke and the
    // explosion each stay at one.
    EXPECT_EQ(engine::Device::PulseCount(), 2);
    EXPECT_EQ(Shown("carLandedOnGround"), 1);
    EXPECT_EQ(Shown("carCrashSmoke"), 1);
    EXPECT_EQ(Shown("explosionOnCrash"), 1);
}

TEST_F(PlayerTest, ACrashBreaksTheCarWithSmokeOnItsFirstPartAndKeepsTheTracks) {
    engine::Collision hit = Hit(*obstacle, 6.0f);
    // Adds the missing contact, 0.9 towards positive z from the car and slightly above it.
    hit.contacts.push_back({player->currentCar->transform().position() + glm::vec3(0, 0.2f, 0.9f)});
    player->HandleCarCollision(hit);
    CarVisuals& visuals = *player->currentCarVisuals;
    ASSERT_EQ(&visuals, player->currentCar->gameObject().GetComponent<CarVisuals>());
    EXPECT_TRUE(visuals.carBroken);
    // The smoke is attached to the first breakable part, so it travels with that part when it
    // breaks loose. As it is then outside the effects container, it also has to be registered.
    engine::GameObject& firstPart = *visuals.BreakableParts.front();
    EXPECT_NE(firstPart.GetComponent<engine::Rigidbody>(), nullptr) << "it flies off";
    ASSERT_FALSE(firstPart.children().empty());
    EXPECT_EQ(firstPart.children().back()->name(), "carCrashSmoke");
    EXPECT_EQ(Effects::Instance()->StateJson()["registered"], 1) << "kept for clean-up";
    for (const engine::TrailRenderer* trail : visuals.AllTrails) {
        EXPECT_EQ(trail->time, CarVisuals::TRAIL_KEEP_TIME);
    }
}

TEST_F(PlayerTest, LeftArrowWinsUntilItIsReleased) {
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    Steps(1);
    // Both keys are now held, and the left one decides although the right was pressed later.
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    Steps(3);
    EXPECT_EQ(player->currentCar->MouseClick, -1);
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, false);
    // The right key was never released, so it takes over without a new press.
    Steps(1);
    EXPECT_EQ(player->currentCar->MouseClick, 1);
}

TEST_F(PlayerTest, FallingBelowTheArenaFailsTheLevelOnceTheCarHasStarted) {
    player->currentCar->transform().SetPosition({0, -6, 0});
    Steps(1);
    EXPECT_FALSE(player->currentCar->dead) << "a car that never started waits, it does not fall to death";
    player->currentCar->started = true;
    // The position is set again because a step has run since the first time; the started flag is
    // then the only difference between the two halves.
    player->currentCar->transform().SetPosition({0, -6, 0});
    Steps(1);
    EXPECT_TRUE(player->currentCar->dead);
    EXPECT_EQ(LevelFailedReports(), 1);
}

TEST_F(PlayerTest, TouchesSteerByScreenHalfWithTheMiddleSteeringLeft) {
    // The width is fixed at 540, so the middle lies at 270. A touch exactly there counts as left,
    // and only one beyond it steers right.
    engine::Device::SetWindowSize(540, 960);
    struct Case {
        float x;
        int input;
    };
    for (const Case c : {Case{400, 1}, Case{270, -1}, Case{10, -1}}) {
        engine::Touch touch;
        touch.position = {c.x, 100};
        player->OnTouchHold(touch);
        EXPECT_EQ(player->currentCar->MouseClick, c.input) << c.x;
        // Ending the touch brings the input back to 0, so each case starts from a car that is not
        // steering.
        player->OnTouchEnd(touch);
        EXPECT_EQ(player->currentCar->MouseClick, 0);
    }
}

}  // namespace
