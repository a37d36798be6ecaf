#pragma once

namespace engine {

// Told when a UI group on this element or above it changed a switch (see CanvasGroup).
class ICanvasGroupChangedHandler {
public:
    virtual ~ICanvasGroupChangedHandler() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

}  // namespace engine
