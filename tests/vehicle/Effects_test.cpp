/*
 * Tests the Effects holder, which keeps effect templates and spawns copies of them under its own
 * container or under a given parent. The holder lives in the persistent scene, while the fixture
 * loads an empty scene named Level as the active one. Effects under the container are found
 * through its children; those attached elsewhere have to be registered with AddEffect for ClearAll
 * to reach them. Frame runs all running scenes by hand, and destroyed objects leave their parent's
 * list only at its end.
 */
#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"
#include "vehicle/Effects.h"
#include "vehicle/UpgradeCarEffect.h"

namespace {

using engine::GameObject;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Effects::ResetShuttingDownForTests();
        engine::Time::Reset();
        // The types are registered before the holder is first asked for, since its templates come
        // from the registered content.
        GamePrefabTypes::Register();
        engine::Scenes().Register("Level", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("Level");
        // Each LoadScene in these tests is followed by Tick before the result is used.
        engine::Scenes().Tick();
        effects = Effects::Instance();
        ASSERT_NE(effects, nullptr);
    }
    void TearDown() override {
        engine::Scenes().UnloadAll();
        // Reset after the unload, so that whatever the holder's destruction does to the flag
        // cannot carry over into the next test.
        Effects::ResetShuttingDownForTests();
        engine::Time::Reset();
    }

    engine::Scene& level() { return *engine::Scenes().ActiveScene(); }
    GameObject& Container() { return effects->gameObject(); }
    static std::vector<std::string> Names(const GameObject& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.children()) {
            // A destroyed child stays in the list until RemoveDestroyed runs, so it is filtered
            // out here to give the right answer in the middle of a frame.
            if (child->IsAlive()) {
                names.push_back(child->name());
            }
        }
        return names;
    }
    void Frame(float dt = 0.02f) {
        engine::Time::BeginFrame(dt);
        for (engine::Scene* s : engine::Scenes().RunningScenes()) {
            s->RunPendingStarts();
            s->RunUpdate();
            s->RunLateUpdate();
            // Comes last, so objects destroyed during the updates are still in memory while the
            // other steps of the same scene run.
            s->RemoveDestroyed();
        }
        engine::Time::EndFrame();
    }

    Effects* effects = nullptr;
};

TEST_F(EffectsTest, EveryTemplateTheGameAsksForComesFromTheContentAndSurvivesLoads) {
    for (const GameObject* effect : {effects->explosionOnCrash, effects->carCrashSmoke, effects->carLandedOnGround,
                                     effects->stageCompleted, effects->carStickToMagnet, effects->LevelCompletePodium,
                                     effects->UpgradeCarEffect, effects->CarBeforeUpgrade, effects->CarUpgradeExplodeUp}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->GetComponentInChildren<engine::ParticleSystem>(true), nullptr) << effect->name();
    }
    EXPECT_EQ(Container().scene(), &engine::Scenes().PersistentScene());
}

TEST_F(EffectsTest, SpawnPlacesACopyUnderTheContainerOrTheGivenParent) {
    // Turning 270 degrees about x takes the forward axis from +z to +y.
    const glm::quat up = glm::angleAxis(glm::radians(270.0f), glm::vec3(1, 0, 0));
    GameObject* landing = effects->Spawn(effects->carLandedOnGround, {1, 0, 2}, up);
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->parent(), &Container());
    EXPECT_NEAR(glm::distance(landing->transform().position(), glm::vec3(1, 0, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(landing->transform().forward().y, 1.0f, 1e-5f) << "pointing up";
    GameObject& part = level().CreateObject("Cabin");
    GameObject* smoke = effects->Spawn(effects->carCrashSmoke, {0, 1, 0}, glm::quat(1, 0, 0, 0), &part);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->parent(), &part);
    EXPECT_EQ(effects->Spawn(nullptr, {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr) << "no template, nothing spawned";
    // The count covers both spawns whichever parent they got, and the call with no template adds
    // nothing.
    EXPECT_EQ(effects->StateJson()["shown"], (nlohmann::json{{"carCrashSmoke", 1}, {"carLandedOnGround", 1}}));
}

TEST_F(EffectsTest, ClearAllRemovesTheContainersChildrenAndTheRegisteredEffects) {
    effects->Spawn(effects->explosionOnCrash, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    effects->Spawn(effects->carLandedOnGround, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject& part = level().CreateObject("Cabin");
    GameObject& smoke = *effects->Spawn(effects->carCrashSmoke, {0, 0, 0}, glm::quat(1, 0, 0, 0), &part);
    // The smoke hangs on the cabin and not on the container, so this registration is what lets
    // ClearAll find it. The cabin itself must survive.
    effects->AddEffect(smoke);
    effects->ClearAll();
    EXPECT_TRUE(Names(Container()).empty());
    EXPECT_FALSE(smoke.IsAlive());
    EXPECT_TRUE(part.IsAlive());
    EXPECT_TRUE(effects->effectsList.empty());
    // ClearAll only marks the children destroyed; the frame takes them out of the list.
    Frame();
    EXPECT_TRUE(Container().children().empty());
}

TEST_F(EffectsTest, ARegisteredEffectThatWentWithItsCarIsSkipped) {
    GameObject& car = level().CreateObject("Car");
    effects->AddEffect(*effects->Spawn(effects->carCrashSmoke, {0, 0, 0}, glm::quat(1, 0, 0, 0), &car));
    level().Destroy(car);
    Frame();  // the car and its smoke are freed
    EXPECT_EQ(effects->StateJson()["registered"], 0);
    // The list may still refer to the smoke freed with its car, so clearing it must not touch that
    // object.
    effects->ClearAll();
    EXPECT_TRUE(effects->effectsList.empty());
}

TEST_F(EffectsTest, UnloadingTheGameSceneTakesItsEffectsAlong) {
    effects->Spawn(effects->explosionOnCrash, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // The container is in the persistent scene and survives this load, so its effects do not
    // vanish with the level on their own.
    engine::Scenes().LoadScene("Level");
    engine::Scenes().Tick();
    EXPECT_TRUE(Names(Container()).empty());
    EXPECT_EQ(Effects::Instance(), effects) << "the holder itself stays";
}

TEST_F(EffectsTest, AnEffectThatEndsRemovesItself) {
    effects->Spawn(effects->carLandedOnGround, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // 150 frames of 0.02 s give the effect 3 seconds to finish.
    for (int i = 0; i < 150; ++i) {
        Frame();
    }
    EXPECT_TRUE(Names(Container()).empty());
}

TEST_F(EffectsTest, TheUpgradeEffectReplaysItsParticlesEverySecond) {
    GameObject& upgrade = *effects->Spawn(effects->UpgradeCarEffect, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    auto& particles = *upgrade.GetComponent<engine::ParticleSystem>();
    auto& replay = *upgrade.GetComponent<UpgradeCarEffect>();
    // The countdown starts at 1, so half a second leaves 0.5 and the next half brings it to zero.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(replay.repeat_after_time, 0.5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(replay.repeat_after_time, 1.0f) << "reached zero and started over";
    // The one-second cycle would be over by now; a replay is half a second into a fresh one.
    EXPECT_TRUE(particles.isEmitting());
    EXPECT_FLOAT_EQ(particles.time(), 0.5f);
}

}  // namespace
