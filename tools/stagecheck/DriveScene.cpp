/*
 * Puts the engine's shared physics, game state and random numbers back to a known start and opens
 * one empty scene on construction; destruction clears the shared state again, so two of these must
 * not live at once.
 */
#include "DriveScene.h"

#include "bot/AutoplayBot.h"
#include "core/FreshGameState.h"
#include "core/StaticHelper.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr const char* kSceneName = "StageDrive";

}  // namespace

DriveScene::DriveScene() {
    engine::Physics().Reset();
    engine::Physics().Install(engine_);
    FreshGameState::Reset();
    engine::Random::Seed(kSeed);  // the tufts' offsets and the car's spin-out side: the same drive every run
    engine::Scenes().Register(kSceneName, [] { return std::vector<engine::SceneManager::BuildStep>{}; });
    engine::Scenes().LoadScene(kSceneName);
    engine::Scenes().Tick();
}

DriveScene::~DriveScene() {
    AutoplayBot::SetOn(false);
    engine::Scenes().UnloadAll();
    StaticHelper::Clear();
    engine::Physics().Reset();
    engine::Tweens().KillAll();
    engine::Input::Reset();
}

// Dereferenced without a test, so the reference is good only until the destructor unloads the
// scenes.
engine::Scene& DriveScene::scene() { return *engine::Scenes().ActiveScene(); }
