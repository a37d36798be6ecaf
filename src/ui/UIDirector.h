#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"

class MainMenu;
class SettingsMenu;
class GameplayMenu;
class GameOverMenu;
class GameWinMenu;
class ContinueMenu;
class CustomizeMenu;
class CoinsHud;
class AndrodiRatePopup;
class OutOfLivesPopup;
class ChallengeGoalPopup;
class ChallengeStartPopup;
class ChallengeBeginPopup;
class DailyRewardPopup;
class PauseMenu;

// Switches between the game's screens and fans level numbers and progress out to the screens that show them.
class UIDirector : public engine::Behaviour<UIDirector> {
public:
    MainMenu* mainMenu = nullptr;
    SettingsMenu* settingsMenu = nullptr;
    GameplayMenu* gameplayMenu = nullptr;
    GameOverMenu* gameOverMenu = nullptr;
    GameWinMenu* gameWinMenu = nullptr;
    ContinueMenu* continueMenu = nullptr;
    CustomizeMenu* customizeMenu = nullptr;
    CoinsHud* coinsHud = nullptr;
    AndrodiRatePopup* androidRatePopup = nullptr;
    OutOfLivesPopup* outOfLivesPopup = nullptr;
    ChallengeGoalPopup* challengeGoalPopup = nullptr;
    ChallengeStartPopup* challengeStartPopup = nullptr;
    ChallengeBeginPopup* challengeBeginPopup = nullptr;
    DailyRewardPopup* dailyRewardPopup = nullptr;
    PauseMenu* pause = nullptr;

    void EnterMainMenu(bool with_animation);
    void EnterGameplay(bool with_animation);
    void EnterSettings(std::function<void()> OnLeave, bool with_animation);
    void EnterGameOver(bool with_animation, bool delayed);
    void EnterGameWin(bool with_animation);
    void EnterCustomize(bool with_animation);
    void EnterContinue(bool with_animation);
    void EnterAndroidPopup(bool with_animation);
    void EnterOutOfLivesPopup(bool with_animation);
    void EnterChallengesGoalPopup(bool with_animation);
    void EnterChallengesStartPopup(bool with_animation);
    void EnterChallengesBeginPopup(bool with_animation);
    void EnterDailyReward(bool with_animation);

    void SetLevelNumber(int level);
    void SetSpecialLevelNumber(int level);
    void SetLevelProgress(int stageCount, int stage);
    void SetStageProgress(float progrss);
    void OnCoinsChanged(int amt);
    void HideHomeButtonInGameplay();

    // The screen entered last, the level shown and the progress values, for the automation driver.
    nlohmann::json StateJson() const;

private:
    void Enter(const char* screen);

    std::string screen_;
    int levelNumber_ = 0;
    bool special_ = false;
    int stageCount_ = 0;
    int stage_ = 0;
    float stageProgress_ = 0.0f;
};
