#include "levels/LevelScene.h"

#include <string>

#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "levels/LevelLoaderData.h"
#include "levels/StageAnimator.h"
#include "levels/StageTests.h"
#include "levels/TutorialController.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"

namespace {

// The podium view is this much closer than the normal one, and the rig this much higher.
constexpr float PODIUM_ZOOM = 12.0f / 23.0f;
constexpr float PODIUM_RIG_LIFT = 1.0f;

const engine::GameObject* Template(const char* name) {
    for (const engine::GameObject* found : engine::Resources::LoadAll(LevelScene::FOLDER)) {
        if (found->name() == name) {
            return found;
        }
    }
    engine::Log::Error(std::string("no template named \"") + name + "\" in the content folder \"" + LevelScene::FOLDER +
                       "\"");
    return nullptr;
}

// The level controller puts the camera back where the rig keeps it, and zooms in from there on the podium.
void FitCamera(engine::Scene& scene, LevelController& controller) {
    engine::GameObject* cameraObject = scene.Find(LevelScene::CAMERA_PATH);
    const auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !cameraObject->parent()) {
        engine::Log::Warning(std::string("no camera at \"") + LevelScene::CAMERA_PATH +
                             "\"; the level controller keeps its own camera values");
        return;
    }
    controller.cameraRestSize = camera->orthographicSize;
    controller.podiumCameraSize = camera->orthographicSize * PODIUM_ZOOM;
    controller.cameraRigRestHeight = cameraObject->parent()->transform().position().y;
    controller.podiumCameraRigHeight = controller.cameraRigRestHeight + PODIUM_RIG_LIFT;
}

}  // namespace

void LevelScene::Build(engine::Scene& scene) {
    BuildLevelController(scene);
    BuildStageAnimator(scene);
    BuildTutorial(scene);
}

// The stage tuning sits on the controller's object, above every level and stage it removes obstacles from.
void LevelScene::BuildLevelController(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("LevelController");
    root.AddComponent<StageTests>();
    auto& controller = root.AddComponent<LevelController>();
    controller.grassController = scene.FindFirstObjectOfType<GrassController>();
    controller.data = std::make_shared<LevelLoaderData>();
    FitCamera(scene, controller);
}

void LevelScene::BuildStageAnimator(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("StageAnimator");
    if (const engine::GameObject* magnet = Template(MAGNET)) {
        scene.Instantiate(*magnet, &root).SetName(StageAnimator::MAGNET_NAME);
    }
    root.AddComponent<StageAnimator>().LoadSounds(Audio::CataloguePath());
}

// The arrows are a scene object of their own: the tutorial object switches off when it ends, the arrows stay.
void LevelScene::BuildTutorial(engine::Scene& scene) {
    auto& tutorial = scene.CreateObject("TutorialController").AddComponent<TutorialController>();
    if (const engine::GameObject* arrows = Template(TUTORIAL_ARROWS)) {
        tutorial.tutorialArrows = &scene.Instantiate(*arrows);
    }
}

