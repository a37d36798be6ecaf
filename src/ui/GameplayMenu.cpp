/*
 * Drives the in-level screen. Show puts the buttons and the steering hint back to their starting
 * state and picks the normal or the challenge view; driving, cleared stages and the level's end
 * then change it through separate calls. SetProgress separates a reset from an advance by the
 * stage the normal bar last held, and an advance plays the banner before the markers move.
 * controlsActive is shared by Show, HideHomeButton and RestoreControls, so the steering hint fades
 * out once after each time it is brought back.
 */
#include "ui/GameplayMenu.h"

#include <string>

#include "levels/GameController.h"
#include "levels/TutorialController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LevelHeader.h"
#include "ui/PauseMenu.h"
#include "ui/ProgressBar.h"
#include "ui/UIDirector.h"
#include "ui/UIFactory.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UISound.h"

namespace {

constexpr float CLEAR_ALL_SNOW_FADE = 0.3f;

// Either label may be null, which lets the stage banner pass one label at a time with no shadow.
void SetTexts(engine::Text* top, engine::Text* shadow, const std::string& text) {
    for (engine::Text* label : {top, shadow}) {
        if (label) {
            label->text = text;
        }
    }
}

// Carries a null group through as a null object, so callers need no check of their own before
// UIObjects::SetActive.
engine::GameObject* ObjectOf(engine::CanvasGroup* group) { return group ? &group->gameObject() : nullptr; }

}  // namespace

// Both bars get the same call whichever view is up, so neither falls behind when the view changes.
// The body sits in this source file, so only code here can instantiate it.
template <typename F>
void GameplayMenu::ForEachBar(F&& f) {
    for (ProgressBar* bar : {LevelProgress, LevelProgressSpecial}) {
        if (bar) {
            f(*bar);
        }
    }
}

void GameplayMenu::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    ShowButtons();
    // This comes before the alpha is set because it may replace Controls; the full alpha has to
    // land on the group that ends up in use.
    ChooseControls();
    if (Controls) {
        UIFade::Set(*Controls, 1.0f);
    }
    // Rearms the hint part of HideHomeButton for the new attempt.
    controlsActive = true;
    context().Level().IsSpecial() ? ShowSpecial() : ShowSimple();
    MaybeShowSuperTutorial();
}

// A fade left over from the last attempt would otherwise take the home button away again.
void GameplayMenu::ShowButtons() {
    if (HomeButton) {
        UIFade::Set(*HomeButton, 1.0f);
        UIFade::SetInput(*HomeButton, true);
    }
    // Pause starts invisible and without input. HideHomeButton reads that missing input as its cue
    // to fade the button in.
    if (PauseButton) {
        UIFade::Set(*PauseButton, 0.0f);
        UIFade::SetInput(*PauseButton, false);
    }
    if (StageCleared) {
        UIFade::Set(*StageCleared, 0.0f);
    }
}

// The big hint is for the first level of a run that starts there; later levels get the small one.
void GameplayMenu::ChooseControls() {
    const int level = context().Level().Index();
    // The config is read only when the very first showing is on level index 0. If the first
    // showing is on index 3, initialized is already set by the time level 0 comes up, and both
    // flags keep their default of false.
    if (!initialized) {
        initialized = true;
        if (level == 0) {
            controlsAlwaysVisibleLevel1 = VessaConfigAccess::GetControlsAlwaysVisibleLevel1();
            bigTutorialControls = VessaConfigAccess::GetBigTutorialControls();
            if (bigTutorialControls) {
                SwitchControls(BIG_CONTROLS);
            }
        }
    }
    // bigTutorialControls is not cleared here, so this runs again on each later showing past the
    // first level and selects the same small hint.
    if (bigTutorialControls && level > 0) {
        SwitchControls(CONTROLS);
    }
}

