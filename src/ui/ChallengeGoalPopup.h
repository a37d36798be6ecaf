#pragma once
#include "ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// How far the player is from the next challenge: the levels done out of the goal.
class ChallengeGoalPopup : public engine::Behaviour<ChallengeGoalPopup, UIPanel> {
public:
    engine::Image* progressBar = nullptr;
    engine::Text* progressLabel = nullptr;
    engine::Text* title = nullptr;
    engine::Text* infoLabel = nullptr;

    void Show(bool with_animation) override;
    void OnClose();

protected:
    void Update() override;
};
