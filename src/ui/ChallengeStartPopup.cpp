/*
 * Introduces the challenge on a card that pops in, then leads into gameplay or back home. Show
 * fills the labels and starts the pop, which locks the card until its tween ends; PopupReady
 * reports that lock, and start and close wait for it while home doesn't. Start and close both
 * enter gameplay, but only start raises `showChallengeQuest` first.
 */
#include "ui/ChallengeStartPopup.h"

#include <string>

#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/GameplayMenu.h"
#include "ui/LevelHeader.h"
#include "ui/UIDirector.h"
#include "ui/UIFactory.h"

namespace {

// Each caption consists of two labels that must carry the same text; either may be null.
void SetPair(engine::Text* top, engine::Text* shadow, const std::string& text) {
    for (engine::Text* label : {top, shadow}) {
        if (label) {
            label->text = text;
        }
    }
}

}  // namespace

void ChallengeStartPopup::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    PopIn();
    SetPair(ChallengeLabelT, ChallengeLabelS, LevelHeader::Title(PersistentData::LoadSpecialLevelNumber(), true));
    SetPair(RewardLabelT, RewardLabelS, UIFactory::Localized("奖励") + ":");
    SetPair(RewardAmountLabelT, RewardAmountLabelS, std::to_string(VessaConfigAccess::GetSpecialLevelCoinAmount()));
}

void ChallengeStartPopup::PopIn() {
    if (!popup) {
        return;
    }
    engine::CanvasGroup* card = popup;
    engine::Transform& t = card->gameObject().transform();
    // An older pop has to end first: its OnKill restores full scale and unlocks the card, which
    // would undo the lock and the start scale set below.
    engine::Tweens().KillByTarget(&t);
    card->SetInteractable(false);
    t.SetLocalScale(glm::vec3(POP_SCALE));
    engine::Tweens()
        .To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, glm::vec3(1.0f), POP_TIME)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(&t)
        .OnKill([card, &t] {
            // OutBack overshoots the full size before settling, so a pop cut short could leave any
            // scale; setting exactly 1 here covers that too.
            t.SetLocalScale(glm::vec3(1.0f));
            card->SetInteractable(true);
        });
}

bool ChallengeStartPopup::PopupReady() const { return popup && popup->interactable(); }

// The back key plays the challenge, as the start button does.
void ChallengeStartPopup::Update() {
    // This checks the panel's group; OnStartButton checks the card as well, so Escape during the
    // pop does nothing.
    if (group().interactable() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnStartButton();
    }
}

void ChallengeStartPopup::OnStartButton() {
    if (!PopupReady()) {
        return;
    }
    if (owner && owner->gameplayMenu) {
        // Raised before EnterGameplay, so the flag is already set when gameplay is entered.
        owner->gameplayMenu->showChallengeQuest = true;
    }
    if (owner) {
        owner->EnterGameplay(true);
    }
}

void ChallengeStartPopup::OnCloseButton() {
    if (PopupReady() && owner) {
        owner->EnterGameplay(true);
    }
}

// The loaded challenge gives way to the normal level again.
void ChallengeStartPopup::OnHomeButton() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
    if (context().gameController) {
        context().gameController->BasicLevel();
    }
}
