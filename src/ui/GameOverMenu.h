#pragma once
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class ProgressBar;
class UIButton;
class UIElementFill;

// The end of a failed attempt. Normal levels: tap anywhere to restart, or go home. Challenges: the life
// just lost shrinks away; try again while lives are left, revive through a video when none are, or
// give up.
class GameOverMenu : public engine::Behaviour<GameOverMenu, UIPanel> {
public:
    static constexpr float INPUT_DELAY = 0.75f;
    static constexpr float AUTO_RESTART_DELAY = 1.25f;
    static constexpr float FADE_IN = 0.5f;

    engine::Text* LevelText = nullptr;
    ProgressBar* LevelProgress = nullptr;
    UIButton* RestartButton = nullptr;
    engine::CanvasGroup* tapToRestart = nullptr;
    engine::CanvasGroup* homeButton = nullptr;
    engine::GameObject* SimpleView = nullptr;
    engine::GameObject* SpecialView = nullptr;
    UIElementFill* filledLives = nullptr;
    engine::GameObject* TryAgainButton = nullptr;
    engine::GameObject* WatchAdButton = nullptr;
    ProgressBar* LevelProgressSpecial = nullptr;
    engine::Text* LivesText = nullptr;

    // Does nothing: the screen comes only through ShowWithDelay.
    void Show(bool with_animation) override;
    // With `delayed`, restart and home wait a moment, so a tap meant for the car does not restart.
    void ShowWithDelay(bool with_animation, bool delayed);
    void Hide(bool with_animation) override;

    void OnRestartButton();
    void OnHomeButton();
    void OnGiveUpButton();
    void OnSpecialReviveButton();

    void SetLevelNumber(int level, bool special);
    void SetProgress(int stageCount, int stage);
    void SetProgressInStage(float progress);

private:
    void ShowNormalView(bool delayed);
    void OfferRestart(bool fade);
    void ShowChallengeView();
    void LoseLife(engine::GameObject& life, engine::GameObject* place);
    void RequestInterstitial() const;
};
