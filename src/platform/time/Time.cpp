/*
 * Advances the shared clock: BeginFrame sets the scaled and unscaled deltas and adds them to the
 * running totals, while BeginFixedStep and EndFixedStep bracket a fixed step, swapping deltaTime
 * and then putting it back.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

void Time::SetTimeScale(float scale) { s.timeScale = std::max(0.0f, scale); }

void Time::SetFixedDeltaTime(float step) { s.fixedDeltaTime = std::max(0.0001f, step); }

void Time::BeginFrame(float unscaledDt) {
    s.unscaledDeltaTime = unscaledDt;
    s.deltaTime = unscaledDt * s.timeScale;
    s.unscaledTime += unscaledDt;
    s.time += s.deltaTime;
}

// Inside FixedUpdate, deltaTime reads as the fixed step, as game code expects.
void Time::BeginFixedStep() {
    s.inFixedStep = true;
    // Steps must not nest: a second begin would save the fixed step here and lose the frame's
    // delta.
    s.savedDeltaTime = s.deltaTime;
    s.deltaTime = s.fixedDeltaTime;
    s.fixedTime += s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    s.inFixedStep = false;
    s.deltaTime = s.savedDeltaTime;
}

void Time::Reset() { s = TimeState{}; }

}  // namespace engine
