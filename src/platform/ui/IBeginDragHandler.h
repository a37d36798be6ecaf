#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// The pointer that went down here moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
