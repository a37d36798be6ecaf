/*
 * Shows the end of a failed run and carries out the player's choice. ShowWithDelay picks one of
 * two views: ordinary levels offer a restart, at once or after a pause, or restart by themselves;
 * challenge levels show a life leaving the row and then a retry or an advert. The button handlers
 * move the level through the game controller and the screens through the owner. Delayed work is
 * registered under this menu, so that Hide can cancel it.
 */
#include "ui/GameOverMenu.h"

#include <string>

#include "levels/AdPlacement.h"
#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/ads/AdService.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeRevive.h"
#include "ui/LevelHeader.h"
#include "ui/ProgressBar.h"
#include "ui/UIButton.h"
#include "ui/UIDirector.h"
#include "ui/UIElementFill.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UIScale.h"

namespace {

// How long the lost life lies on its place before it goes.
constexpr float LIFE_HOLD = 0.42f;
constexpr float LIFE_SWELL = 1.1f;
constexpr float LIFE_SWELL_TIME = 0.25f;
constexpr float LIFE_SHRINK_TIME = 0.5f;

}  // namespace

// Does nothing; ShowWithDelay opens the panel by calling UIPanel::Show directly.
void GameOverMenu::Show(bool) {}

// A challenge level ignores `delayed`: its view and buttons are set up at once.
void GameOverMenu::ShowWithDelay(bool with_animation, bool delayed) {
    UIPanel::Show(with_animation);
    if (context().Level().IsSpecial()) {
        ShowChallengeView();
    } else {
        ShowNormalView(delayed);
    }
}

// Auto restart needs a configured value of exactly 1. Without a delay the restart or the offer
// happens inside this call; with one, the input is shut first and the scheduled call does the same
// later.
void GameOverMenu::ShowNormalView(bool delayed) {
    UIObjects::SetActive(SimpleView, true);
    UIObjects::SetActive(SpecialView, false);
    const bool autoRestart = VessaConfigAccess::GetAutoRestart() == 1;
    if (!delayed) {
        autoRestart ? OnRestartButton() : OfferRestart(false);
        return;
    }
    if (tapToRestart) {
        UIFade::Set(*tapToRestart, 0.0f);
    }
    // Clears what an earlier showing left behind, so an old timer cannot restart the level on top
    // of the new one.
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
    if (RestartButton) {
        RestartButton->interactable = false;
    }
    if (homeButton) {
        UIFade::Set(*homeButton, 0.0f);
        // Alpha 0 hides the button but does not stop presses, so its raycasts are turned off as
        // well.
        homeButton->SetBlocksRaycasts(false);
    }
    engine::Delayed().Schedule(
        autoRestart ? AUTO_RESTART_DELAY : INPUT_DELAY,
        [this, autoRestart] { autoRestart ? OnRestartButton() : OfferRestart(true); }, false, this);
}

// Opens the input at once, even while the groups are still fading in.
void GameOverMenu::OfferRestart(bool fade) {
    if (RestartButton) {
        RestartButton->interactable = true;
    }
    for (engine::CanvasGroup* group : {tapToRestart, homeButton}) {
        if (group && fade) {
            UIFade::To(*group, 1.0f, FADE_IN);
        } else if (group) {
            UIFade::Set(*group, 1.0f);
        }
    }
    if (homeButton) {
        homeButton->SetBlocksRaycasts(true);
    }
}

// The death has already taken the life; the row shows it going.
void GameOverMenu::ShowChallengeView() {
    UIObjects::SetActive(SimpleView, false);
    UIObjects::SetActive(SpecialView, true);
    // Adds the life back to draw the row as it was. With 2 of 3 left, `before` is 3: the row is
    // filled to 3, element 2 is taken out as the lost life, and the row is filled again to 2,
    // which leaves an empty place at 2 for LoseLife.
    const int before = PersistentData::LoadSpecialLevelLives() + 1;
    const int full = VessaConfigAccess::GetSpecialLevelLives();
    if (filledLives) {
        filledLives->SetFill(before, full);
        engine::GameObject* lost = filledLives->GetElementByIterator(before - 1);
        filledLives->ForgetElement(before - 1);
        filledLives->SetFill(before - 1, full);
        if (lost) {
            LoseLife(*lost, filledLives->GetElementByIterator(before - 1));
        }
    }
    if (LivesText) {
        LivesText->text = "+" + std::to_string(full);
    }
    // `before - 1` is the number of lives left, so the two buttons never show together; with none
    // left and no revive available, neither shows.
    UIObjects::SetActive(TryAgainButton, before - 1 > 0);
    UIObjects::SetActive(WatchAdButton, before - 1 <= 0 && ChallengeRevive::Available());
}

