#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// The pointer left this element: moved off it, or lifted (a finger leaves the screen).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
