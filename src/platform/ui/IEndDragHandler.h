#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// The dragging pointer was lifted.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
