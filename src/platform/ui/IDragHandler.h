#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// Each move of a pointer that is dragging this element.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
