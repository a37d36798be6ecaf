#pragma once
#include "platform/scene/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below its element to the element's rectangle
// (its screen bounds). Nested masks clip to their overlap.
class RectMask : public Behaviour<RectMask> {};

}  // namespace engine
