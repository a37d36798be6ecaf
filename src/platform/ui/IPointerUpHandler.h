#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// The pointer that went down on this element was lifted, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
