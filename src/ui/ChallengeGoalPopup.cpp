/*
 * Fills the popup from the saved challenge counter and the goal on every Show, then waits for the
 * player to go back to the main menu. The values are read once per Show, not while it stays open.
 */
#include "ui/ChallengeGoalPopup.h"

#include "persistence/PersistentData.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SpecialLevelState.h"
#include "ui/LevelHeader.h"
#include "ui/UIDirector.h"
#include "ui/UIText.h"

void ChallengeGoalPopup::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    const int counter = PersistentData::LoadSpecialLevelCounter();
    const int goal = SpecialLevelState::Goal();
    if (progressBar) {
        // Cast before dividing, since integer division would give 0 for a counter below the goal:
        // 3 of 5 must fill 0.6. This relies on a goal above zero.
        progressBar->SetFillAmount(static_cast<float>(counter) / static_cast<float>(goal));
    }
    if (progressLabel) {
        progressLabel->text = UIText::Fraction(counter, goal);
    }
    if (title) {
        title->text = LevelHeader::Title(PersistentData::LoadSpecialLevelNumber(), true);
    }
    if (infoLabel) {
        infoLabel->text = UIText::Localized("挑战信息", goal);
    }
}

// Not again while the popup fades out.
void ChallengeGoalPopup::Update() {
    if (group().interactable() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnClose();
    }
}

void ChallengeGoalPopup::OnClose() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
}
