/*
 * Changes game speed and physics step together, through a static call or while the slow-motion key
 * is held.
 */
#include "ui/TimeScaleController.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

void TimeScaleController::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    // At 0.2 the step is a fifth of the default.
    engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime * scale);
}

void TimeScaleController::Update() {
    if (engine::Input::GetKeyDown(slowMoButton)) {
        SetTimeScale(slowMoScale);
    }
    if (engine::Input::GetKeyUp(slowMoButton)) {
        SetTimeScale(timeScale);
    }
}