// Out of the row, the lost life lies on its empty place, swells and shrinks away. It rides on that
// place, so it is there wherever the row lays the place out; without one it stays beside the row.
void GameOverMenu::LoseLife(engine::GameObject& life, engine::GameObject* place) {
    engine::GameObject* holder = place ? place : filledLives->gameObject().parent();
    if (holder) {
        life.transform().SetParent(&holder->transform(), false);
    }
    if (auto* rect = life.GetComponent<engine::RectTransform>(); rect && place) {
        rect->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), rect->sizeDelta);
    }
    engine::Transform& t = life.transform();
    // Runs 0.42 + 0.25 + 0.5 = 1.17 seconds and then destroys the life, which the row no longer
    // holds. The target is the life's transform, so KillByTarget(this) in Hide does not stop it.
    engine::Tweens()
        .Sequence()
        .AppendInterval(LIFE_HOLD)
        .Append(UIScale::To(t, glm::vec3(LIFE_SWELL), LIFE_SWELL_TIME))
        .Append(UIScale::To(t, glm::vec3(0.0f), LIFE_SHRINK_TIME))
        .OnComplete([&life] { UIObjects::Destroy(&life); })
        .SetTarget(&t);
}

// Without the cancelling, a pending auto restart could still fire after the player has left this
// screen.
void GameOverMenu::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
}

// The level moves first, so the advert rule sees the level that comes next.
void GameOverMenu::RequestInterstitial() const {
    if (context().Level().Index() >= VessaConfigAccess::GetInterstitialEnableLevel()) {
        engine::Ads().ShowInterstitial(AdPlacement::AD_INTERSTITIAL_GAME_OVER);
    }
}

void GameOverMenu::OnRestartButton() {
    if (context().gameController) {
        context().gameController->RestartLevel();
    }
    if (owner) {
        owner->EnterGameplay(true);
    }
    RequestInterstitial();
}

// Leaves a challenge for the basic level, but restarts an ordinary one. The advert comes last,
// after the level has changed.
void GameOverMenu::OnHomeButton() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
    if (GameController* game = context().gameController) {
        context().Level().IsSpecial() ? game->BasicLevel() : game->RestartLevel();
    }
    RequestInterstitial();
}

// Unlike the restart and home buttons, this one asks for no interstitial.
void GameOverMenu::OnGiveUpButton() {
    if (context().gameController) {
        context().gameController->BasicLevel();
    }
    if (owner) {
        owner->EnterMainMenu(false);
    }
}

// The level restarts inside the callback, not on the press itself, and the callback uses this menu
// through a plain pointer.
void GameOverMenu::OnSpecialReviveButton() {
    ChallengeRevive::Offer([this] {
        if (context().gameController) {
            context().gameController->RestartLevel();
        }
        if (owner) {
            owner->EnterGameplay(true);
        }
    });
}

void GameOverMenu::SetLevelNumber(int level, bool special) {
    if (LevelText) {
        LevelText->text = LevelHeader::Title(level, special);
    }
}

void GameOverMenu::SetProgress(int stageCount, int stage) {
    LevelHeader::ShowProgress(LevelProgress, LevelProgressSpecial, stageCount, stage);
}

// Progress within a stage goes to LevelProgress alone; LevelProgressSpecial is not updated here.
void GameOverMenu::SetProgressInStage(float progress) {
    if (LevelProgress) {
        LevelProgress->SetStageProgress(progress);
    }
}
