/*
 * Keeps one screen of the set up at a time: entering a screen hides the other panels and records
 * its name. Connect hands the controllers to the screens and subscribes to their events, which
 * then drive the Enter and Set methods. Listen stores an undo step in disconnects_ for each
 * subscription, and Disconnect runs those steps. The Set methods cache their values for StateJson
 * and pass them to whichever screens the scene has. The pause menu and the coins HUD lie outside
 * the set, so entering a screen leaves them as they are.
 */
#include "ui/UIDirector.h"

#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "pickups/Coin.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiInspector.h"
#include "progression/DailyReward.h"
#include "ui/AndrodiRatePopup.h"
#include "ui/ChallengeBeginPopup.h"
#include "ui/ChallengeGoalPopup.h"
#include "ui/ChallengeStartPopup.h"
#include "ui/CoinsHud.h"
#include "ui/ContinueMenu.h"
#include "ui/CustomizeMenu.h"
#include "ui/DailyRewardPopup.h"
#include "ui/GameOverMenu.h"
#include "ui/GameWinMenu.h"
#include "ui/GameplayMenu.h"
#include "ui/MainMenu.h"
#include "ui/OutOfLivesPopup.h"
#include "ui/PauseMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/UIPanel.h"
#include "vehicle/Player.h"

namespace {

// The customize menu shows before the popups are hidden: mainMenu .. continueMenu and the rate popup first.
constexpr std::size_t CUSTOMIZE_HIDES_FIRST = 7;

}  // namespace

// The order matters: Enter hides the panels in this order and CUSTOMIZE_HIDES_FIRST counts
// positions in it, so adding or moving an entry can change when the customize menu appears.
std::array<UIPanel*, 13> UIDirector::ScreenSet() const {
    return {mainMenu,         settingsMenu,       gameplayMenu,        gameOverMenu,        gameWinMenu,
            continueMenu,     customizeMenu,      androidRatePopup,    outOfLivesPopup,     challengeGoalPopup,
            challengeStartPopup, challengeBeginPopup, dailyRewardPopup};
}

void UIDirector::Start() {
    // Owners are set before the Show and Hide calls below, so panel code run by those calls
    // already finds its director.
    for (UIPanel* panel : ScreenSet()) {
        if (panel) {
            panel->owner = this;
        }
    }
    for (UIPanel* popup : {static_cast<UIPanel*>(androidRatePopup), static_cast<UIPanel*>(outOfLivesPopup), static_cast<UIPanel*>(challengeGoalPopup),
                           static_cast<UIPanel*>(challengeStartPopup), static_cast<UIPanel*>(challengeBeginPopup),
                           static_cast<UIPanel*>(dailyRewardPopup)}) {
        if (popup) {
            popup->Hide(false);
        }
    }
    // Pause is not in the set, so no Enter call would hide it.
    if (pause) {
        pause->Hide(true);
    }
    // This show does not last: EnterMainMenu below hides the customize menu again with the rest of
    // the set.
    if (customizeMenu) {
        customizeMenu->Show(false);
    }
    EnterMainMenu(false);
}

// A director that goes before its controllers stops listening to them.
void UIDirector::OnDestroy() {
    // The callback is static and captures this director, so it must not outlive it. It has no
    // entry in disconnects_, which is why it is cleared separately.
    Coin::counterIcon = nullptr;
    Disconnect();
}

void UIDirector::Disconnect() {
    // The undo steps hold references and raw pointers to the controllers, so they must run while
    // those are alive. Clearing the list afterwards makes a second call do nothing.
    for (const auto& disconnect : disconnects_) {
        disconnect();
    }
    disconnects_.clear();
}

void UIDirector::Connect(const UIContext& context) {
    // Dropping the old subscriptions first keeps a repeated Connect from handling one event twice.
    // The screens get the context before the director listens, so handlers find them already
    // connected.
    Disconnect();
    ConnectScreens(context);
    ConnectLevels(context.levelController);
    if (GameController* game = context.gameController) {
        Listen(game->OnCoinsChanged, [this](int amount) { OnCoinsChanged(amount); });
        Listen(game->OnContinueOffered, [this] { EnterContinue(true); });
        Listen(game->OnGameOver, [this] { EnterGameOver(true, true); });
    }
    if (Player* player = context.player) {
        Listen(player->OnCarDriving, [this] { HideHomeButtonInGameplay(); });
    }
    ConnectDailyReward(context.dailyReward);
    // Evaluated at every call, so the answer follows the HUD: there is no point while it is
    // missing or inactive.
    Coin::counterIcon = [this]() -> std::optional<glm::vec2> {
        if (coinsHud && coinsHud->isActiveAndEnabled()) {
            return coinsHud->IconViewportPoint();
        }
        return std::nullopt;
    };
}

