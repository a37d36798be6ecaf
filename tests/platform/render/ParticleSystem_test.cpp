/*
 * Steps particle systems through frames of fixed length and compares particle counts and states
 * with values worked out by hand. The fixture makes a system that emits nothing by itself, and
 * each test switches on only the feature it measures. Frame advances the simulation; Emit, Play
 * and Stop act between frames. Several tests let a system destroy its own object, after which the
 * reference to it must not be used.
 */
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/ParticleSystem.h"

namespace {

using engine::EmitParams;
using engine::ParticleSystem;

class ParticleTest : public rendertest::SceneTest {
protected:
    // Set up while inactive, as content is: enabling is when playOnAwake takes effect.
    ParticleSystem& System(bool playOnAwake = false) {
        auto& object = scene.CreateObject("effect");
        // Adding the component to an active object would enable it before playOnAwake is set.
        object.SetActive(false);
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.startLifetime = 1.0f;
        // Without speed or rate, particles appear only on request and stay where they were
        // emitted.
        ps.startSpeed = 0.0f;
        ps.emission.rateOverTime = 0.0f;
        object.SetActive(true);
        return ps;
    }
    // `seconds` of frames of 1/16 s, a step that adds up exactly.
    void Run(float seconds) {
        // The cast drops a partial frame: Run(0.9f) makes 14 frames, which is 0.875 s.
        for (int i = 0; i < static_cast<int>(seconds * 16.0f); ++i) {
            Frame(1.0f / 16.0f);
        }
    }
};

TEST_F(ParticleTest, EmittedParticlesLiveTheirLifetimeUpToMaxParticlesWhetherOrNotTheSystemPlays) {
    ParticleSystem& ps = System();
    ps.maxParticles = 5;
    ps.Emit(3);
    // Three and four would make seven; the limit cuts this call short after two.
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_FALSE(ps.isPlaying());
    Run(0.9f);
    EXPECT_EQ(ps.particleCount(), 5);
    // Three more frames bring the total to 17/16 s, just past the lifetime of 1 s.
    Run(0.2f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, EmissionOverTimeAndBurstsFollowTheCycleAndANonLoopingSystemEndsAfterItsDuration) {
    ParticleSystem& ps = System();
    ps.looping = false;
    ps.duration = 1.0f;
    ps.startLifetime = 10.0f;
    ps.emission.rateOverTime = 16.0f;
    // A burst lists its time, count, number of repeats and the interval between them. The second
    // one therefore gives 3 particles at 0.4 s and 3 more at 0.65 s.
    ps.emission.bursts = {{0.0f, 5, 1, 0.0f}, {0.4f, 3, 2, 0.25f}};
    ps.Play();
    Run(0.5f);
    // Half a second at 16 per second gives 8, the first burst 5, and the second has fired once so
    // far.
    EXPECT_EQ(ps.particleCount(), 8 + 5 + 3);
    Run(1.0f);
    EXPECT_EQ(ps.particleCount(), 16 + 5 + 3 + 3) << "the rate stops at the end of the duration";
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "still playing while its particles live";
}

TEST_F(ParticleTest, ALoopingSystemRepeatsItsBurstsEveryCycle) {
    ParticleSystem& ps = System();
    ps.duration = 0.5f;
    ps.startLifetime = 10.0f;
    ps.emission.bursts = {{0.0f, 4, 1, 0.0f}};
    ps.Play();
    Run(1.2f);  // 19 frames: cycles start at 0, 0.5 and 1.0
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleTest, EmissionOverDistanceFollowsHowFarTheSystemMoved) {
    ParticleSystem& ps = System();
    ps.startLifetime = 10.0f;
    ps.emission.rateOverDistance = 4.0f;
    ps.Play();
    Frame(0.05f);
    ps.transform().SetPosition({2.5f, 0, 0});
    Frame(0.05f);
    // The move of 2.5 units at 4 particles per unit gives 10.
    EXPECT_EQ(ps.particleCount(), 10);
    ps.emission.enabled = false;
    // Another 7.5 units would add 30 particles if emission were still enabled.
    ps.transform().SetPosition({10, 0, 0});
    Frame(0.05f);
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleTest, StopEndsTheEmissionAndTheStopActionDestroysTheObjectOnceTheLastParticleDied) {
    ParticleSystem& ps = System(true);
    ps.emission.rateOverTime = 100.0f;
    ps.stopAction = engine::ParticleStopAction::Destroy;
    Frame(0.1f);
    // Only compared with itself after Stop, so the exact number emitted does not matter.
    const int live = ps.particleCount();
    EXPECT_GT(live, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    Frame(0.1f);
    EXPECT_EQ(ps.particleCount(), live) << "live particles go on after Stop";
    // Outlasts the remaining lifetimes. The object is gone afterwards, and with it what ps refers
    // to.
    Run(1.0f);
    EXPECT_EQ(scene.rootCount(), 0) << "destroyed when the last one died";
}

TEST_F(ParticleTest, AStoppedEmitterUsedThroughEmitNeverRunsItsStopAction) {
    ParticleSystem& ps = System();
    ps.stopAction = engine::ParticleStopAction::Destroy;
    ps.Emit(2);
    Run(2.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    // The stop action belongs to the end of playing, and this system never played: running out of
    // emitted particles is not enough.
    EXPECT_TRUE(ps.gameObject().IsAlive());
}

TEST_F(ParticleTest, ANonLoopingCopyPlaysOnAwakeAndDestroysItselfWhenDone) {
    auto effect = engine::GameObject::CreateTemplate("burst");
    auto& templateSystem = effect->AddComponent<ParticleSystem>();
    templateSystem.looping = false;
    templateSystem.duration = 0.2f;
    templateSystem.startLifetime = 0.3f;
    templateSystem.emission.rateOverTime = 0.0f;
    templateSystem.emission.bursts = {{0.0f, 6, 1, 0.0f}};
    templateSystem.stopAction = engine::ParticleStopAction::Destroy;

    engine::GameObject& copy = scene.Instantiate(*effect, {1, 0, 2}, glm::quat(1, 0, 0, 0));
    Frame(0.05f);
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->particleCount(), 6);
    // The template itself must not play; only its instance in the scene does.
    EXPECT_EQ(templateSystem.particleCount(), 0);
    // Passes both the 0.2 s duration and the 0.3 s lifetime, so the copy is destroyed and may not
    // be touched any more.
    Run(0.5f);
    EXPECT_TRUE(scene.FindObjectsOfType<ParticleSystem>(true).empty()) << "the copy removed itself";
}

TEST_F(ParticleTest, EmitAtAPositionAppliesTheShapeAroundItInWorldSpace) {
    ParticleSystem& ps = System();
    ps.simulationSpace = engine::ParticleSimulationSpace::World;
    // Far away on purpose: adding the system's own position to the given one would miss the
    // expected place by 100.
    ps.transform().SetPosition({100, 0, 0});
    ps.shape.type = engine::ParticleShapeType::Sphere;
    ps.shape.radius = 0.5f;
    EmitParams params;
    params.position = glm::vec3(3, 0, 4);
    params.applyShapeToPosition = true;
    ps.Emit(params, 50);
    params.applyShapeToPosition = false;
    params.startColor = glm::vec4(1, 0, 0, 1);
    ps.Emit(params, 1);
    ASSERT_EQ(ps.particleCount(), 51);
    bool spread = false;
    for (int i = 0; i < 50; ++i) {
        const float d = glm::distance(ps.particles()[i].position, glm::vec3(3, 0, 4));
        EXPECT_LE(d, 0.5f + 1e-4f);
        // The upper limit alone would also hold if all particles sat on the centre, so at least
        // one has to be clearly away from it.
        spread = spread || d > 0.05f;
    }
    EXPECT_TRUE(spread) << "the shape scatters them";
    // Index 50 is the single particle emitted without the shape, so it must match the position
    // exactly.
    EXPECT_EQ(ps.particles()[50].position, glm::vec3(3, 0, 4));
    EXPECT_EQ(ps.particles()[50].startColor, glm::vec4(1, 0, 0, 1));
}

TEST_F(ParticleTest, ConeParticlesFlyAlongTheEmittersForwardAndGravityPullsThemDown) {
    ParticleSystem& ps = System();
    ps.simulationSpace = engine::ParticleSimulationSpace::World;
    ps.transform().SetEulerAngles({-90, 0, 0});  // forward is up
    // With no angle and no radius, one direction is left and the velocity can be checked exactly.
    ps.shape.angle = 0.0f;
    ps.shape.radius = 0.0f;
    ps.startSpeed = 10.0f;
    ps.gravityModifier = 1.0f;
    ps.Emit(1);
    EXPECT_NEAR(ps.particles()[0].velocity.y, 10.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(ps.particles()[0].velocity.y, 10.0f - 9.81f * 0.5f, 1e-3f);
    // The exact path gives about 3.8 after half a second; the loose bound leaves room for the
    // error of stepping.
    EXPECT_GT(ps.particles()[0].position.y, 2.0f);
}

TEST_F(ParticleTest, LiveParticlesCanBeReadChangedAndKilledThroughGetAndSet) {
    ParticleSystem& ps = System();
    ps.shape.enabled = false;
    ps.Emit(4);
    std::vector<engine::Particle> buffer(ps.maxParticles);
    const int n = ps.GetParticles(buffer.data(), static_cast<int>(buffer.size()));
    ASSERT_EQ(n, 4);
    // A lifetime below zero marks the particle as dead, and the next frame removes it.
    buffer[0].remainingLifetime = -1.0f;
    buffer[1].position += glm::vec3(0, 5, 0);
    ps.SetParticles(buffer.data(), n);
    Frame(0.01f);
    ASSERT_EQ(ps.particleCount(), 3);
    // With the first particle removed, the one moved up by 5 now comes first.
    EXPECT_NEAR(ps.particles()[0].position.y, 5.0f, 1e-4f);
    // Three are alive, but the size passed in limits how many are written to the buffer.
    EXPECT_EQ(ps.GetParticles(buffer.data(), 2), 2);
}

TEST_F(ParticleTest, DeactivatingClearsTheSystemAndReactivatingPlaysItAgain) {
    ParticleSystem& ps = System(true);
    ps.emission.rateOverTime = 50.0f;
    Run(0.5f);
    EXPECT_GT(ps.particleCount(), 0);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ParticleSystem::All().empty());
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // Reactivating starts a new cycle; it does not resume at the half second reached before.
    EXPECT_EQ(ps.time(), 0.0f);
}

TEST_F(ParticleTest, InstancesScaleAndFadeOverLifetimeAndFollowALocalSystem) {
    ParticleSystem& ps = System();
    ps.transform().SetPosition({0, 1, 0});
    ps.transform().SetLocalScale(glm::vec3(2.0f));
    ps.shape.enabled = false;
    ps.startSize = 0.5f;
    ps.endSizeMultiplier = 0.0f;
    ps.endColorMultiplier = glm::vec4(1, 1, 1, 0);
    ps.Emit(1);
    Frame(0.5f);
    std::vector<glm::mat4> matrices;
    std::vector<glm::vec4> colors;
    // With an identity rotation, the first matrix element is the plain scale.
    ps.WriteInstances(glm::quat(1, 0, 0, 0), matrices, colors);
    ASSERT_EQ(matrices.size(), 1u);
    EXPECT_NEAR(matrices[0][0][0], 0.5f * 0.5f * 2.0f, 1e-4f);  // size x half its life x object scale
    // Column 3 holds the translation, so this is the height of the system the particle follows.
    EXPECT_NEAR(matrices[0][3][1], 1.0f, 1e-4f);
    // Halfway through its life, alpha is halfway between 1 and the end multiplier 0.
    EXPECT_NEAR(colors[0].a, 0.5f, 1e-4f);
}

}  // namespace
