#include "core/GameScenes.h"

#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "bot/AutoplayMenus.h"
#include "core/GamePrefabTypes.h"
#include "core/LoadingBarView.h"
#include "core/LoadingScene.h"
#include "core/Runner.h"
#include "core/StaticHelper.h"
#include "core/VessaApp.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "levels/LevelScene.h"
#include "levels/StageAnimator.h"
#include "pickups/PickupScene.h"
#include "platform/app/Application.h"
#include "platform/app/StateRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/PreviewAtlas.h"
#include "platform/resources/Paths.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Euler.h"
#include "platform/scene/SceneManager.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "snow/GrassController.h"
#include "snow/GrassCutHaptic.h"
#include "snow/GrassParticleSpawner.h"
#include "snow/ShaderConfig.h"
#include "snow/VisualsContent.h"
#include "snow/VisualsController.h"
#include "ui/DebugUI.h"
#include "ui/DebugUILayout.h"
#include "ui/GameCanvas.h"
#include "ui/JoystickControllerLayout.h"
#include "ui/TimeScaleController.h"
#include "ui/UIDirector.h"
#include "util/DisableIfReleaseBuild.h"
#include "util/SimpleScreenshot.h"
#include "vehicle/CameraController.h"
#include "vehicle/CameraFollow.h"
#include "vehicle/Effects.h"
#include "vehicle/JoystickController.h"
#include "vehicle/Player.h"

