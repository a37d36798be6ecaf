#pragma once
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// Announces a challenge that has just become ready: start it at once, or close once the close button
// has come up, so the announcement is seen first.
class ChallengeBeginPopup : public engine::Behaviour<ChallengeBeginPopup, UIPanel> {
public:
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr float CLOSE_FADE = 0.5f;

    engine::Text* title = nullptr;
    engine::Text* reward = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::CanvasGroup* closeButton = nullptr;

    void Show(bool with_animation) override;
    void OnStartButton();
    void OnCloseButton();

protected:
    void Update() override;
};
