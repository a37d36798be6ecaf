#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/TestClips.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "snow/SoundEffect.h"
#include "support/GameDataTest.h"

// A loaded scene run through the real frame loop with the silent audio backend, which still keeps
// every voice's position and state. The audio singletons start fresh in every test.
class AudioRig : public GameDataTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        GameDataTest::SetUp();
        engine::AudioSystem::Reset();
        engine::Device::Reset();
        ResetSingletons();
        engine::Scenes().Register("AudioRig", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("AudioRig");
        engine::Scenes().Tick();
    }
    void TearDown() override {
        engine::Scenes().UnloadAll();
        engine::Tweens().KillAll();
        engine::Delayed().CancelAll();
        ResetSingletons();
        engine::AudioSystem::Reset();
        GameDataTest::TearDown();
    }

    static void ResetSingletons() {
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
    }

    static engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }

    // A main camera like the game's: its first audio source plays the music.
    static engine::GameObject& MainCamera(float musicVolume = 0.7f) { return BuildCamera(scene(), musicVolume); }
    static engine::GameObject& BuildCamera(engine::Scene& into, float musicVolume) {
        engine::GameObject& camera = into.CreateObject("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        auto& music = camera.AddComponent<engine::AudioSource>();
        music.clip = audiotest::Sine("music", 4.0f, 220.0f);
        music.loop = true;
        music.volume = musicVolume;
        music.playOnAwake = true;
        if (music.isActiveAndEnabled()) {
            music.Play();  // the scene is already running: enabling is over
        }
        return camera;
    }

    // Frames of the game loop, then the audio update, as the application runs them.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(dt);
            engine::AudioSystem::Update(dt);
        }
    }

    static AudioManager& Manager() { return *AudioManager::Instance(); }

    // An effect of `clips` distinct clips of `seconds` each.
    static SoundEffectPtr Effect(const std::string& name, int clips, float seconds = 2.0f) {
        auto effect = std::make_shared<SoundEffect>(name);
        for (int i = 0; i < clips; ++i) {
            effect->clips.push_back(audiotest::Sine(name + "_" + std::to_string(i), seconds, 300.0f + 100.0f * i));
        }
        return effect;
    }

    // The clip indices the effect called `name` played, oldest first.
    static std::vector<int> ClipsPlayed(const std::string& name) {
        std::vector<int> clips;
        const nlohmann::json state = Manager().StateJson();
        for (const auto& play : state["plays"]) {
            if (play["name"] == name) {
                clips.push_back(play["clip"]);
            }
        }
        return clips;
    }

    engine::Engine engine_;
};