namespace {

constexpr const char* PARTICLES_FOLDER = "Particles";

std::vector<engine::SceneManager::BuildStep> LoadingSceneRecipe() {
    return {[](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("LoadingScene");
        engine::GameObject& bar = root.CreateChild("LoadingBar");
        auto& image = bar.AddComponent<engine::Image>();
        image.type = engine::ImageType::Filled;
        image.SetFillAmount(0.0f);
        bar.AddComponent<LoadingBarView>();
        root.AddComponent<LoadingScene>().LoadingBar = &image;
    }};
}

// The camera looks down at the arena from behind the car; the rig keeps that offset.
void BuildCameraRig(engine::Scene& scene) {
    engine::GameObject& rig = scene.CreateObject("CameraRig");
    auto& follow = rig.AddComponent<CameraFollow>();
    follow.DistanceX = 0.0f;
    follow.DistanceY = 40.0f;
    follow.DistanceZ = -22.0f;
    follow.FollowX = true;  // the arena is wider than the portrait view
    follow.FollowYStrength = 0.0f;
    follow.LookAt = false;
    rig.transform().SetPosition({0.0f, 40.0f, -38.5f});
    rig.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    engine::GameObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 16.0f;
    // The camera's first audio source is the music player.
    if (Audio* audio = Audio::Instance()) {
        audio->music.ApplyTo(cameraObject.AddComponent<engine::AudioSource>());
    }
    rig.AddComponent<CameraController>();
}

// The bursts of cleared snow come from content, like the car.
void AddSnowBursts(engine::Scene& scene) {
    for (const engine::GameObject* particles : engine::Resources::LoadAll(PARTICLES_FOLDER)) {
        if (particles->GetComponent<GrassParticleSpawner>()) {
            scene.Instantiate(*particles);
            return;
        }
    }
    engine::Log::Error(std::string("no GrassParticleSpawner in the content folder \"") + PARTICLES_FOLDER +
                       "\"; cleared snow will not burst");
}

// The looks of the levels come from content; the snow look is applied when the scene wakes.
void BuildVisuals(engine::Scene& scene) {
    auto& visuals = scene.CreateObject("VisualsController").AddComponent<VisualsController>();
    VisualsContent::Load(engine::Paths::ContentDir(), visuals);
    // The arena under the camera stays flat; its far end and the rest of the world fall away.
    auto& curve = scene.CreateObject("ShaderConfig").AddComponent<ShaderConfig>();
    curve.WorldCurveStart = 12.0f;
    curve.WorldCurveStrength = 0.025f;
}

// One step per frame while the loading bar shows progress.
std::vector<engine::SceneManager::BuildStep> GameSceneRecipe() {
    return {
        // Both survive scene loads; a reload finds the ones it made before.
        [](engine::Scene&) {
            Audio::Instance();
            AudioManager::Instance();
        },
        [](engine::Scene& scene) { scene.CreateObject("Runner").AddComponent<Runner>(); },
        [](engine::Scene& scene) { scene.CreateObject("TimeScaleController").AddComponent<TimeScaleController>(); },
        BuildCameraRig,
        [](engine::Scene& scene) {
            auto& grass = scene.CreateObject("GrassController").AddComponent<GrassController>();
            grass.worldLimits = {15.0f, 20.0f};  // the snow look sets the rest
            scene.CreateObject("GrassCutHaptic").AddComponent<GrassCutHaptic>();
            AddSnowBursts(scene);
        },
        BuildVisuals,
        // The effects holder survives loads too; the player's car asks it for effects from its first landing.
        [](engine::Scene&) { Effects::Instance(); },
        // The collection wakes before the player asks it for the car to build.
        [](engine::Scene& scene) {
            CarCatalogue::Content().ApplyTo(scene.CreateObject("CarUnlockSystem").AddComponent<CarUnlockSystem>());
        },
        [](engine::Scene& scene) { scene.CreateObject("Player").AddComponent<Player>(); },
        // Plays when switched on (--autoplay, the driver's autoplay command); idle otherwise.
        [](engine::Scene& scene) { scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>(); },
        [](engine::Scene& scene) { scene.CreateObject("GameController").AddComponent<GameController>(); },
        [](engine::Scene& scene) { scene.CreateObject("DailyReward").AddComponent<DailyReward>(); },
        PickupScene::Build,
        LevelScene::Build,
        [](engine::Scene& scene) { scene.CreateObject("SimpleScreenshot").AddComponent<SimpleScreenshot>(); },
        // The canvas with every screen, and the director that switches them.
        [](engine::Scene& scene) { GameCanvas::Build(scene); },
        // The testers' menu, on a root of its own over every screen, and the joystick below them.
        [](engine::Scene& scene) {
            DebugUILayout::Build(scene);
            JoystickControllerLayout::Build(scene);
        },
    };
}

// Every controller of the game scene is in the registry before anything wakes.
void WireGameScene(engine::Scene& scene) {
    for (const std::string& entry : StaticHelper::Wire(scene)) {
        engine::Log::Error("game scene: no " + entry + " to wire; what needs it goes without");
    }
}

std::vector<std::string>& SceneLoads() {
    static std::vector<std::string> loads;
    return loads;
}

// The level in play, the coins and continues and the stage transition, for the automation driver.
void AddLevelState() {
    engine::StateRegistry::Add("level", [] {
        return StaticHelper::levelController ? StaticHelper::levelController->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("coins", [] {
        return StaticHelper::gameController ? nlohmann::json(StaticHelper::gameController->coins) : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("coinsShown", [] {
        return StaticHelper::gameController ? nlohmann::json(StaticHelper::gameController->ShownCoins())
                                            : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("continues", [] {
        return StaticHelper::gameController ? nlohmann::json(StaticHelper::gameController->continuesAvailable)
                                            : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("transition", [] { return StageAnimator::StateJson(); });
}

}  // namespace

void GameScenes::RegisterScenes() {
    GamePrefabTypes::Register();
    // The registry must not point into a scene that is gone, even for the one reload tick.
    engine::Scenes().sceneUnloading.Subscribe([](engine::Scene&) { StaticHelper::Clear(); });
    engine::Scenes().Register(LOADING_SCENE, LoadingSceneRecipe);
    engine::Scenes().Register(LoadingScene::GAME_SCENE, GameSceneRecipe, WireGameScene);
}

void GameScenes::Register(engine::Application& app) {
    RegisterScenes();
    engine::Scenes().sceneLoaded.Subscribe([](engine::Scene& scene) { SceneLoads().push_back(scene.name()); });
    engine::Physics().Install(app.engine());
    app.SetFirstScene(LOADING_SCENE);
    app.AddLoadHook(VessaApp::init);
    engine::StateRegistry::Add("loadingBar", [] { return LoadingScene::LastShownFill(); });
    engine::StateRegistry::Add("sceneLoads", [] { return SceneLoads(); });
    engine::StateRegistry::Add("registry", [] { return StaticHelper::StateJson(); });
    engine::StateRegistry::Add("car", [] {
        return StaticHelper::player ? StaticHelper::player->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("cars", [] {
        CarUnlockSystem* cars = StaticHelper::carUnlockSystem;
        return cars ? nlohmann::json(cars->StateJson()) : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("snow", [] {
        return StaticHelper::grassController ? StaticHelper::grassController->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("visuals", [] {
        return StaticHelper::visualsController ? StaticHelper::visualsController->StateJson() : nlohmann::json(nullptr);
    });
    // Replaces the UI system's listing (installed at set-up, before the load hooks) with the screens' view of it.
    app.AddLoadHook([] {
        engine::StateRegistry::Add("ui", [] {
            return StaticHelper::uiDirector ? StaticHelper::uiDirector->StateJson() : UIDirector::EmptyStateJson();
        });
    });
    engine::StateRegistry::Add("pickups", [] {
        return PickupScene::StateJson(StaticHelper::coinSpawner, StaticHelper::snowmanSpawner,
                                      StaticHelper::closestSnowArrow);
    });
    AutoplayBot::SetOn(app.options().autoplay);
    // A run started to watch the bot play has it press on through the screens too; under the driver's
    // autoplay command the script does that.
    if (app.options().autoplay) {
        AutoplayMenus::Register();
    }
    // Players of the window build meet neither the development keys nor the debug menu's button.
    DisableIfReleaseBuild::developmentToolsEnabled = app.options().DevelopmentTools();
    engine::Input::SetDevelopmentKeys(DisableIfReleaseBuild::DevelopmentToolsOn());
    engine::StateRegistry::Add("debugUI", [] {
        return StaticHelper::debugUI ? StaticHelper::debugUI->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("joystick", [] { return JoystickController::SceneStateJson(); });
    app.AddDriverSetup([](engine::AutomationDriver& driver) { driver.RegisterCommand("autoplay", AutoplayBot::Command); });
    engine::StateRegistry::Add("autoplay", [] { return AutoplayBot::State(); });
    AddLevelState();
    engine::StateRegistry::Add("camera", [] { return CameraController::StateJson(); });
    engine::StateRegistry::Add("previews", [] {
        const auto* atlas = engine::Scenes().FindFirstObjectOfType<engine::PreviewAtlas>();
        return atlas ? atlas->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("effects", [] {
        const auto* effects = engine::Scenes().FindFirstObjectOfType<Effects>();
        return effects ? effects->StateJson() : nlohmann::json(nullptr);
    });
    engine::StateRegistry::Add("soundEffects", [] {
        const auto* manager = engine::Scenes().FindFirstObjectOfType<AudioManager>();
        return manager ? manager->StateJson() : nlohmann::json(nullptr);
    });
}
