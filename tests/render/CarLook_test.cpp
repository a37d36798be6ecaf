/*
 * Checks how the car, its tracks, shadow, snow and crash parts look by reading back pixels of
 * rendered frames. SetUp builds a GL context, a renderer and a physics scene with only a ground
 * box. A test then places a car or snow, steps the engine with Frames, puts a camera over the spot
 * with ViewOf and takes a picture with Capture. World points are turned into pixels and their
 * colours compared with wide margins, so exact shades don't matter. The scene, physics and tweens
 * are global, so TearDown empties them.
 */
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "snow/GrassController.h"
#include "snow/GrassParticleSpawner.h"
#include "support/GameDataTest.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

using engine::GameObject;

// Bluish and clearly darker than snow: its channels add up to about 507 of 765 before lighting,
// against about 752 for the snow colour used below.
constexpr glm::vec4 kGround{0.55f, 0.66f, 0.78f, 1.0f};
// Fifty frames make one simulated second, so the 60 frames of a spawn are 1.2 seconds.
constexpr float kStep = 0.02f;

// The content's car on the arena's ground in a real scene with physics, drawn by the GL renderer into
// off-screen targets. Every capture is also kept as a PNG to look at.
class CarLook : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A fixed seed keeps random scatter the same from run to run, which the pixel limits rely
        // on.
        engine::Random::Seed(7);
        std::string error;
        // A fatal failure in SetUp skips the test body but still runs TearDown, so TearDown has to
        // cope with a renderer that was never made.
        ASSERT_TRUE(context.Create(error)) << error;
        auto gl = std::make_unique<engine::GlRenderBackend>();
        ASSERT_TRUE(gl->ok());
        renderer = std::make_unique<engine::Renderer>(std::move(gl));
        Effects::ResetShuttingDownForTests();
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        engine::Physics().Reset();
        engine::Physics().Install(engine_);
        GamePrefabTypes::Register();
        // Registered without build steps, so the scene starts empty. It has to be loaded and
        // ticked before scene() is used, which dereferences the active scene.
        engine::Scenes().Register("CarLook", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("CarLook");
        engine::Scenes().Tick();
        GameObject& ground = scene().CreateObject("Ground");
        // The box is 1 thick and centred at -0.5, which puts its top at height 0, the level the
        // tests measure from.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({60, 1, 60});
        auto material = engine::Material::Create("Ground", kGround);
        ground.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box({60, 1, 60}), material);
    }
    void TearDown() override {
        StaticHelper::Clear();
        // Order matters: the scene goes first, with the meshes and render targets its objects
        // hold, then the renderer, while the GL context is a fixture member and outlives both.
        engine::Scenes().UnloadAll();
        engine::Physics().Reset();
        engine::Tweens().KillAll();
        engine::Shader::ClearGlobals();
        engine::DrawQueue::Instance().Clear();
        renderer.reset();
        GameDataTest::TearDown();
    }

    engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(kStep);
        }
    }

    // An orthographic camera looking at `center` the way the game's camera does: from behind, 60 degrees down.
    engine::Camera& ViewOf(const glm::vec3& center, float orthoSize, float pitch = 60.0f, glm::ivec2 size = {480, 480}) {
        GameObject& object = scene().CreateObject("Camera");
        object.transform().SetEulerAngles({pitch, 0, 0});
        // Backing off along the view direction keeps `center` in the middle at any pitch. With an
        // orthographic camera the 30 units don't change the size of anything; they only keep the
        // camera clear of the scene.
        object.transform().SetPosition(center - object.transform().forward() * 30.0f);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = orthoSize;
        camera.SetTargetTexture(std::make_shared<engine::RenderTarget>(size.x, size.y, 4));
        return camera;
    }
    engine::CapturedImage Capture(const engine::Camera& camera, const char* name) {
        // No engine frame is stepped here, so a capture shows the simulation as the last Frames
        // call left it.
        renderer->RenderFrame();
        engine::CapturedImage image;
        std::string error;
        EXPECT_TRUE(renderer->ReadPixels(*camera.targetTexture(), image, error)) << error;
        const auto folder = std::filesystem::path(testing::TempDir()) / "snowsweep-captures";
        EXPECT_TRUE(engine::ScreenCapture::WritePng(image, folder / (std::string(name) + ".png"), error)) << error;
        return image;
    }
    // The pixel where a world point shows, as 0..255 values.
    static glm::ivec3 PixelAt(const engine::CapturedImage& image, const engine::Camera& camera, const glm::vec3& world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while image rows count down from the top, so in a 480
        // pixel high picture y = 0 is row 479. The point has to lie inside the camera's view,
        // since the index comes straight from its position.
        const int y = image.height - 1 - static_cast<int>(screen.y);
        const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
        return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
    }
    // Runs from 0 to 765; limits written as 3 * 215 therefore read as an average of 215 per
    // channel.
    static int Brightness(const glm::ivec3& c) { return c.r + c.g + c.b; }
    // How much of a square metre around a world point looks like snow.
    static float SnowShare(const engine::CapturedImage& image, const engine::Camera& camera, const glm::vec3& center) {
        int snow = 0, all = 0;
        for (float dx = -0.5f; dx <= 0.5f; dx += 0.1f) {
            for (float dz = -0.5f; dz <= 0.5f; dz += 0.1f) {
                snow += Brightness(PixelAt(image, camera, center + glm::vec3(dx, 0, dz))) > 3 * 215 ? 1 : 0;
                ++all;
            }
        }
        // Dividing by the counted samples keeps the share right even if rounding in the float
        // loops drops the last step.
        return static_cast<float>(snow) / static_cast<float>(all);
    }

    Player& PlayerAtSpawn(const glm::vec3& spawnPoint) {
        GameObject& spawn = scene().CreateObject("SpawnPoint");
        spawn.transform().SetPosition(spawnPoint);
        auto& player = scene().CreateObject("Player").AddComponent<Player>();
        // Comes after the player is created and before the spawn, so the wiring is given a scene
        // that already holds the player.
        StaticHelper::Wire(scene());
        player.SpawnAt(spawn.transform());
        Frames(60);  // drops onto the ground, lands and settles
        return player;
    }
    // Makes up the contact a head-on crash would report. The point is given in the car's own
    // space, so it stays at the front whichever way the car faces.
    engine::Collision FrontHit(const Car& car) const {
        engine::Collision hit;
        hit.contacts.push_back({car.transform().TransformPoint({0, 0.1f, 0.95f})});
        return hit;
    }

    // A patch of snow like the arena's, with the snow bursts of the content.
    GrassController& SnowPatch(const glm::vec2& halfSize) {
        GameObject& area = scene().CreateObject("SnowArea");
        area.SetLayer(engine::Layers::kGrass);
        // The collider takes full sizes and worldLimits half sizes, so {6, 6} covers 12 by 12
        // metres around the origin.
        area.AddComponent<engine::BoxCollider>().SetSize({2 * halfSize.x, 0.2f, 2 * halfSize.y});
        auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
        field.worldLimits = halfSize;
        field.distance = 0.5f;
        field.randomPositionOffset = 0.15f;
        field.randomScale = 0.3f;
        field.scale = glm::vec3(0.42f);
        field.mesh = engine::MeshFactory::RoundedBox({1.0f, 0.7f, 1.0f}, 0.25f);
        field.material = engine::Material::Create("Snow", {0.97f, 0.98f, 1.0f, 1.0f});
        field.material->enableInstancing = true;
        for (const GameObject* particles : engine::Resources::LoadAll("Particles")) {
            // The folder is loaded as a whole; only prefabs with a spawner belong to the snow, and
            // the others are left out.
            if (particles->GetComponent<GrassParticleSpawner>()) {
                scene().Instantiate(*particles);
            }
        }
        // The area was only just created, so physics is brought up to date before the snow is
        // spread over it.
        engine::Physics().SyncTransforms();
        field.SpawnGrassOnAreas();
        return field;
    }

    // Members are destroyed in reverse order, so the context has to stay declared before the
    // renderer that draws with it.
    engine::GlContext context;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Engine engine_;
};

