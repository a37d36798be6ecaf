/*
 * Runs one frame of the game as a fixed sequence of phases over the running scenes and the
 * registered systems. Frame advances the simulation and Render draws it, so a caller can run
 * frames without drawing them.
 */
#include "platform/app/Engine.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

void Engine::Frame(float unscaledDeltaTime) {
    Scenes().Tick();
    Input::BeginFrame();
    Time::BeginFrame(unscaledDeltaTime);
    for (auto& system : inputSystems_) {
        system();
    }

    RunFixedSteps();

    // A frame may run no fixed step at all, so starts still pending are run here too, ahead of
    // Update.
    for (Scene* scene : Scenes().RunningScenes()) {
        scene->RunPendingStarts();
    }
    for (Scene* scene : Scenes().RunningScenes()) {
        scene->RunUpdate();
    }
    Delayed().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Tweens().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    for (Scene* scene : Scenes().RunningScenes()) {
        scene->RunLateUpdate();
    }
    for (Scene* scene : Scenes().RunningScenes()) {
        scene->RemoveDestroyed();
    }
    Time::EndFrame();
}

void Engine::Render() {
    for (auto& render : renderSystems_) {
        render();
    }
}

// Adds the frame's time to the accumulator and runs one step per fixedDeltaTime held, carrying the
// rest over. At time scale 1 with 0.02 s steps, a 1 s hitch adds 1/3 s: 16 steps run and about
// 0.013 s remains. The step must be positive, since subtracting it is what ends the loop.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += std::min(Time::deltaTime(), kMaximumDeltaTime * std::max(Time::timeScale(), 0.0f));
    // A hair of tolerance so a 0.02 s step fits 0.02 s of frame time despite float rounding.
    const double epsilon = 1e-6;
    while (fixedAccumulator_ + epsilon >= Time::fixedDeltaTime()) {
        fixedAccumulator_ -= Time::fixedDeltaTime();
        for (Scene* scene : Scenes().RunningScenes()) {
            scene->RunPendingStarts();
        }
        Time::BeginFixedStep();
        for (Scene* scene : Scenes().RunningScenes()) {
            scene->RunFixedUpdate();
        }
        for (auto& system : fixedStepSystems_) {
            system();
        }
        Time::EndFixedStep();
    }
}

}  // namespace engine