// Makes the named child's group the current hint. When the child or its group is missing, the hint
// in use stays as it is.
void GameplayMenu::SwitchControls(std::string_view name) {
    engine::Transform* child = transform().Find(name);
    auto* group = child ? child->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        return;
    }
    // The old hint goes off before the new one goes on. On a repeated switch both are the same
    // object, and the opposite order would leave it hidden.
    UIObjects::SetActive(ObjectOf(Controls), false);
    Controls = group;
    Controls->gameObject().SetActive(true);
}

void GameplayMenu::ShowSimple() {
    UIObjects::SetActive(SimpleView, true);
    UIObjects::SetActive(SpecialView, false);
    const TutorialController* tutorial = context().tutorialController;
    // Past the first level the snow hint is always put away. On the first level it is switched on
    // only with tutorialTier1 set; otherwise its state is left alone.
    if (context().Level().Index() != 0) {
        UIObjects::SetActive(ClearAllSnowTutorial, false);
    } else if (tutorial && tutorial->tutorialTier1) {
        UIObjects::SetActive(ClearAllSnowTutorial, true);
    }
    UIObjects::SetActive(LevelProgress ? &LevelProgress->gameObject() : nullptr, context().Level().HasSeveralStages());
}

void GameplayMenu::ShowSpecial() {
    UIObjects::SetActive(SimpleView, false);
    UIObjects::SetActive(SpecialView, true);
    // One showing uses the flag up: the next challenge attempt finds it false and hides the banner
    // unless the flag has been set again.
    if (!showChallengeQuest) {
        UIObjects::SetActive(ObjectOf(ChallengeQuest), false);
        return;
    }
    FillChallengeQuest();
    RunChallengeQuest();
    showChallengeQuest = false;
}

void GameplayMenu::FillChallengeQuest() {
    // The stored challenge number counts from 0, so a stored 2 reads as 3.
    SetTexts(ChallengeLabelT, ChallengeLabelS,
             UIFactory::Localized("挑战") + " " + std::to_string(PersistentData::LoadSpecialLevelNumber() + 1));
    SetTexts(RewardLabelT, RewardLabelS, UIFactory::Localized("奖励") + ":");
    SetTexts(RewardAmountLabelT, RewardAmountLabelS, std::to_string(VessaConfigAccess::GetSpecialLevelCoinAmount()));
}

// The banner shows for a few seconds, then fades and goes; cut short, it is left whole for next time.
void GameplayMenu::RunChallengeQuest() {
    if (!ChallengeQuest) {
        return;
    }
    engine::CanvasGroup& quest = *ChallengeQuest;
    quest.gameObject().SetActive(true);
    UIFade::Set(quest, 1.0f);
    // The banner holds for 3 seconds and fades for 0.5, so it is gone after 3.5. The callbacks
    // keep a reference to the group, which must outlive the tween.
    UIFade::To(quest, 0.0f, BANNER_FADE)
        .SetDelay(CHALLENGE_BANNER_HOLD)
        .OnComplete([&quest] { quest.gameObject().SetActive(false); })
        .OnKill([&quest] { quest.SetAlpha(1.0f); });
}

// Shown once per player, on the first level, when the remote switch asks for it; it lets go only after
// a while, so the player takes it in.
void GameplayMenu::MaybeShowSuperTutorial() {
    // The shown flag is only read here and is written by OnCloseSuperTutorial, so merely putting
    // the tutorial up does not count as having seen it.
    if (!SuperTutorial || context().Level().Index() != 0 || !VessaConfigAccess::GetFullScreenTutorialEnabled() ||
        PersistentData::LoadFullScreenTutorialShown()) {
        return;
    }
    engine::CanvasGroup& tutorial = *SuperTutorial;
    // The alpha drops to 0 before the object is switched on, so the tutorial does not flash at
    // full strength before its fade.
    UIFade::Set(tutorial, 0.0f);
    tutorial.gameObject().SetActive(true);
    auto* animator = tutorial.gameObject().GetComponent<engine::Animator>();
    UIFade::To(tutorial, 1.0f, BUTTON_FADE).OnComplete([animator] {
        if (animator) {
            animator->SetEnabled(true);
        }
    });
    tutorial.SetInteractable(false);
    // For 7.5 seconds the tutorial cannot be operated; then input comes on and the exit button,
    // looked up at that moment, starts its own fade.
    engine::Delayed().Schedule(
        SUPER_TUTORIAL_EXIT_DELAY,
        [&tutorial] {
            tutorial.SetInteractable(true);
            engine::Transform* exit = tutorial.transform().Find("exitButton");
            if (auto* group = exit ? exit->gameObject().GetComponent<engine::CanvasGroup>() : nullptr) {
                UIFade::To(*group, 1.0f, BUTTON_FADE);
            }
        },
        true, &tutorial);
}

