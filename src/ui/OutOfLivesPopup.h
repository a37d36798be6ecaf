#pragma once
#include "ui/UIPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIElementFill;
class UITextTimer;

// Opened when the player asks for a challenge that has run out of lives: how long until the lives come
// back, and a revive through a video. It closes itself when the time is up.
class OutOfLivesPopup : public engine::Behaviour<OutOfLivesPopup, UIPanel> {
public:
    UIElementFill* lives = nullptr;
    engine::Text* ChallengeLabel = nullptr;
    UITextTimer* timer = nullptr;
    engine::Text* livesText = nullptr;
    engine::GameObject* watchAdButton = nullptr;

    void Show(bool with_animation) override;
    void OnClose();
    void OnTimerUp();
    void OnRevive();

    // Seconds until the lives come back, by the device clock.
    static float SecondsLeft();

protected:
    void Update() override;
};
