#pragma once
#include "platform/tween/TweenHandle.h"
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class ProgressBar;
class UIProgressStars;

// The level-complete screen over the car on its podium: a ribbon drops in, then exactly one way on is
// offered: a car upgrade for a video, the car shop when a new car is waiting or affordable, or the plain
// next button. A completed challenge has its own view that pays the reward as a burst of coins. Both
// views can show the progress toward the next challenge.
class GameWinMenu : public engine::Behaviour<GameWinMenu, UIPanel> {
public:
    // Animations the scene may tag as part of the upgrade offer; killed with it.
    static constexpr int UPGRADE_OFFER_TAG = 166;
    static constexpr int CAR_SHAKE_TAG = 1100;
    static constexpr float RIBBON_START_Y = 2000.0f;
    static constexpr float RIBBON_END_Y = 801.0f;
    static constexpr float RIBBON_DROP_DELAY = 2.0f;
    static constexpr float RIBBON_DROP_TIME = 0.5f;
    static constexpr float BUTTONS_DELAY = 2.5f;
    static constexpr float GROUP_FADE = 0.5f;
    static constexpr float CHALLENGE_RIBBON_DELAY = 2.75f;
    static constexpr float UPGRADE_POP_WAIT = 0.4f;
    static constexpr float UPGRADE_POP_TIME = 0.4f;
    static constexpr float NO_THANKS_EXTRA_DELAY = 1.65f;
    static constexpr float NO_THANKS_FADE = 0.25f;
    static constexpr float CHALLENGE_PROGRESS_DELAY = 3.5f;
    static constexpr float CHALLENGE_FILL_TIME = 1.0f;
    static constexpr float UPGRADE_SHAKE_DELAY = 0.15f;
    static constexpr float UPGRADE_REBUILD_DELAY = 1.5f;
    static constexpr int MAX_VISUAL_COINS = 100;

    engine::Text* LevelText = nullptr;
    engine::Text* RibbonText = nullptr;
    ProgressBar* LevelProgress = nullptr;
    engine::GameObject* NextButton = nullptr;
    engine::GameObject* UpgradeButton = nullptr;
    engine::GameObject* GetNewCarButton = nullptr;
    engine::CanvasGroup* SpecialStageRibbon = nullptr;
    engine::CanvasGroup* RibbonGroup = nullptr;
    engine::CanvasGroup* UpgradeRibbonGroup = nullptr;
    engine::CanvasGroup* NextButtonGroup = nullptr;
    engine::CanvasGroup* GetNewCarButtonGroup = nullptr;
    engine::CanvasGroup* UpgradeView = nullptr;
    UIProgressStars* upgradeData = nullptr;
    engine::GameObject* SimpleView = nullptr;
    engine::GameObject* SpecialView = nullptr;
    engine::CanvasGroup* SpecialRibbonGroup = nullptr;
    engine::Text* SpecialRibbonText = nullptr;
    engine::Text* specialLevelGoal = nullptr;
    engine::CanvasGroup* SpecialNextButton = nullptr;
    float noThanksDelay = 3.0f;
    float nextButtonDelay = 2.0f;

    void Show(bool with_animation) override;
    void SetLevelNumber(int level, bool special);
    void SetProgress(int stageCount, int stage);
    void SetProgressInStage(float progress);

    void OnNextButton();
    void OnHomeButton();
    void OnGetNewCarButton();
    void OnUpgradeButton();
    void OnNoThanks();
    void DidWatchUpgradeVideo();
    void OnSpecialGameWin();
    void OnEnterSpecialLevel();

    void UpdateSpecialStage();
    void ShowSpecialStage(bool upgradeAvailable);

protected:
    void Start() override;

private:
    void ReadSettings();
    void ShowSimple(bool with_animation);
    void ShowSpecial(bool with_animation);
    void PayChallengeReward();
    void PlayEntrance();
    void ShowAtOnce();
    void ShowUpgradeView();
    bool UpgradeOffered() const;
    void OfferUpgrade();
    void OfferNextOrNewCar();
    void NewCarFollowUp();
    void ShowNextButtonGroupLater();
    void KillUpgradeOffer();
    void ShowPlatformIcons();
    void StartChallengeProgressChange(engine::Text& text, engine::GameObject& fill, int progress, int goal);
    void TurnToRest();
    void ShakeCar();
    void RebuildCar();
    void ShowUpgradeResult();
    void StopUpgradeShow();
    // Past the configured level, leaving the screen asks for an advert.
    void RequestLevelCompletedInterstitial() const;

    engine::CanvasGroup* NoThanks() const;
    engine::Transform* UpgradeButtonParent() const;

    engine::TweenHandle upgradePulse_;
    engine::TweenHandle newCarPulse_;
    bool settingsRead_ = false;
};