void GameplayMenu::OnCloseSuperTutorial() {
    // Saved before the null check and the fade, so the tutorial counts as seen even if the fade is
    // cut short.
    PersistentData::SaveFullScreenTutorialShown(true);
    if (!SuperTutorial) {
        return;
    }
    engine::CanvasGroup& tutorial = *SuperTutorial;
    tutorial.SetInteractable(false);
    UIFade::To(tutorial, 0.0f, BUTTON_FADE).OnComplete([&tutorial] { tutorial.gameObject().SetActive(false); });
}

// Because this is called again and again, each part tests a state that its own first run changes:
// the home button's input flags, the pause button's input, and controlsActive. Without that change
// the fades would be started anew on every frame.
void GameplayMenu::HideHomeButton() {
    if (HomeButton && (HomeButton->interactable() || HomeButton->blocksRaycasts())) {
        UIFade::SetInput(*HomeButton, false);
        UIFade::To(*HomeButton, 0.0f, BUTTON_FADE);
    }
    // The first level keeps the screen clear: no pause there.
    if (PauseButton && !UIFade::TakesInput(*PauseButton) && context().Level().Index() > 0) {
        UIFade::SetInput(*PauseButton, true);
        UIFade::To(*PauseButton, 1.0f, BUTTON_FADE);
    }
    // With controlsAlwaysVisibleLevel1 the hint stays up on level index 0. Elsewhere it waits 2
    // seconds and fades for 0.5, so it is gone 2.5 seconds after driving begins.
    if (controlsActive && !(controlsAlwaysVisibleLevel1 && context().Level().Index() == 0)) {
        controlsActive = false;
        if (Controls) {
            UIFade::To(*Controls, 0.0f, BUTTON_FADE).SetDelay(HINT_FADE_DELAY);
        }
    }
}

void GameplayMenu::SetLevelNumber(int level, bool special) {
    if (LevelText) {
        LevelText->text = LevelHeader::Title(level, special);
    }
}

void GameplayMenu::SetProgress(int stageCount, int stage) {
    // With 3 stages and lastStageNumber at 0, stage 1 is an advance, as 0 >= 1 is false. With
    // lastStageNumber at 1, a restart at stage 0 resets, and so does a repeated 1. Stage 3 equals
    // the count and resets too, so the last stage gets no stage-cleared banner. Without the normal
    // bar only that last case resets.
    const bool reset = stage == stageCount || (LevelProgress && LevelProgress->lastStageNumber >= stage);
    reset ? ResetProgress(stageCount, stage) : AnnounceStageCleared(stage);
}

// A level start, restart or restore, or the level's end: the markers are set again at once.
void GameplayMenu::ResetProgress(int stageCount, int stage) {
    LevelHeader::ShowProgress(LevelProgress, LevelProgressSpecial, stageCount, stage);
    // At the level's end the steering hint is left alone, as there is nothing more to steer.
    if (stage != stageCount) {
        RestoreControls(HINT_RESTORE);
    }
}

void GameplayMenu::RestoreControls(float duration) {
    if (Controls) {
        UIFade::To(*Controls, 1.0f, duration);
    }
    // Set even when there is no hint group; it lets HideHomeButton fade the hint again at the next
    // drive.
    controlsActive = true;
}

