/*
 * Places children in equal cells. Arrange gets the padded room and the children from the base
 * class, asks GridSize for columns and rows, aligns the block as a whole and passes each child's
 * cell to Place. With +y up, rows are counted downwards from the top edge.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize(int count, const glm::vec2& room) const {
    if (count <= 0) {
        return {0, 0};
    }
    const int fixed = std::max(1, constraintCount);
    const auto fitting = [&](int axis) {
        const float step = cellSize[axis] + spacing[axis];
        // n cells need only n - 1 gaps, so one spacing is added to the room: 320 units with cells
        // of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps an exact fit from
        // rounding down. At least one cell is used.
        return step <= 0.0f ? count : std::max(1, static_cast<int>(std::floor((room[axis] + spacing[axis]) / step + 1e-4f)));
    };
    // Division rounded up: 7 children at 3 per line need 3 lines.
    const auto other = [count](int n) { return (count + n - 1) / n; };
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {fixed, other(fixed)};
        case Constraint::FixedRowCount:
            return {other(fixed), fixed};
        case Constraint::Flexible:
            break;
    }
    if (startAxis == Axis::Horizontal) {
        const int columns = std::min(count, fitting(0));
        return {columns, other(columns)};
    }
    const int rows = std::min(count, fitting(1));
    return {other(rows), rows};
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const Rect room = ContentRect(rect);
    const glm::ivec2 grid = GridSize(static_cast<int>(children.size()), room.size());
    if (grid.x == 0) {
        return;
    }
    // Measured over the full grid, so a partly filled last line does not shift the alignment.
    const glm::vec2 used = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
    const glm::vec2 align = AnchorFraction(childAlignment);
    const float left = room.min.x + (room.width() - used.x) * align.x;
    const float top = room.max.y - (room.height() - used.y) * (1.0f - align.y);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        int column = startAxis == Axis::Horizontal ? n % grid.x : n / grid.y;
        int row = startAxis == Axis::Horizontal ? n / grid.x : n % grid.y;
        // Mirrors the index: with 3 columns, column 0 becomes 2.
        column = fromRight ? grid.x - 1 - column : column;
        row = fromBottom ? grid.y - 1 - row : row;
        const glm::vec2 min(left + static_cast<float>(column) * (cellSize.x + spacing.x),
                            top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y);
        Place(*children[i], rect, min, cellSize);
    }
}

}  // namespace engine
