/*
 * Loads the stored states on waking, before Start sets the frame rate.
 */
#include "core/Runner.h"

#include "persistence/PersistentData.h"
#include "platform/time/Time.h"

void Runner::Awake() {
    PersistentData::LoadInitialStates();
}

void Runner::Start() { engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE); }
