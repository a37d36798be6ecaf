#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "ui/UIContext.h"

class UIPanel;
class AndrodiRatePopup;
class MainMenu;
class SettingsMenu;
class ChallengeBeginPopup;
class ChallengeGoalPopup;
class ChallengeStartPopup;
class CoinsHud;
class CustomizeMenu;
class DailyRewardPopup;
class ContinueMenu;
class GameOverMenu;
class GameWinMenu;
class GameplayMenu;
class OutOfLivesPopup;
class PauseMenu;
class DailyReward;
class LevelController;

// Switches between the game's screens and fans level numbers and progress out to the screens that show them.
// Once the scene is wired it hands the scene's controllers to every screen and listens to them (the level,
// the coins, the car, the daily prize). Screens that are still plain panels get their own types as they
// are built.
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

    // The screen entered last, named as its field ("mainMenu", "gameWinMenu", ...).
    const std::string& screen() const { return screen_; }

    // Hands `context` to the screens and listens to its controllers, and no longer to any it listened to
    // before.
    void Connect(const UIContext& context);
    // Stops listening; the controllers are about to go.
    void Disconnect();

    // The panels of the screen set in their order (missing ones null).
    std::array<UIPanel*, 13> ScreenSet() const;

    // The screen entered last, the shown panels, the level shown, the progress values, and the labels and
    // buttons on screen, for the automation driver.
    nlohmann::json StateJson() const;
    // The same without a director: no screen, no panels, what the UI shows.
    static nlohmann::json EmptyStateJson();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template <typename... Args, typename Handler>
    void Listen(engine::Event<Args...>& event, Handler handler) {
        const auto token = event.Subscribe(std::move(handler));
        disconnects_.push_back([&event, token] { event.Unsubscribe(token); });
    }
    void ConnectScreens(const UIContext& context);
    void ConnectLevels(LevelController* levels);
    void ConnectDailyReward(DailyReward* reward);

    // Hides every other panel of the set and shows `panel` after `hidesFirst` of the hides.
    bool Enter(UIPanel* panel, const char* screen, bool with_animation, std::size_t hidesFirst = 13);
    void SetLevelNumber(int level, bool special);

    std::string screen_;
    int levelNumber_ = 0;
    bool special_ = false;
    int stageCount_ = 0;
    int stage_ = 0;
    float stageProgress_ = 0.0f;
    std::vector<std::function<void()>> disconnects_;
};
