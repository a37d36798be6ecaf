#pragma once
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "support/GameDataTest.h"
#include "ui/UIPanel.h"

// A running scene with a 1080 × 1920 canvas on a 540 × 960 screen, frames of the real loop, and an event
// system that tests feed pointer events to. The sound singletons start fresh in every test.
class UIRig : public GameDataTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        GameDataTest::SetUp();
        engine::Device::SetWindowSize(540, 960);
        engine::Input::Reset();
        engine::AudioSystem::Reset();
        ResetSingletons();
        engine::Scenes().Register("UIRig", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("UIRig");
        engine::Scenes().Tick();
        canvasObject = &scene().CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        engine::Scenes().UnloadAll();
        engine::Tweens().KillAll();
        engine::Delayed().CancelAll();
        ResetSingletons();
        engine::AudioSystem::Reset();
        engine::Input::Reset();
        engine::Device::Reset();
        GameDataTest::TearDown();
    }

    static void ResetSingletons() {
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
    }

    static engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(dt);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // A full-screen element under the canvas with a component of type T (a panel, usually).
    template <typename T>
    T& Screen(const std::string& name) {
        engine::GameObject& o = canvasObject->CreateChild(name);
        engine::RectTransform::Ensure(o).Stretch();
        return o.AddComponent<T>();
    }

    // The screen pixel at an element's centre.
    static glm::vec2 CentreOf(engine::GameObject& element) {
        return element.GetComponent<engine::RectTransform>()->ScreenRect().center();
    }
    void Tap(engine::GameObject& element) { events.Click(CentreOf(element)); }

    engine::Engine engine_;
    engine::EventSystem events;
    engine::GameObject* canvasObject = nullptr;
};