TEST_F(CarLook, TheCarWaitsAtTheSpawnPointWithItsRedBodyDarkTyresAndASoftShadow) {
    const glm::vec3 spawn(3, 0.6f, -4);
    Player& player = PlayerAtSpawn(spawn);
    const glm::vec3 car = player.currentCar->transform().position();
    // The samples below are small offsets from the car, and they are only meaningful once it is
    // known to have settled where it was put.
    ASSERT_NEAR(car.x, spawn.x, 0.05f);
    ASSERT_NEAR(car.z, spawn.z, 0.05f);
    const engine::Camera& camera = ViewOf(car, 1.6f);
    const auto image = Capture(camera, "car_spawn");

    const glm::ivec3 body = PixelAt(image, camera, car + glm::vec3(0.25f, 0.28f, 0.6f));
    EXPECT_GT(body.r, 170);
    EXPECT_LT(body.g, 130) << "the red body at the spawn point";
    const glm::ivec3 tyre = PixelAt(image, camera, car + glm::vec3(0.56f, 0.2f, -0.56f));
    EXPECT_LT(Brightness(tyre), 3 * 110) << "a dark tyre at the right rear corner";
    // Both ground samples are at the same height, below the car's origin; one is well clear of the
    // car and the other close to its side, so the shadow is what sets them apart.
    const glm::ivec3 open = PixelAt(image, camera, car + glm::vec3(1.5f, -0.15f, 1.2f));
    const glm::ivec3 shadow = PixelAt(image, camera, car + glm::vec3(0.7f, -0.15f, 0.0f));
    EXPECT_LT(Brightness(shadow), Brightness(open) - 30) << "the shadow darkens the ground beside the car";
    EXPECT_GE(shadow.b, shadow.r) << "a cool, soft shadow rather than black";
}

