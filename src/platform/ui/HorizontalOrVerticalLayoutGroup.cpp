/*
 * Lays children out in one row or column in two passes: the first finds each size and the total
 * length, the second walks from the aligned start and passes each rectangle to Place. One code
 * path serves both directions by indexing vectors with the main and the cross axis.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& rect) {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    const int axis = vertical_ ? 1 : 0;
    const int cross = 1 - axis;
    const Rect room = ContentRect(rect);
    const auto count = static_cast<float>(children.size());
    // Gaps come off first: 3 children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each.
    const float share = (room.size()[axis] - spacing * (count - 1.0f)) / count;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;

    std::vector<glm::vec2> sizes;
    // Starts one spacing short because the loop adds one per child, though n children have n - 1
    // gaps.
    float total = -spacing;
    for (RectTransform* child : children) {
        glm::vec2 size = RectTransform::RectIn(child, rect).size();
        size[axis] = controlAlong ? share : size[axis];
        size[cross] = controlAcross ? room.size()[cross] : size[cross];
        sizes.push_back(size);
        total += size[axis] + spacing;
    }
    // The block is placed by the alignment; rows run left to right, columns top to bottom.
    const glm::vec2 align = AnchorFraction(childAlignment);
    float along = vertical_ ? room.max.y - (room.height() - total) * (1.0f - align.y)
                            : room.min.x + (room.width() - total) * align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2& size = sizes[i];
        glm::vec2 min;
        min[cross] = room.min[cross] + (room.size()[cross] - size[cross]) * align[cross];
        if (vertical_) {
            // Here `along` is the upper edge, so the height is subtracted to reach the minimum
            // corner.
            min.y = along - size.y;
            along -= size.y + spacing;
        } else {
            min.x = along;
            along += size.x + spacing;
        }
        Place(*children[i], rect, min, size);
    }
}

}  // namespace engine
