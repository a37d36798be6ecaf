#pragma once
#include "platform/tween/TweenSettings.h"

namespace engine {

// What game code keeps of a tween: chainable settings plus the commands and queries of TweenRef.
// Any handle (a sequence's too) converts to it.
class TweenHandle final : public TweenSettings<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenSettings(std::move(tween)) {}
    TweenHandle(const TweenRef& other) : TweenSettings(other.Lock()) {}  // NOLINT: every handle is a TweenHandle
};

}  // namespace engine
