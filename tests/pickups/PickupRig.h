#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/Stage.h"
#include "pickups/ClosestSnowArrow.h"
#include "pickups/Coin.h"
#include "pickups/CoinSpawner.h"
#include "pickups/PickupScene.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Layers.h"
#include "platform/time/DelayedCalls.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "vehicle/CarRig.h"
#include "vehicle/Player.h"

// The game's pickups on a snow field with a car that counts as driving, a level in play at `level` with one
// stage, the game's camera and the coin balance, all reached through the scene registry as in the game.
// Spawners come from the real content templates.
class PickupRig : public CarRig {
protected:
    static constexpr glm::vec3 kCarAt{0.0f, 0.6f, -12.0f};

    void SetUp() override {
        CarRig::SetUp();
        GamePrefabTypes::Register();
    }

    void TearDown() override {
        StaticHelper::Clear();
        engine::Delayed().CancelAll();
        CarRig::TearDown();
    }

    // Everything but the spawners' remote values, which a test may set first.
    void Build(int level, const glm::vec2& snowLimits = {10.0f, 10.0f}, float spacing = 1.0f) {
        BuildCamera();
        BuildField(snowLimits, spacing);
        BuildLevel(level);
        BuildCar();
        scene().CreateObject("GameController").AddComponent<GameController>();
        PickupScene::Build(scene());
        StaticHelper::Wire(scene());
        Steps(1);
        // As every stage does when it starts: the spawners take the chances of its difficulty.
        stage->SetupInitialData(false);
    }

    std::vector<Coin*> Coins() { return scene().FindObjectsOfType<Coin>(); }
    GrassController& field() { return *StaticHelper::grassController; }
    CoinSpawner& coins() { return *StaticHelper::coinSpawner; }
    SnowmanSpawner& snowmen() { return *StaticHelper::snowmanSpawner; }
    std::int32_t balance() { return StaticHelper::gameController->coins; }
    // What the coin counter shows: the balance less the coins still flying to it.
    std::int32_t shown() { return StaticHelper::gameController->ShownCoins(); }
    Car& car() { return *StaticHelper::player->currentCar; }

    // A clearing volume like a car's blade, at `at`.
    GrassDestroyer& Blade(const glm::vec3& at, float sqrRadius = 1.0f) {
        engine::GameObject& object = scene().CreateObject("Blade");
        object.transform().SetPosition(at);
        auto& blade = object.AddComponent<GrassDestroyer>();
        blade.sqrRadius = sqrRadius;
        return blade;
    }

    void RunSeconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    Stage* stage = nullptr;
    Level* level = nullptr;

private:
    void BuildCamera() {
        engine::GameObject& rig = scene().CreateObject("CameraRig");
        rig.transform().SetPosition({0.0f, 40.0f, -38.5f});
        rig.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
        engine::GameObject& camera = rig.CreateChild("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>().orthographicSize = 16.0f;
    }

    void BuildField(const glm::vec2& limits, float spacing) {
        engine::GameObject& area = scene().CreateObject("SnowArea");
        area.SetLayer(engine::Layers::kGrass);
        area.transform().SetPosition({0.0f, -0.5f, 0.0f});
        area.AddComponent<engine::BoxCollider>().SetSize({2.0f * limits.x + 1.0f, 1.0f, 2.0f * limits.y + 1.0f});
        auto& grass = scene().CreateObject("GrassController").AddComponent<GrassController>();
        grass.worldLimits = limits;
        grass.distance = spacing;
        grass.randomRotation = false;
        Steps(1);
        grass.SpawnGrassOnAreas();
    }

    void BuildLevel(int index) {
        auto& controller = scene().CreateObject("LevelController").AddComponent<LevelController>();
        controller.level = index;
        level = &controller.gameObject().CreateChild(Level::NORMAL_NAME).AddComponent<Level>();
        level->owner = &controller;
        controller.currentLevel = level;
        // The stage has no level to report to, so its completion shows only in the analytics.
        stage = &level->gameObject().CreateChild("Stage").AddComponent<Stage>();
        stage->grass = scene().FindFirstObjectOfType<GrassController>();
        stage->ID = 7;
        stage->difficulty = LevelLoaderData::MEDIUM;
        level->currentStage = stage;
    }

    // A car that counts as driving but stays where it is.
    void BuildCar() {
        auto& player = scene().CreateObject("Player").AddComponent<Player>();
        Car& driven = SpawnCar(kCarAt);
        driven.started = true;
        driven.landed = true;
        driven.gameObject().GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        player.currentCar = &driven;
    }
};
