#include "ui/UIDirector.h"

// The screens join the director as they are built; until then it keeps what it was told to show.

void UIDirector::Enter(const char* screen) { screen_ = screen; }

void UIDirector::EnterMainMenu(bool) { Enter("mainMenu"); }
void UIDirector::EnterGameplay(bool) { Enter("gameplayMenu"); }
void UIDirector::EnterSettings(std::function<void()>, bool) { Enter("settingsMenu"); }
void UIDirector::EnterGameOver(bool, bool) { Enter("gameOverMenu"); }
void UIDirector::EnterGameWin(bool) { Enter("gameWinMenu"); }
void UIDirector::EnterCustomize(bool) { Enter("customizeMenu"); }
void UIDirector::EnterContinue(bool) { Enter("continueMenu"); }
void UIDirector::EnterAndroidPopup(bool) { Enter("androidRatePopup"); }
void UIDirector::EnterOutOfLivesPopup(bool) { Enter("outOfLivesPopup"); }
void UIDirector::EnterChallengesGoalPopup(bool) { Enter("challengeGoalPopup"); }
void UIDirector::EnterChallengesStartPopup(bool) { Enter("challengeStartPopup"); }
void UIDirector::EnterChallengesBeginPopup(bool) { Enter("challengeBeginPopup"); }
void UIDirector::EnterDailyReward(bool) { Enter("dailyRewardPopup"); }

void UIDirector::SetLevelNumber(int level) {
    levelNumber_ = level;
    special_ = false;
}

void UIDirector::SetSpecialLevelNumber(int level) {
    levelNumber_ = level;
    special_ = true;
}

void UIDirector::SetLevelProgress(int stageCount, int stage) {
    stageCount_ = stageCount;
    stage_ = stage;
}

void UIDirector::SetStageProgress(float progrss) { stageProgress_ = progrss; }
void UIDirector::OnCoinsChanged(int) {}
void UIDirector::HideHomeButtonInGameplay() {}

nlohmann::json UIDirector::StateJson() const {
    return {{"screen", screen_},       {"levelNumber", levelNumber_}, {"special", special_},
            {"stageCount", stageCount_}, {"stage", stage_},             {"stageProgress", stageProgress_}};
}
