#include "core/GameScenes.h"

#include <string>
#include <vector>

#include "core/LoadingScene.h"
#include "core/Runner.h"
#include "core/StaticHelper.h"
#include "core/TimeScaleController.h"
#include "core/VessaApp.h"
#include "platform/app/Application.h"
#include "platform/app/StateRegistry.h"
#include "platform/scene/SceneManager.h"

namespace {

std::vector<engine::SceneManager::BuildStep> LoadingSceneRecipe() {
    return {[](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("LoadingScene");
        engine::GameObject& bar = root.CreateChild("LoadingBar");
        auto& image = bar.AddComponent<engine::Image>();
        image.filled = true;
        image.SetFillAmount(0.0f);
        root.AddComponent<LoadingScene>().LoadingBar = &image;
    }};
}

// One step per frame while the loading bar shows progress.
std::vector<engine::SceneManager::BuildStep> GameSceneRecipe() {
    return {
        [](engine::Scene& scene) { scene.CreateObject("Runner").AddComponent<Runner>(); },
        [](engine::Scene& scene) { scene.CreateObject("TimeScaleController").AddComponent<TimeScaleController>(); },
    };
}

std::vector<std::string>& SceneLoads() {
    static std::vector<std::string> loads;
    return loads;
}

}  // namespace

void GameScenes::RegisterScenes() {
    engine::Scenes().Register(LOADING_SCENE, LoadingSceneRecipe);
    engine::Scenes().Register(LoadingScene::GAME_SCENE, GameSceneRecipe);
}

void GameScenes::Register(engine::Application& app) {
    RegisterScenes();
    engine::Scenes().sceneLoaded.Subscribe([](engine::Scene& scene) { SceneLoads().push_back(scene.name()); });
    app.SetFirstScene(LOADING_SCENE);
    app.AddLoadHook(VessaApp::init);
    engine::StateRegistry::Add("loadingBar", [] { return LoadingScene::LastShownFill(); });
    engine::StateRegistry::Add("sceneLoads", [] { return SceneLoads(); });
    engine::StateRegistry::Add("registry", [] { return StaticHelper::StateJson(); });
}
