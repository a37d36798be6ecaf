/*
 * Announces the stored special level with its reward and holds the close button back until a
 * delayed fade has ended. Starting switches the controller to the special level and then enters
 * gameplay; closing, also by Escape, leads to the main menu.
 */
#include "ui/ChallengeBeginPopup.h"

#include <string>

#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LevelHeader.h"
#include "ui/UIDirector.h"
#include "ui/UIFactory.h"
#include "ui/UIFade.h"

void ChallengeBeginPopup::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    // Usable once it has faded in, or as soon as anything cuts the fade short.
    if (engine::CanvasGroup* close = closeButton) {
        // Locked and made transparent on each Show, since an earlier one may have left the button
        // visible and usable. Left alone, it is usable again after 2.0 s of delay and 0.5 s of
        // fade.
        close->SetInteractable(false);
        UIFade::Set(*close, 0.0f);
        UIFade::To(*close, 1.0f, CLOSE_FADE).SetDelay(CLOSE_DELAY).OnKill([close] { close->SetInteractable(true); });
    }
    if (title) {
        title->text = LevelHeader::Title(PersistentData::LoadSpecialLevelNumber(), true);
    }
    if (reward) {
        reward->text = std::to_string(VessaConfigAccess::GetSpecialLevelCoinAmount());
    }
    if (rewardLabel) {
        rewardLabel->text = UIFactory::Localized("奖励") + ":";
    }
}

// Not again while the popup fades out.
void ChallengeBeginPopup::Update() {
    if (group().interactable() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnCloseButton();
    }
}

void ChallengeBeginPopup::OnStartButton() {
    if (context().gameController) {
        context().gameController->SpecialLevel();
    }
    if (owner) {
        owner->EnterGameplay(true);
    }
}

void ChallengeBeginPopup::OnCloseButton() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
}
