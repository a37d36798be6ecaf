/*
 * Checks three groups of scene helpers against a bare scene, with no engine loop running: random
 * points in a box collider, visibility of a renderer from a camera, and killing or moving the
 * particles of a system. Expected values are worked out by hand from the sizes and positions set
 * in each test. The particle tests build on the same scene fixture and add one object holding both
 * the system and its helper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "util/ExtensionMethods.h"
#include "util/ParticleHelper.h"
#include "util/Vector3Extensions.h"

namespace {

using engine::GameObject;
using engine::Particle;

class SceneHelpers : public ::testing::Test {
protected:
    engine::Scene scene{"helpers"};
};

// A turned, scaled box off its object's origin: every point lies inside it and the draws reach its faces.
TEST_F(SceneHelpers, RandomPointsInABoxFillTheWholeBoxAndNothingElse) {
    GameObject& object = scene.CreateObject("area");
    object.transform().SetPosition({10, 2, -4});
    object.transform().SetEulerAngles({0, 30, 0});
    object.transform().SetLocalScale({2, 1, 1});
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 1, 6});
    box.SetCenter({1, 0, 0});
    // A fixed seed makes the 4000 draws the same in each run, so the check that they come close to
    // the faces cannot fail by chance.
    engine::Random::Seed(7);
    glm::vec3 lowest(1e9f), highest(-1e9f);
    for (int i = 0; i < 4000; ++i) {
        // Going back to local space undoes position, turn and scale, so the limits are the
        // collider's own: centre 1 and size 4 give x from -1 to 3, with y within 0.5 and z within
        // 3 of zero.
        const glm::vec3 local = object.transform().InverseTransformPoint(Vector3Extensions::GetRandomPointInCollider(box));
        lowest = glm::min(lowest, local);
        highest = glm::max(highest, local);
    }
    // Allows for rounding on the way to world space and back.
    const glm::vec3 slack(1e-3f);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(lowest, glm::vec3(-1, -0.5f, -3) - slack))) << lowest.x << " " << lowest.z;
    EXPECT_TRUE(glm::all(glm::lessThanEqual(highest, glm::vec3(3, 0.5f, 3) + slack))) << highest.x << " " << highest.z;
    EXPECT_TRUE(glm::all(glm::lessThan(lowest, glm::vec3(-0.9f, -0.45f, -2.9f))));
    EXPECT_TRUE(glm::all(glm::greaterThan(highest, glm::vec3(2.9f, 0.45f, 2.9f))));
}

// A camera 10 x 10 units wide looking straight down on the origin.
TEST_F(SceneHelpers, ARendererIsVisibleWhenItsBoundsReachIntoTheView) {
    GameObject& eye = scene.CreateObject("camera");
    eye.transform().SetPosition({0, 20, 0});
    eye.transform().SetEulerAngles({90, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    // This is half the view's height; with a square target the view reaches 5 units from the
    // centre in x and z.
    camera.orthographicSize = 5.0f;
    camera.SetTargetSize({100, 100});
    struct Case {
        glm::vec3 at;
        glm::vec3 size;
        bool visible;
    } cases[] = {{{0, 0, 0}, {1, 1, 1}, true},     {{20, 0, 0}, {1, 1, 1}, false},  {{5.4f, 0, 0}, {1, 1, 1}, true},
                 {{0, 0, -5.6f}, {1, 1, 1}, false}, {{0, 30, 0}, {1, 1, 1}, false}, {{0, 0, 0}, {100, 100, 100}, true}};
    const auto material = engine::Material::Create("box");
    // The box at x 5.4 starts at 4.9 and reaches into the view, while the one at z -5.6 ends at
    // -5.1 and misses it. The box at y 30 is behind the camera, which looks down from 20, and the
    // largest box encloses the camera.
    for (const Case& c : cases) {
        GameObject& object = scene.CreateObject("box");
        object.transform().SetPosition(c.at);
        auto& renderer = object.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box(c.size), material);
        EXPECT_EQ(ExtensionMethods::IsVisibleFrom(renderer, camera), c.visible) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

class ParticleHelperTest : public SceneHelpers {
protected:
    // The emitter box is centred on 1 with size 2, so it spans x from 0 to 2 in local space and
    // from 10 to 12 in world space, with y and z from -1 to 1 in both.
    void SetUp() override {
        object.transform().SetPosition({10, 0, 0});
        system.shape.position = {1, 0, 0};
        system.shape.scale = {2, 2, 2};
    }
    // Only positions are set; the particles count as alive through the default lifetime of a new
    // Particle.
    void Place(const std::vector<glm::vec3>& positions) {
        std::vector<Particle> particles(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            particles[i].position = positions[i];
        }
        system.SetParticles(particles.data(), static_cast<int>(particles.size()));
    }
    // A killed particle stays in the list with no lifetime left, so the results line up by index
    // with the positions given to Place.
    std::vector<bool> Alive() const {
        std::vector<bool> alive;
        for (const Particle& p : system.particles()) {
            alive.push_back(p.remainingLifetime > 0.0f);
        }
        return alive;
    }

    // These references are set up in the order they are declared, and the later two need object,
    // so the order must stay. The scene belongs to the base class and exists before them.
    GameObject& object = scene.CreateObject("smoke");
    engine::ParticleSystem& system = object.AddComponent<engine::ParticleSystem>();
    ParticleHelper& helper = object.AddComponent<ParticleHelper>();
};

// The emitter's box is at the shape's offset, plus the object's position when particles live in world space.
TEST_F(ParticleHelperTest, ParticlesOutsideTheEmitterBoxDieInTheSystemsOwnSpace) {
    // In world space the first and last lie inside, the last exactly on the y and z faces, which
    // count as inside. In local space only the third does.
    const std::vector<glm::vec3> positions = {{11, 0, 0}, {13, 0, 0}, {1, 0.5f, 0}, {11.9f, -1, 1}};
    system.simulationSpace = engine::ParticleSimulationSpace::World;
    Place(positions);
    helper.KillOutsideParticles();
    EXPECT_EQ(Alive(), (std::vector<bool>{true, false, false, true}));

    system.simulationSpace = engine::ParticleSimulationSpace::Local;
    // The particles are placed afresh, since the world-space pass has already killed two of them.
    Place(positions);
    helper.KillOutsideParticles();
    EXPECT_EQ(Alive(), (std::vector<bool>{false, false, true, false}));
}

// The drift smoke raises its maximum while it runs: particles past the first maximum must not be lost.
TEST_F(ParticleHelperTest, MovingShiftsEveryLiveParticleAsTheSystemsMaximumGrows) {
    system.maxParticles = 2;
    Place({{0, 0, 0}, {1, 0, 0}});
    helper.MoveParticles({0, 1, 0});
    // The first move ran with room for two particles. A helper that kept working with that size
    // would leave particles 2 and 3 where they were.
    system.maxParticles = 4;
    // This replaces the earlier particles, so the expected positions carry only the second move, 2
    // along z, and nothing of the first.
    Place({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    helper.MoveParticles({0, 0, 2});
    ASSERT_EQ(system.particleCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(system.particles()[static_cast<std::size_t>(i)].position, glm::vec3(static_cast<float>(i), 0, 2));
    }
}

}  // namespace
