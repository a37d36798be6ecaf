/*
 * Runs the popup for a challenge with no lives left: it shows empty hearts and a countdown to
 * their return, and offers a revive. Closing it, the back key and the timer's end all lead to the
 * main menu through OnClose, while a granted revive goes straight back into the challenge.
 */
#include "ui/OutOfLivesPopup.h"

#include <string>

#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeRevive.h"
#include "ui/LevelHeader.h"
#include "ui/UIDirector.h"
#include "ui/UIElementFill.h"
#include "ui/UIObjects.h"
#include "ui/UISound.h"
#include "ui/UITextTimer.h"
#include "util/BMUtils.h"

float OutOfLivesPopup::SecondsLeft() {
    // With a death at 1000, a wait of 600 and the clock at 1240, this gives 1600 - 1240 = 360
    // seconds. Once the wait has passed, the result is negative and is not clamped here.
    const std::int64_t back = PersistentData::LoadSpecialLevelDiestamp() +
                              VessaConfigAccess::GetSpecialLevelDieTimer();
    return static_cast<float>(back - BMUtils::GetTimestamp());
}

void OutOfLivesPopup::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    const int full = VessaConfigAccess::GetSpecialLevelLives();
    if (lives) {
        lives->SetFill(0, full);
    }
    if (ChallengeLabel) {
        ChallengeLabel->text = LevelHeader::Title(PersistentData::LoadSpecialLevelNumber(), true);
    }
    if (timer) {
        timer->InitTimer(SecondsLeft());
    }
    if (livesText) {
        livesText->text = "+" + std::to_string(full);
    }
    // Checked once per showing; the button does not follow a later change in availability.
    UIObjects::SetActive(watchAdButton, ChallengeRevive::Available());
}

// The back key closes the popup while it is up, not again during its fade.
void OutOfLivesPopup::Update() {
    if (group().interactable() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnClose();
    }
}

void OutOfLivesPopup::OnClose() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
}

// A timer that runs out during the popup's fade must not pull the player back from where they went.
void OutOfLivesPopup::OnTimerUp() {
    if (group().interactable()) {
        OnClose();
    }
}

void OutOfLivesPopup::OnRevive() {
    UISound::Play(&Audio::uiClick);
    ChallengeRevive::Offer([this] {
        if (context().gameController) {
            // The challenge is set up before gameplay is entered, because GameplayMenu picks its
            // view from the level current when it is shown.
            context().gameController->SpecialLevel();
        }
        if (owner) {
            owner->EnterGameplay(true);
        }
    });
}
