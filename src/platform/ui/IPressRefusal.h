#pragma once
#include <string>

namespace engine {

// A pointer handler that ignores presses at times (disabled, not ready yet, inside an input delay) says
// why it would ignore one now, so that a click the driver sends is refused instead of doing nothing.
class IPressRefusal {
public:
    virtual ~IPressRefusal() = default;
    // Empty when a press now would be acted on.
    virtual std::string PressRefusal() const = 0;
};

}  // namespace engine
