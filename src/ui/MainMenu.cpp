/*
 * Runs the start menu: it shows itself at once or after a short delay, chooses its content by the
 * stored level number, and passes button presses on to the director. An animated Show schedules
 * DoShow under SHOW_ANIMATION_ID, and Hide cancels that tag, so a pending show cannot outlive the
 * menu. Popups are offered within Show itself, and stored flags keep them from coming back on each
 * showing.
 */
#include "ui/MainMenu.h"

#include <string>

#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/ads/AdService.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyReward.h"
#include "progression/SpecialLevelState.h"
#include "ui/SpecialButton.h"
#include "ui/UIDirector.h"
#include "ui/UISound.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// With animation the content waits a moment before it fades in, and takes no taps until then.
void MainMenu::Show(bool with_animation) {
    if (with_animation) {
        gameObject().SetActive(true);
        engine::Tweens().KillByTarget(&group());  // a hide fade still running must not finish the menu off
        group().SetAlpha(0.0f);
        group().SetInteractable(false);
        // Taps stay blocked while the menu is not interactable, so during the wait they do not
        // fall through to what lies below.
        group().SetBlocksRaycasts(true);
        // Drops a show still pending from an earlier call, so DoShow runs once however quickly the
        // calls follow each other.
        engine::Delayed().CancelByTag(SHOW_ANIMATION_ID);
        engine::Delayed().Schedule(SHOW_DELAY, [this] { DoShow(true); }, true, this, SHOW_ANIMATION_ID);
    } else {
        DoShow(false);
    }
    UpdateSpecialStageButton(false);
    OfferPopups();
    if (context().dailyReward) {
        // Each showing starts this countdown afresh, the animated kind and the immediate kind
        // alike.
        context().dailyReward->timeToShopPopup = DAILY_REWARD_DELAY;
    }
}

void MainMenu::OfferPopups() {
    if (PersistentData::LoadSpecialShow() && VessaConfigAccess::GetSpecialLevelEnabled()) {
        if (VessaConfigAccess::GetSpecialLevelPopupEnabled() && owner) {
            owner->EnterChallengesBeginPopup(true);
        }
        // The flag is cleared even when the popup is switched off or there is no director: the
        // offer is used up, not kept for later.
        PersistentData::SaveSpecialShow(false);
    }
    // The level must match exactly. With a setting of 5 the offer comes only while the stored
    // number is 5; a player first seen here at 6 is not asked.
    if (!PersistentData::LoadAndroidRateShown() &&
        PersistentData::LoadLevelNumber() == VessaConfigAccess::GetRateUsAfterLevel()) {
        if (owner) {
            owner->EnterAndroidPopup(true);
        }
        PersistentData::SaveAndroidRateShown(true);
        engine::Ads().ShowRateApp();
    }
}

void MainMenu::DoShow(bool with_animation) {
    UIPanel::Show(with_animation);
    SetMenuContent(PersistentData::LoadLevelNumber() == 0);
}

// Before the first level is done the menu offers nothing but the hint and the tap to play.
void MainMenu::SetMenuContent(bool firstLevel) {
    if (clearAllSnow) {
        clearAllSnow->gameObject().SetActive(firstLevel);
    }
    SetActive(Logo, !firstLevel);
    SetActive(LevelText ? &LevelText->gameObject() : nullptr, !firstLevel);
    SetActive(Settings, !firstLevel);
    SetActive(Customize ? &Customize->gameObject() : nullptr, !firstLevel);
    // Follows the same two conditions as UpdateSpecialStageButton, so the delayed DoShow does not
    // undo what that call set earlier.
    SetActive(SpecialLevelButton, !firstLevel && VessaConfigAccess::GetSpecialLevelEnabled());
}

void MainMenu::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    // Without this, a menu hidden within the 0.25 second wait would come back up when the delay
    // ran out.
    engine::Delayed().CancelByTag(SHOW_ANIMATION_ID);
}

void MainMenu::UpdateSpecialStageButton(bool with_animation) {
    if (!VessaConfigAccess::GetSpecialLevelEnabled()) {
        SetActive(SpecialLevelButton, false);
        if (Customize) {
            // With no challenge button beside it, the car-shop button returns to x = 0.
            Customize->anchoredPosition.x = 0.0f;
        }
        return;
    }
    // On the first level nothing is changed here; SetMenuContent keeps both buttons hidden.
    if (PersistentData::LoadLevelNumber() != 0) {
        if (Customize) {
            Customize->anchoredPosition.x = CUSTOMIZE_X_WITH_CHALLENGE;
        }
        SetActive(SpecialLevelButton, true);
        if (auto* button = SpecialLevelButton ? SpecialLevelButton->GetComponent<SpecialButton>() : nullptr) {
            button->UpdateData(with_animation);
        }
    }
}

void MainMenu::SetLevelNumber(int level, bool special) {
    if (LevelText) {
        // The level index counts from 0, so index 4 reads as 5.
        LevelText->text = engine::Ads().GetLocalizedText(special ? "挑战" : "关卡") + " " + std::to_string(level + 1);
    }
}

void MainMenu::FadeInLogo() {
    auto* image = Logo ? Logo->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        return;
    }
    // Fades from whatever alpha the logo has now, so a logo already at 1 shows no change; a caller
    // that wants a visible fade must lower it first.
    engine::Tweens()
        .To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1.0f, LOGO_FADE)
        .SetTarget(image);
}

void MainMenu::OnPlayButton() {
    // Show turns interaction off for its wait, so a tap in that time neither starts the level nor
    // plays the car sound.
    if (!group().interactable() || !owner) {
        return;
    }
    owner->EnterGameplay(true);
    UISound::Play(&Audio::carStart);
}

void MainMenu::OnSettingsButton() {
    if (owner) {
        // The callback captures the director itself, not this menu, and uses it to come back here
        // when settings close.
        UIDirector* director = owner;
        director->EnterSettings([director] { director->EnterMainMenu(true); }, true);
    }
    UISound::Play(&Audio::uiClick);
}

void MainMenu::OnCustomizeButton() {
    if (owner) {
        owner->EnterCustomize(true);
    }
    UISound::Play(&Audio::uiClick);
}

void MainMenu::OnSpecialLevelButton() {
    // The press is registered before the director is checked, so whatever Press changes happens
    // even when no popup can follow.
    const SpecialLevelState::Entry entry = SpecialLevelState::Press();
    if (!owner) {
        return;
    }
    switch (entry) {
        case SpecialLevelState::Entry::GoalPopup: owner->EnterChallengesGoalPopup(true); break;
        case SpecialLevelState::Entry::OutOfLives: owner->EnterOutOfLivesPopup(true); break;
        case SpecialLevelState::Entry::Start:
            owner->EnterChallengesStartPopup(true);
            if (context().gameController) {
                context().gameController->SpecialLevel();
            }
            break;
    }
}
