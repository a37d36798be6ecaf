#pragma once
#include <string_view>

#include "ui/UIPanel.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class ProgressBar;

// The screen over the level in play: level title and stage markers, the stage-cleared banner, home and
// pause, the steering hint, the final-stage banner, the first-level hints and, in a challenge, its own
// view with the challenge banner.
class GameplayMenu : public engine::Behaviour<GameplayMenu, UIPanel> {
public:
    static constexpr float BUTTON_FADE = 0.5f;
    static constexpr float HINT_FADE_DELAY = 2.0f;
    static constexpr float HINT_RESTORE = 0.25f;
    static constexpr float MARKER_ADVANCE_TIME = 0.5f;
    static constexpr float BANNER_WAIT_AFTER_HINT = 0.3f;
    static constexpr float BANNER_WAIT = 0.05f;
    static constexpr float BANNER_FADE = 0.5f;
    static constexpr float BANNER_HOLD = 1.0f;
    static constexpr float CHALLENGE_BANNER_HOLD = 3.0f;
    static constexpr float SUPER_TUTORIAL_EXIT_DELAY = 7.5f;
    static constexpr const char* FINAL_STAGE_STATE = "FinalStageAnim";
    static constexpr const char* BIG_CONTROLS = "BigTutorialControls";
    static constexpr const char* CONTROLS = "Controls";

    engine::Text* LevelText = nullptr;
    ProgressBar* LevelProgress = nullptr;
    engine::CanvasGroup* HomeButton = nullptr;
    engine::CanvasGroup* PauseButton = nullptr;
    engine::CanvasGroup* StageCleared = nullptr;
    engine::CanvasGroup* Controls = nullptr;
    engine::Animator* FinalLevelAnimator = nullptr;
    engine::GameObject* ClearAllSnowTutorial = nullptr;
    engine::CanvasGroup* SuperTutorial = nullptr;
    engine::GameObject* SimpleView = nullptr;
    engine::GameObject* SpecialView = nullptr;
    ProgressBar* LevelProgressSpecial = nullptr;
    engine::CanvasGroup* ChallengeQuest = nullptr;
    engine::Text* ChallengeLabelT = nullptr;
    engine::Text* ChallengeLabelS = nullptr;
    engine::Text* RewardLabelT = nullptr;
    engine::Text* RewardLabelS = nullptr;
    engine::Text* RewardAmountLabelT = nullptr;
    engine::Text* RewardAmountLabelS = nullptr;

    // Set by the challenge start popup just before it enters the gameplay.
    bool showChallengeQuest = false;
    bool controlsActive = false;
    bool controlsAlwaysVisibleLevel1 = false;
    bool initialized = false;
    bool bigTutorialControls = false;

    void Show(bool with_animation) override;
    void SetLevelNumber(int level, bool special);
    // `stage` is the number of stages already cleared.
    void SetProgress(int stageCount, int stage);
    void SetProgressInStage(float progress);
    // Runs every frame while the car drives; does its work once.
    void HideHomeButton();
    void PlayFinalLevelAnimation();

    void OnHomeButton();
    void OnPauseButton();
    void OnCloseSuperTutorial();

private:
    void ShowButtons();
    void ChooseControls();
    void SwitchControls(std::string_view name);
    void ShowSimple();
    void ShowSpecial();
    void FillChallengeQuest();
    void RunChallengeQuest();
    void MaybeShowSuperTutorial();
    void ResetProgress(int stageCount, int stage);
    void AnnounceStageCleared(int stage);
    float DismissClearAllSnowHint();
    void RestoreControls(float duration);
    template <typename F>
    void ForEachBar(F&& f);
};
