/*
 * Derives fractions from the enumerator order, three per row from the top: MiddleRight, index 5,
 * gives (1, 0.5).
 */
#include "platform/ui/TextAnchor.h"

namespace engine {

glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