void UIDirector::ConnectScreens(const UIContext& context) {
    for (UIPanel* panel : ScreenSet()) {
        if (panel) {
            panel->Connect(context);
        }
    }
    // Pause and the coins HUD are not part of ScreenSet, so the loop above does not reach them.
    if (pause) {
        pause->Connect(context);
    }
    if (coinsHud) {
        coinsHud->Connect(context);
    }
}

void UIDirector::ConnectLevels(LevelController* levels) {
    if (!levels) {
        return;
    }
    Listen(levels->OnLevelEntered, [this](int level, bool special) { SetLevelNumber(level, special); });
    Listen(levels->OnLevelProgressChanged, [this](int stageCount, int stage) { SetLevelProgress(stageCount, stage); });
    Listen(levels->OnStageProgressChanged, [this](float progress) { SetStageProgress(progress); });
    // The menu pointer is read when the event fires, not when the handler is registered, so a menu
    // assigned in between still plays.
    Listen(levels->OnFinalStageReached, [this] {
        if (gameplayMenu) {
            gameplayMenu->PlayFinalLevelAnimation();
        }
    });
    Listen(levels->OnLevelCompleted, [this] { EnterGameWin(true); });
}

// The daily prize asks the screens whether its offer may open, and shows what a claim gave.
void UIDirector::ConnectDailyReward(DailyReward* reward) {
    if (!reward) {
        return;
    }
    Listen(reward->OnRewardOffered, [this] { EnterDailyReward(false); });
    // The popup goes at once, before EnterCustomize would hide it with an animation. The customize
    // menu is entered before the unlock plays, so the unlock follows its show.
    Listen(reward->OnCarRewarded, [this](const std::string& car) {
        if (dailyRewardPopup) {
            dailyRewardPopup->Hide(false);
        }
        EnterCustomize(true);
        if (customizeMenu) {
            customizeMenu->PlayUnlockForDaily(car);
        }
    });
    // Unlike a car, coins change no screen: the popup stays and presents the award itself.
    Listen(reward->OnCoinsRewarded, [this](std::int32_t coins, std::int32_t multiplier) {
        if (dailyRewardPopup) {
            dailyRewardPopup->AwardCoins(coins, multiplier);
        }
    });
    // These are plain callback slots, not events, so Listen cannot undo them. The step pushed
    // below empties them, as they capture this director.
    reward->screenRefusesOffer = [this] { return customizeMenu && customizeMenu->IsVisible(); };
    // Being visible is not enough: the menu counts as in use only while its group is interactable.
    reward->mainMenuInUse = [this] { return mainMenu && mainMenu->IsVisible() && mainMenu->group().interactable(); };
    disconnects_.push_back([reward] {
        reward->screenRefusesOffer = nullptr;
        reward->mainMenuInUse = nullptr;
    });
}

// A screen that is not in the scene still clears the others away, so the game below takes the touches.
bool UIDirector::Enter(UIPanel* panel, const char* screen, bool with_animation, std::size_t hidesFirst) {
    // Recorded even when the panel is missing, so screen() and StateJson name the screen that was
    // asked for.
    screen_ = screen;
    if (!panel) {
        engine::Log::Warning(std::string("UIDirector: no ") + screen + " in the scene; the other screens are hidden");
    }
    std::size_t hides = 0;
    bool shown = false;
    for (UIPanel* other : ScreenSet()) {
        // Only the entered panel is skipped. A missing panel still counts as a hide, so the
        // positions stay the same whichever panels the scene has.
        if (other && other == panel) {
            continue;
        }
        // The counter holds the number of entries already passed. For customize with hidesFirst 7,
        // mainMenu to continueMenu use counts 0 to 5 and the rate popup 6; at outOfLivesPopup the
        // count is 7, so customize shows just before that popup is hidden.
        if (hides++ == hidesFirst && panel) {
            panel->Show(with_animation);
            shown = true;
        }
        if (other) {
            other->Hide(with_animation);
        }
    }
    // With the default of 13 the check in the loop never matches, because the twelve other entries
    // only use counts 0 to 11. The panel then shows here, after all the hides.
    if (panel && !shown) {
        panel->Show(with_animation);
    }
    // False tells EnterSettings and EnterGameOver to leave out their follow-up call on the missing
    // menu.
    return panel != nullptr;
}

void UIDirector::EnterMainMenu(bool with_animation) { Enter(mainMenu, "mainMenu", with_animation); }
void UIDirector::EnterGameplay(bool with_animation) { Enter(gameplayMenu, "gameplayMenu", with_animation); }

void UIDirector::EnterSettings(std::function<void()> OnLeave, bool with_animation) {
    // The leave callback is set after the show, and is dropped when the scene has no settings
    // menu.
    if (Enter(settingsMenu, "settingsMenu", with_animation)) {
        settingsMenu->SetLeave(std::move(OnLeave));
    }
}

