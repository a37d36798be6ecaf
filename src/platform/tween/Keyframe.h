#pragma once

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves and enters it at.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace engine
