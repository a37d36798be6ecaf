#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in cells of `cellSize`, filling rows (or columns) from the start corner. The count per row
// (or column) is fixed by the constraint, or as many as fit the room when flexible. The whole grid is
// placed inside the padded room by `childAlignment`.
class GridLayoutGroup : public Behaviour<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(const Rect& rect) override;

    // Columns and rows used for `count` children in a room of `room` units.
    glm::ivec2 GridSize(int count, const glm::vec2& room) const;
};

}  // namespace engine