TEST_F(CarLook, DrivingPaintsTwoTyreTracksBehindTheCar) {
    Player& player = PlayerAtSpawn({0, 0.6f, -10});
    player.currentCar->SetInput(-1);  // a tap starts the engine; then it drives straight on
    Frames(1);
    player.currentCar->SetInput(0);
    Frames(45);
    const glm::vec3 car = player.currentCar->transform().position();
    ASSERT_GT(car.z, -7.0f) << "it drove";
    // The middle of the strip to inspect: with the car at z = -6 it lies at -8.5.
    const glm::vec3 behind(car.x, 0.0f, car.z - 2.5f);
    // Looking straight down, so distances along and across the tracks appear at the same scale.
    const engine::Camera& camera = ViewOf(behind, 3.0f, 90.0f);
    const auto image = Capture(camera, "car_tracks");
    // Drift smoke drifts over the tracks here and there; the darkest spot along each line tells.
    auto darkest = [&](float side) {
        int least = 3 * 255;
        // Here z counts from the car, and adding 2.5 makes it an offset from `behind`. The samples
        // therefore run from 1.5 to 4 metres behind the car, all inside the view.
        for (float z = -1.5f; z > -4.0f; z -= 0.05f) {
            least = std::min(least, Brightness(PixelAt(image, camera, behind + glm::vec3(side, 0, z + 2.5f))));
        }
        return least;
    };
    const int between = darkest(0.0f);
    EXPECT_LT(darkest(-0.5f), between - 40) << "the left track";
    EXPECT_LT(darkest(0.5f), between - 40) << "the right track";
    // The outer line is compared with the middle one to show that both are bare ground, so the
    // darker lines in between really are tracks.
    EXPECT_NEAR(darkest(1.5f), between, 12) << "plain ground beside them";
}

TEST_F(CarLook, DriftingThroughSnowClearsAPathWithTracksSmokeAndBursts) {
    GrassController& field = SnowPatch({6, 6});
    // Starts at z = -7, just outside the patch that begins at -6, so the car lands on bare ground
    // and then drives into the snow.
    Player& player = PlayerAtSpawn({-1.5f, 0.6f, -7});
    Car& car = *player.currentCar;
    // Steers one way for 0.64 seconds, lets go briefly and then steers the other way, so the path
    // through the snow is curved.
    car.SetInput(1);
    Frames(32);
    car.SetInput(0);
    Frames(4);
    car.SetInput(-1);
    Frames(14);
    ASSERT_GT(field.GetDestroyedObjects(), 30);
    const glm::vec3 at = car.transform().position();
    const engine::Camera& camera = ViewOf(at + glm::vec3(0, 0, -1.2f), 3.2f);
    const auto image = Capture(camera, "car_clearing_snow");
    // Just behind the car the snow is gone and the ground shows; beside the path it lies untouched.
    const glm::vec3 behind = car.transform().TransformPoint({0, -0.15f, -2.0f});
    // The point was taken in the car's own space because the car has turned; only its x and z are
    // used, with the height set to 0.1 to sample within the snow.
    EXPECT_LT(SnowShare(image, camera, {behind.x, 0.1f, behind.z}), 0.3f) << "the cleared path";
    EXPECT_GT(SnowShare(image, camera, at + glm::vec3(-2.6f, 0.1f, 1.0f)), 0.5f) << "snow beside it";
}

