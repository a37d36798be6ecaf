#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/FreshGameState.h"
#include "core/StaticHelper.h"
#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/LevelLoaderData.h"
#include "levels/Stage.h"
#include "levels/StageAnimator.h"
#include "levels/StageTests.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "snow/GrassController.h"
#include "vehicle/CameraController.h"
#include "vehicle/CameraFollow.h"
#include "vehicle/Car.h"
#include "vehicle/CarRig.h"
#include "vehicle/Player.h"

// A game scene cut down to the level flow: the snow field, the player with the content's car, the camera
// rig, the level controller with stage tuning above it, the game controller, and stage templates built
// here. No screens: what the controllers tell them is recorded. The catalogue is filled by the test; no
// level starts until the test starts one.
class LevelRig : public CarRig {
protected:
    // Used both for the camera as built and for the controller's rest size, so the two agree from
    // the start and tests can compare against one value.
    static constexpr float kRestSize = 16.0f;
    static constexpr float kRigHeight = 40.0f;

    void SetUp() override {
        CarRig::SetUp();
        FreshGameState::Reset();
        StaticHelper::Clear();
        BuildCamera();
        grass = &scene().CreateObject("GrassController").AddComponent<GrassController>();
        grass->worldLimits = {10.0f, 10.0f};
        grass->distance = 0.5f;
        player = &scene().CreateObject("Player").AddComponent<Player>();
        engine::GameObject& root = scene().CreateObject("LevelController");
        stageTests = &root.AddComponent<StageTests>();
        controller = &root.AddComponent<LevelController>();
        controller->grassController = grass;
        controller->cameraRestSize = kRestSize;
        controller->cameraRigRestHeight = kRigHeight;
        game = &scene().CreateObject("GameController").AddComponent<GameController>();
        Listen();
        StaticHelper::Wire(scene());
        Steps(1);
        data = std::make_shared<LevelLoaderData>();
        data->LockOutPremadeLevels = true;
        controller->data = data;
    }
    void TearDown() override {
        StaticHelper::Clear();
        engine::Input::Reset();
        CarRig::TearDown();
    }

    void Listen() {
        controller->OnLevelProgressChanged.Subscribe([this](int stageCount, int) { told.stageCount = stageCount; });
        controller->OnStageProgressChanged.Subscribe([this](float progress) { told.stageProgress = progress; });
        controller->OnLevelCompleted.Subscribe([this] { told.screen = "gameWinMenu"; });
        game->OnContinueOffered.Subscribe([this] { told.screen = "continueMenu"; });
        game->OnGameOver.Subscribe([this] { told.screen = "gameOverMenu"; });
    }

    void BuildCamera() {
        engine::GameObject& rig = scene().CreateObject("CameraRig");
        rig.transform().SetPosition({0.0f, kRigHeight, -30.0f});
        rig.AddComponent<CameraFollow>().FollowYStrength = 0.0f;
        // The camera hangs under the rig, and CameraFollow sits on the rig. Code that needs the
        // follower goes through the camera's parent.
        engine::GameObject& camera = rig.CreateChild("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>().orthographicSize = kRestSize;
        // Added last, when the rig already has its follower and its camera.
        rig.AddComponent<CameraController>();
    }

    // A stage template with a spawn point and a small snow area; `obstacles` become tagged children.
    engine::GameObject* MakeStage(LevelLoaderData::Difficulty list, const std::string& name, int id,
                                  const std::vector<std::string>& obstacles = {}) {
        auto stage = engine::GameObject::CreateTemplate(name);
        stage->AddComponent<Stage>().ID = id;
        // Tests rely on this position: at a stage scale of 1.5 the spawn point's z goes from -4 to
        // -6.
        stage->CreateChild("SpawnPoint").transform().SetLocalPosition({0.0f, 0.6f, -4.0f});
        engine::GameObject& snow = stage->CreateChild("Snow");
        snow.SetLayer(engine::Layers::kGrass);
        // The snow lies seven units ahead of the spawn point, and the obstacles stand five units
        // to the side of that line.
        snow.transform().SetLocalPosition({0.0f, 0.0f, 3.0f});
        snow.AddComponent<engine::BoxCollider>().SetSize({2.0f, 0.2f, 2.0f});
        for (const std::string& obstacle : obstacles) {
            engine::GameObject& o = stage->CreateChild(obstacle);
            o.SetTag("Obstacle");
            o.transform().SetLocalPosition({5.0f, 0.5f, 0.0f});
        }
        engine::GameObject* raw = stage.get();
        // Appends and never replaces. The catalogue gets a raw pointer, while templates_ below
        // owns the stage and keeps it for the whole test.
        data->List(list).push_back(raw);
        templates_.push_back(std::move(stage));
        data->NameStages();
        return raw;
    }

    // Two easy, two medium, two hard, one special and the premade pair 300, 301.
    void MakeCatalogue() {
        // Each identifier lies in the range of its list, which lookups by identifier depend on.
        // The stored names become "0:E1", "1:M1", "2:H1", "3:First" and "6:S1". The two later
        // lists stay empty.
        MakeStage(LevelLoaderData::EASY, "E1", 1);
        MakeStage(LevelLoaderData::EASY, "E2", 2);
        MakeStage(LevelLoaderData::MEDIUM, "M1", 100);
        MakeStage(LevelLoaderData::MEDIUM, "M2", 101);
        MakeStage(LevelLoaderData::HARD, "H1", 200);
        MakeStage(LevelLoaderData::HARD, "H2", 201);
        MakeStage(LevelLoaderData::NON_GENERATOR, "First", 300);
        MakeStage(LevelLoaderData::NON_GENERATOR, "Second", 301);
        MakeStage(LevelLoaderData::SPECIAL_STAGES, "S1", 3000);
    }

    Level& level() const { return *controller->currentLevel; }
    Stage& stage() const { return *controller->currentLevel->currentStage; }
    Car& car() const { return *player->currentCar; }
    // The screen the last event called for, named as the director's field; empty before any.
    const std::string& Screen() const { return told.screen; }
    std::vector<std::string> StageNames() const {
        std::vector<std::string> names;
        for (const engine::GameObject* t : level().stages) {
            names.push_back(t->GetComponent<Stage>()->StageName);
        }
        return names;
    }
    // Clears the current stage's snow; the stage sees it after the frame's updates.
    void ClearStage() {
        grass->DestroyAllGrass();
        Steps(1);
    }
    // Seconds of frames at the rig's step.
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

    GrassController* grass = nullptr;
    Player* player = nullptr;
    // What the controllers last told the screens.
    struct Told {
        std::string screen;
        int stageCount = 0;
        float stageProgress = 0.0f;
    } told;
    StageTests* stageTests = nullptr;
    LevelController* controller = nullptr;
    GameController* game = nullptr;
    std::shared_ptr<LevelLoaderData> data;

private:
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};
