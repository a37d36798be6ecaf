/*
 * UpdateData reads the saved counter, the goal and the lives, then switches on exactly one look
 * and starts or stops the pulse to match. It does not watch for changes, so it has to be called
 * again when the challenge state moves on.
 */
#include "ui/SpecialButton.h"

#include "persistence/PersistentData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SpecialLevelState.h"
#include "ui/LevelHeader.h"
#include "ui/UIObjects.h"
#include "ui/UIPulse.h"
#include "ui/UITextTimer.h"
#include "ui/UIText.h"

void SpecialButton::UpdateData(bool) {
    gameObject().SetActive(true);
    const int counter = PersistentData::LoadSpecialLevelCounter();
    const int goal = SpecialLevelState::Goal();
    const std::string title = LevelHeader::Title(PersistentData::LoadSpecialLevelNumber(), true);
    for (engine::Text* label : titles) {
        if (label) {
            label->text = title;
        }
    }
    for (engine::GameObject* look : {StateAvailable, StateUnavailable, StateDead}) {
        UIObjects::SetActive(look, false);
    }
    // The counter is tested first: below the goal the progress look wins, whatever the lives.
    if (counter < goal) {
        ShowProgress(counter, goal);
        StopPulse();
    } else if (SpecialLevelState::LivesAvailable()) {
        UIObjects::SetActive(StateAvailable, true);
        RunPulse();
    } else {
        ShowLocked();
        StopPulse();
    }
}

void SpecialButton::ShowProgress(int counter, int goal) {
    UIObjects::SetActive(StateUnavailable, true);
    if (progressText) {
        progressText->text = UIText::Fraction(counter, goal);
    }
    if (progressFill) {
        // Counter 3 of goal 5 fills 0.6. The caller comes here only with counter < goal, so the
        // bar is never full, and a goal of 0 with a counter of 0 does not reach this division.
        progressFill->SetFillAmount(static_cast<float>(counter) / static_cast<float>(goal));
    }
}

void SpecialButton::ShowLocked() {
    UIObjects::SetActive(StateDead, true);
    if (timer) {
        timer->gameObject().SetActive(true);
        timer->InitTimer(static_cast<float>(SpecialLevelState::LockSecondsLeft()));
    }
}

// A pulse that runs already starts over instead of doubling up.
void SpecialButton::RunPulse() {
    if (pulseAnim.IsActive()) {
        pulseAnim.Restart();
        return;
    }
    pulseAnim = UIPulse::Beat(transform(), PULSE_PEAK, PULSE_DIP, PULSE_REST).SetDelay(PULSE_DELAY).SetTarget(&transform());
}

void SpecialButton::StopPulse() {
    // Also runs when no pulse was ever started, on an empty handle.
    pulseAnim.Kill();
    pulseAnim = {};
}

void SpecialButton::RemapReferences(const engine::ObjectMap& map) {
    StateAvailable = map.Remap(StateAvailable);
    StateUnavailable = map.Remap(StateUnavailable);
    StateDead = map.Remap(StateDead);
    timer = map.Remap(timer);
    for (engine::Text*& label : titles) {
        label = map.Remap(label);
    }
    progressText = map.Remap(progressText);
    progressFill = map.Remap(progressFill);
    // Dropped instead of remapped, so this button cannot restart or stop a pulse that belongs to
    // another object.
    pulseAnim = {};
}
