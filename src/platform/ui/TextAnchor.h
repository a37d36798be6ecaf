#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where text, or a block of laid-out children, sits inside its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of a rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
glm::vec2 AnchorFraction(TextAnchor anchor);

}  // namespace engine
