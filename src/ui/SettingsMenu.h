#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "ui/UIPanel.h"

namespace engine {
class GameObject;
}  // namespace engine

// Sound, music and vibration switches, and the withdrawal of data-processing consent.
class SettingsMenu : public engine::Behaviour<SettingsMenu, UIPanel> {
public:
    static constexpr float KNOB_TRAVEL = 65.0f;
    static constexpr float SWITCH_TIME = 0.5f;
    static constexpr float LABEL_FADE = 0.15f;
    static constexpr float LABEL_DELAY = 0.35f;

    glm::vec4 BackgroundON{1.0f};
    glm::vec4 BackgroundOFF{1.0f};
    engine::GameObject* SoundButton = nullptr;
    engine::GameObject* MusicButton = nullptr;
    engine::GameObject* HapticButton = nullptr;
    engine::GameObject* WithdrawConsent = nullptr;
    std::function<void()> Leave;

    void SetLeave(std::function<void()> leaveFun) { Leave = std::move(leaveFun); }

    void OnSoundButton();
    void OnMusicButton();
    void OnHapticButton();
    void OnWithdrawConsentButton();
    void OnBackButton();

    // A switch object's look for `on`: background colour, knob side and which label shows.
    void SetButton(engine::GameObject* button, bool on, bool with_animation);

protected:
    void Start() override;
    void Update() override;
};
