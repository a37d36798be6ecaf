#pragma once
#include "platform/tween/SequenceHandle.h"

namespace engine {
class Transform;
}  // namespace engine

// The beat that invites a tap: two quick bumps of the scale, back to rest, then a pause; repeated
// endlessly. Killing it puts the scale back to 1.
class UIPulse {
public:
    static constexpr float HIGH = 1.085f;
    static constexpr float LOW = 1.035f;
    static constexpr float BUMP_TIME = 0.15f;
    static constexpr float DIP_TIME = 0.075f;

    static engine::SequenceHandle Beat(engine::Transform& t, float rest);
    // The same beat with its own heights: up to `high`, down to `low`, up to `high` again.
    static engine::SequenceHandle Beat(engine::Transform& t, float high, float low, float rest);
};
