/*
 * Opening stops game time, then pauses and mutes audio; closing sets speed and volume to 1,
 * whatever they were before.
 */
#include "ui/PauseMenu.h"

#include "platform/audio/AudioSystem.h"
#include "ui/TimeScaleController.h"

void PauseMenu::Show(bool) {
    UIPanel::Show(false);
    TimeScaleController::SetTimeScale(0.0f);
    engine::AudioSystem::PauseAll();
    engine::AudioSystem::SetMasterVolume(0.0f);
}

void PauseMenu::Hide(bool) {
    UIPanel::Hide(false);
    TimeScaleController::SetTimeScale(1.0f);
    engine::AudioSystem::ResumeAll();
    engine::AudioSystem::SetMasterVolume(1.0f);
}

void PauseMenu::OnClose() { Hide(true); }