// The first-level hint gives way first; the banner waits for it.
float GameplayMenu::DismissClearAllSnowHint() {
    if (!ClearAllSnowTutorial || !ClearAllSnowTutorial->activeSelf()) {
        return BANNER_WAIT;
    }
    if (auto* hint = ClearAllSnowTutorial->GetComponent<engine::CanvasGroup>()) {
        UIFade::To(*hint, 0.0f, CLEAR_ALL_SNOW_FADE).OnComplete([hint] {
            hint->gameObject().SetActive(false);
            hint->SetAlpha(1.0f);
        });
    }
    // This wait equals the hint's own 0.3 second fade, so the banner starts to appear just as the
    // hint is gone.
    return BANNER_WAIT_AFTER_HINT;
}

void GameplayMenu::AnnounceStageCleared(int stage) {
    const float wait = DismissClearAllSnowHint();
    // With no banner to wait for, the markers advance at once.
    if (!StageCleared) {
        ForEachBar([&](ProgressBar& bar) { bar.SetStage(stage, false, MARKER_ADVANCE_TIME); });
        return;
    }
    engine::CanvasGroup& banner = *StageCleared;
    const std::string text = UIFactory::Localized("阶段") + " " + std::to_string(stage);
    for (const char* name : {"Text", "UText"}) {
        engine::Transform* child = banner.transform().Find(name);
        SetTexts(child ? child->gameObject().GetComponent<engine::Text>() : nullptr, nullptr, text);
    }
    // Stops a banner still running for an earlier stage, so two sequences do not pull at the same
    // alpha. If its marker step had not come yet it is dropped, and the new sequence sets the
    // later stage instead.
    engine::Tweens().KillByTarget(&banner);
    UISound::Play(&Audio::stageCompleted);
    auto fade = [&banner](float to) {
        return engine::Tweens().To([&banner] { return banner.alpha(); }, [&banner](float a) { banner.SetAlpha(a); }, to,
                                   BANNER_FADE);
    };
    // Without the hint the markers move at 0.55 seconds (0.05 wait plus 0.5 fade in) and the
    // banner is gone at 2.05; after the hint these become 0.8 and 2.3. The stage is captured by
    // value because this method has returned long before the callback runs. Targeting the banner
    // is what lets the kill above find the sequence.
    engine::Tweens()
        .Sequence()
        .AppendInterval(wait)
        .Append(fade(1.0f))
        .AppendCallback(
            [this, stage] { ForEachBar([&](ProgressBar& bar) { bar.SetStage(stage, false, MARKER_ADVANCE_TIME); }); })
        .AppendInterval(BANNER_HOLD)
        .Append(fade(0.0f))
        .SetTarget(&banner);
}

void GameplayMenu::SetProgressInStage(float progress) {
    ForEachBar([&](ProgressBar& bar) { bar.SetStageProgress(progress); });
}

void GameplayMenu::PlayFinalLevelAnimation() {
    if (!context().Level().HasSeveralStages() || !FinalLevelAnimator) {
        return;
    }
    UISound::Play(&Audio::finalStage);
    // The object is switched on and the animator reset before Play, so a banner left over from an
    // earlier level starts from its beginning.
    FinalLevelAnimator->gameObject().SetActive(true);
    FinalLevelAnimator->Rebind();
    FinalLevelAnimator->Play(FINAL_STAGE_STATE);
}

void GameplayMenu::OnHomeButton() {
    // The challenge is swapped for the basic level before the menu is entered, so the menu does
    // not open over a challenge.
    if (context().Level().IsSpecial() && context().gameController) {
        context().gameController->BasicLevel();
    }
    if (owner) {
        owner->EnterMainMenu(true);
    }
    UISound::Play(&Audio::uiClick);
}

void GameplayMenu::OnPauseButton() {
    if (owner && owner->pause) {
        owner->pause->Show(true);
    }
}