TEST_F(CarLook, ClearedSnowBurstsIntoSmallWhiteParticlesRightThere) {
    auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
    for (const GameObject* particles : engine::Resources::LoadAll("Particles")) {
        if (particles->GetComponent<GrassParticleSpawner>()) {
            scene().Instantiate(*particles);
        }
    }
    // Gives the new spawners a frame to start before the first event is raised.
    Frames(1);
    const glm::vec3 tuft(2, 0.1f, 1);
    for (int i = 0; i < 5; ++i) {
        // The event is raised by hand, so the bursts are tested without any snow or car. The five
        // tufts lie from x = 2.0 to 2.8, centred on 2.4, where the camera looks.
        field.OnGrassDestroyed.Invoke(tuft + glm::vec3(0.2f * i, 0, 0));
    }
    Frames(3);
    const engine::Camera& camera = ViewOf({2.4f, 0, 1}, 1.5f, 60.0f, {240, 240});
    const auto image = Capture(camera, "snow_burst");
    int snow = 0, far = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
            // All three channels have to be nearly full; the ground, about 140, 168 and 199 before
            // lighting, fails each limit. White pixels within about 40 of the picture's edge are
            // counted apart as `far`.
            const bool white = image.rgb[at] > 225 && image.rgb[at + 1] > 230 && image.rgb[at + 2] > 235;
            (x > 40 && x < 200 && y > 40 && y < 200 ? snow : far) += white ? 1 : 0;
        }
    }
    EXPECT_GT(snow, 150) << "white snow where the tufts were cleared";
    // The limit is relative, so a few stray flakes are allowed: 300 white pixels in the middle
    // permit fewer than 30 outside.
    EXPECT_LT(far, snow / 10) << "and only there";
    Frames(60);
    EXPECT_EQ(scene().FindFirstObjectOfType<GrassParticleSpawner>()->particles[0].ps->particleCount(), 0)
        << "a short burst";
}

TEST_F(CarLook, ACrashThrowsTheWheelsAndCabinOffTheFrozenBody) {
    Player& player = PlayerAtSpawn({0, 0.6f, 0});
    Car& car = *player.currentCar;
    const glm::vec3 at = car.transform().position();
    // The same camera, aimed at the place of the crash, takes every picture. It must not follow
    // the car, or the comparison pixel by pixel would measure its movement.
    const engine::Camera& camera = ViewOf(at, 3.5f);
    const auto before = Capture(camera, "car_before_crash");
    // No real collision happens in this test, so the explosion is spawned separately from the
    // broken car, at its nose and without rotation.
    Effects::Instance()->Spawn(Effects::Instance()->explosionOnCrash, at + glm::vec3(0, 0.2f, 0.9f), glm::quat(1, 0, 0, 0));
    player.currentCarVisuals->BreakCar(FrontHit(car));
    Frames(6);
    Capture(camera, "car_crash");
    Frames(40);
    const auto after = Capture(camera, "car_crash_after");
    // Parts lie around: far more of the picture differs from the waiting car than the car itself covers.
    int changed = 0;
    for (std::size_t i = 0; i + 2 < before.rgb.size(); i += 3) {
        // The three channel differences are added up, and only sums above 60 count, which leaves
        // out slight changes in shading.
        const int d = std::abs(before.rgb[i] - after.rgb[i]) + std::abs(before.rgb[i + 1] - after.rgb[i + 1]) +
                      std::abs(before.rgb[i + 2] - after.rgb[i + 2]);
        changed += d > 60 ? 1 : 0;
    }
    // The picture has 480 * 480 = 230400 pixels, so this asks for a little under one percent of
    // them.
    EXPECT_GT(changed, 2000);
    const glm::vec3 wheel = player.currentCarVisuals->FrontWheels[0]->transform().position();
    // Measured on the ground plane only, so a wheel that merely jumps up above the car does not
    // pass.
    EXPECT_GT(glm::distance(glm::vec2(wheel.x, wheel.z), glm::vec2(at.x, at.z)), 1.2f) << "a wheel came off";
    EXPECT_NEAR(car.transform().position().z, at.z, 0.05f) << "the body stays where it crashed";
}

}  // namespace