// The game-over screen shows only through its own delayed show.
void UIDirector::EnterGameOver(bool with_animation, bool delayed) {
    if (Enter(gameOverMenu, "gameOverMenu", with_animation)) {
        gameOverMenu->ShowWithDelay(with_animation, delayed);
    }
}
void UIDirector::EnterGameWin(bool with_animation) { Enter(gameWinMenu, "gameWinMenu", with_animation); }

void UIDirector::EnterCustomize(bool with_animation) {
    Enter(customizeMenu, "customizeMenu", with_animation, CUSTOMIZE_HIDES_FIRST);
}

void UIDirector::EnterContinue(bool with_animation) { Enter(continueMenu, "continueMenu", with_animation); }
void UIDirector::EnterAndroidPopup(bool with_animation) { Enter(androidRatePopup, "androidRatePopup", with_animation); }

void UIDirector::EnterOutOfLivesPopup(bool with_animation) {
    Enter(outOfLivesPopup, "outOfLivesPopup", with_animation);
}

void UIDirector::EnterChallengesGoalPopup(bool with_animation) {
    Enter(challengeGoalPopup, "challengeGoalPopup", with_animation);
}

void UIDirector::EnterChallengesStartPopup(bool with_animation) {
    Enter(challengeStartPopup, "challengeStartPopup", with_animation);
}

void UIDirector::EnterChallengesBeginPopup(bool with_animation) {
    Enter(challengeBeginPopup, "challengeBeginPopup", with_animation);
}

void UIDirector::EnterDailyReward(bool with_animation) { Enter(dailyRewardPopup, "dailyRewardPopup", with_animation); }

void UIDirector::SetLevelNumber(int level) { SetLevelNumber(level, false); }

void UIDirector::SetSpecialLevelNumber(int level) { SetLevelNumber(level, true); }

void UIDirector::SetLevelNumber(int level, bool special) {
    // Kept for StateJson. The values are not replayed, so a screen assigned later learns them only
    // from the next call.
    levelNumber_ = level;
    special_ = special;
    if (mainMenu) {
        mainMenu->SetLevelNumber(level, special);
    }
    if (gameplayMenu) {
        gameplayMenu->SetLevelNumber(level, special);
    }
    if (gameOverMenu) {
        gameOverMenu->SetLevelNumber(level, special);
    }
    if (gameWinMenu) {
        gameWinMenu->SetLevelNumber(level, special);
    }
    if (coinsHud) {
        coinsHud->CheckShow(level);
    }
}

void UIDirector::SetLevelProgress(int stageCount, int stage) {
    stageCount_ = stageCount;
    stage_ = stage;
    if (gameplayMenu) {
        gameplayMenu->SetProgress(stageCount, stage);
    }
    if (gameOverMenu) {
        gameOverMenu->SetProgress(stageCount, stage);
    }
    if (gameWinMenu) {
        gameWinMenu->SetProgress(stageCount, stage);
    }
    // The continue menu shows progress, though SetLevelNumber passes it no level number.
    if (continueMenu) {
        continueMenu->SetProgress(stageCount, stage);
    }
}

void UIDirector::SetStageProgress(float progrss) {
    stageProgress_ = progrss;
    if (gameplayMenu) {
        gameplayMenu->SetProgressInStage(progrss);
    }
    if (gameOverMenu) {
        gameOverMenu->SetProgressInStage(progrss);
    }
    if (gameWinMenu) {
        gameWinMenu->SetProgressInStage(progrss);
    }
    if (continueMenu) {
        continueMenu->SetProgressInStage(progrss);
    }
}

// The amount is ignored; the customize menu is told only that the count changed.
void UIDirector::OnCoinsChanged(int) {
    if (customizeMenu) {
        customizeMenu->OnCoinCountChanged();
    }
}

// Also runs on the player's OnCarDriving event, so the button goes once the car is being driven.
void UIDirector::HideHomeButtonInGameplay() {
    if (gameplayMenu) {
        gameplayMenu->HideHomeButton();
    }
}

nlohmann::json UIDirector::EmptyStateJson() {
    nlohmann::json state = {{"screen", ""}, {"panels", nlohmann::json::array()}};
    // On equal keys update overwrites, so the inspector's values win over the ones set above.
    state.update(engine::UiInspector::StateJson());
    return state;
}

nlohmann::json UIDirector::StateJson() const {
    nlohmann::json panels = nlohmann::json::array();
    // Panels are listed in set order with pause last, by the names of their objects, which need
    // not match the field name given in "screen".
    for (UIPanel* panel : ScreenSet()) {
        if (panel && panel->IsVisible()) {
            panels.push_back(panel->gameObject().name());
        }
    }
    if (pause && pause->IsVisible()) {
        panels.push_back(pause->gameObject().name());
    }
    nlohmann::json state = {{"screen", screen_},          {"panels", panels},
                            {"levelNumber", levelNumber_}, {"special", special_},
                            {"stageCount", stageCount_},   {"stage", stage_},
                            {"stageProgress", stageProgress_}};
    state.update(engine::UiInspector::StateJson());
    return state;
}
