/*
 * Runs the static helper's set-up before loading the initial states, then sets the frame rate.
 */
#include "core/Runner.h"

#include "core/StaticHelper.h"
#include "persistence/PersistentData.h"
#include "platform/time/Time.h"

void Runner::Awake() {
    StaticHelper::Init();
    PersistentData::LoadInitialStates();
}

void Runner::Start() { engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE); }
