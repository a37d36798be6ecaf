#pragma once
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// Shown once a challenge level has been loaded behind it: its number and reward, then play or go home.
// The card pops in and takes taps only when it has arrived, so a double tap on the way in does not
// start the challenge unseen.
class ChallengeStartPopup : public engine::Behaviour<ChallengeStartPopup, UIPanel> {
public:
    static constexpr float POP_SCALE = 0.8f;
    static constexpr float POP_TIME = 0.35f;

    // Set in the scene; never written here.
    engine::Text* title = nullptr;
    engine::Text* info = nullptr;
    engine::CanvasGroup* popup = nullptr;
    engine::Text* ChallengeLabelT = nullptr;
    engine::Text* ChallengeLabelS = nullptr;
    engine::Text* RewardLabelT = nullptr;
    engine::Text* RewardLabelS = nullptr;
    engine::Text* RewardAmountLabelT = nullptr;
    engine::Text* RewardAmountLabelS = nullptr;

    void Show(bool with_animation) override;
    void OnStartButton();
    void OnCloseButton();
    void OnHomeButton();

protected:
    void Update() override;

private:
    void PopIn();
    bool PopupReady() const;
};
