#pragma once
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace tweentest {

// 1/64 s: frame times that add up exactly, so tests can stop on the frame a step ends.
inline constexpr float kFrame = 1.0f / 64.0f;

// Runs `seconds` of real time in frames; game time passes at `timeScale` times that, as the main loop does.
inline void Step(engine::TweenManager& tweens, float seconds, float timeScale = 1.0f) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        tweens.Update(kFrame * timeScale, kFrame);
    }
}

}  // namespace tweentest
