/*
 * Checks how cleared tufts become particles: a listed effect with an amount emits at the tuft, and
 * one with an amount of zero is copied there and played. The tests call the spawner's handler
 * directly, except the last, which lets a field clear real tufts and raise the event. Effects are
 * listed in particles before the first frame, in which the spawner starts.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"
#include "snow/GrassController.h"
#include "snow/GrassParticleSpawner.h"
#include "snow/SnowStage.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class GrassParticleSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = &stage.Controller({2.0f, 2.0f}, 0.5f);
        spawner = &stage.scene().CreateObject("GrassParticleSpawner").AddComponent<GrassParticleSpawner>();
    }

    // A particle system under the spawner that never emits on its own.
    ParticleSystem& Effect(const char* name, engine::ParticleSimulationSpace space = engine::ParticleSimulationSpace::World) {
        GameObject& object = spawner->gameObject().CreateChild(name);
        auto& ps = object.AddComponent<ParticleSystem>();
        // Without play on awake, particleCount() shows only what the spawner emitted, and with the
        // shape off the particles start exactly at the given point, so positions can be compared
        // without tolerance.
        ps.playOnAwake = false;
        ps.simulationSpace = space;
        ps.shape.enabled = false;
        ps.startLifetime = 0.5f;
        return ps;
    }

    // The clock is global, and the test that advances it would otherwise affect later ones.
    void TearDown() override { engine::Time::Reset(); }

    SnowStage stage;
    GrassController* field = nullptr;
    GrassParticleSpawner* spawner = nullptr;
};

TEST_F(GrassParticleSpawnerTest, EachClearedTuftEmitsTwiceTheAmountAtTheTuft) {
    ParticleSystem& burst = Effect("Burst");
    ParticleSystem& dust = Effect("Dust");
    spawner->particles = {{&burst, 3}, {&dust, 1}};
    stage.Frame();  // the spawner subscribes when it starts
    spawner->Handle_OnGrassDestroyed({1, 0, 2});
    // Twice the listed amount: 3 gives 6 and 1 gives 2.
    EXPECT_EQ(burst.particleCount(), 6);
    EXPECT_EQ(dust.particleCount(), 2);
    for (const engine::Particle& p : burst.particles()) {
        EXPECT_EQ(p.position, glm::vec3(1, 0, 2));
    }
}

TEST_F(GrassParticleSpawnerTest, ALocalSpaceEffectGetsTheTuftInItsOwnFrame) {
    ParticleSystem& burst = Effect("Burst", engine::ParticleSimulationSpace::Local);
    burst.transform().SetPosition({5, 0, 0});
    spawner->particles = {{&burst, 1}};
    stage.Frame();
    spawner->Handle_OnGrassDestroyed({1, 0, 2});
    ASSERT_EQ(burst.particleCount(), 2);
    // The tuft at (1, 0, 2) seen from an effect at (5, 0, 0) is (-4, 0, 2).
    EXPECT_EQ(burst.particles()[0].position, glm::vec3(-4, 0, 2));
}

TEST_F(GrassParticleSpawnerTest, AnAmountOfZeroPlaysAFreshCopyAtTheTuftThatRemovesItself) {
    ParticleSystem& puff = Effect("Puff");
    puff.looping = false;
    puff.duration = 0.1f;
    puff.emission.bursts.push_back({0.0f, 4});
    // An uncommon turn, so that a copy which lost the original's rotation would be noticed.
    puff.transform().SetEulerAngles({270, 0, 0});
    spawner->particles = {{&puff, 0}};
    stage.Frame();
    spawner->Handle_OnGrassDestroyed({1, 0, 2});
    EXPECT_EQ(puff.particleCount(), 0) << "the original is left alone";
    ASSERT_EQ(spawner->gameObject().children().size(), 2u);
    // The children are the original and its copy, and the copy was added last.
    GameObject& copy = *spawner->gameObject().children().back();
    EXPECT_NEAR(glm::distance(copy.transform().position(), glm::vec3(1, 0, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(copy.transform().rotation(), puff.transform().rotation()), 1.0f, 1e-5f);
    auto& copied = *copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(copied.stopAction, engine::ParticleStopAction::Destroy);
    EXPECT_TRUE(copied.isPlaying());
    // Watch the spawner's children: the copy's memory is gone once it has removed itself.
    for (int i = 0; i < 60 && spawner->gameObject().children().size() == 2; ++i) {
        // The effect lasts 0.1 s and its particles 0.5 s, so the copy should be gone after roughly
        // 12 steps of 0.05 s. The limit of 60 steps, 3 s, only keeps a copy that never goes from
        // hanging the test.
        engine::Time::BeginFrame(0.05f);
        stage.Frame();
        engine::Time::EndFrame();
    }
    EXPECT_EQ(spawner->gameObject().children().size(), 1u) << "the copy removed itself";
    EXPECT_TRUE(puff.gameObject().IsAlive());
}

TEST_F(GrassParticleSpawnerTest, SnowClearedByTheFieldBurstsAtEveryRemovedTuft) {
    ParticleSystem& burst = Effect("Burst");
    spawner->particles = {{&burst, 1}};
    stage.GrassEverywhere({2.0f, 2.0f});
    field->SpawnGrassOnAreas();
    // The volume takes a squared radius, so 0.3 reaches about 0.55 from the origin.
    stage.Destroyer({0, 0, 0}, 0.3f);
    // Both start in this one frame, and the spawner has to subscribe before the field clears, or
    // the count would fall short.
    stage.Frame();
    const int removed = field->GetDestroyedObjects();
    ASSERT_GT(removed, 0);
    EXPECT_EQ(burst.particleCount(), 2 * removed);
}

}  // namespace
