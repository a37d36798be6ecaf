/*
 * Checks where row, column and grid layout groups put the children of a panel, against canvas
 * rectangles worked out by hand. The tests build a container with child elements, add a group, set
 * its fields, run one pass over the UI tree and only then read the rectangles back. Canvas y grows
 * upward, so the top row has the largest y.
 */
#include "UiFixture.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiTreeWalker.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::Rect;
using engine::TextAnchor;

class LayoutTest : public uitest::UiFixture {
protected:
    // A 1000 × 400 panel in the middle of the canvas (x 40..1040, y 760..1160) with `count` children of `size`.
    engine::GameObject& Panel(int count, glm::vec2 size) {
        auto& panel = Element(*canvasObject, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0},
                              {1000, 400});
        for (int i = 0; i < count; ++i) {
            Element(panel, "Child" + std::to_string(i), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, size);
        }
        return panel;
    }
    // Counts inactive children too, so index 2 stays the third child when the second is switched
    // off. The child must have a RectTransform, as the pointer is dereferenced.
    static Rect RectOf(engine::GameObject& panel, int i) {
        return panel.children()[static_cast<std::size_t>(i)]->GetComponent<engine::RectTransform>()->CanvasRect();
    }
    // The visitor does nothing: only the walk's effect on the layout is wanted, and rectangles are
    // read after it.
    static void Arrange() {
        engine::UiTreeWalker::WalkAll([](const engine::UiNode&) {});
    }
};

TEST_F(LayoutTest, RowsKeepSpacingPaddingAndAlignment) {
    // Three children and two gaps take 340 of the 980 units inside the padding, leaving 640: none
    // goes before the row at the left, 320 in the centre (50 + 320 = 370), all of it at the right
    // (690). Vertically 390 - 50 = 340 is left, so the middle row sits at 765 + 170 = 935.
    struct Case {
        TextAnchor alignment;
        float firstX;  // left edge of the first child
        float bottomY;
    } cases[] = {
        {TextAnchor::MiddleLeft, 50, 935},
        {TextAnchor::MiddleCenter, 370, 935},
        {TextAnchor::LowerRight, 690, 765},
        {TextAnchor::UpperLeft, 50, 1105},
    };
    for (const Case& c : cases) {
        auto& panel = Panel(3, {100, 50});
        auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
        row.padding = {10, 10, 5, 5};
        row.spacing = 20;
        row.childAlignment = c.alignment;
        Arrange();
        for (int i = 0; i < 3; ++i) {
            const Rect r = RectOf(panel, i);
            EXPECT_NEAR(r.min.x, c.firstX + 120.0f * static_cast<float>(i), 1e-3f) << static_cast<int>(c.alignment);
            EXPECT_NEAR(r.min.y, c.bottomY, 1e-3f) << static_cast<int>(c.alignment);
            EXPECT_NEAR(r.width(), 100.0f, 1e-3f);
        }
        // The next case adds another panel to the same canvas, so this one is switched off.
        panel.SetActive(false);
    }
}

TEST_F(LayoutTest, ColumnsRunTopDownAndCanSizeTheirChildren) {
    auto& panel = Panel(3, {100, 50});
    auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    column.childControlWidth = true;
    column.childControlHeight = true;
    panel.children()[1]->SetActive(false);  // inactive children take no room
    Arrange();
    const Rect first = RectOf(panel, 0);
    const Rect third = RectOf(panel, 2);
    EXPECT_EQ(first, (Rect{{40, 965}, {1040, 1160}})) << "two shares of (400 - 10) each";
    // One gap below the first share: 965 - 10 = 955, and 955 - 195 = 760, the panel's bottom.
    EXPECT_EQ(third, (Rect{{40, 760}, {1040, 955}}));
}

TEST_F(LayoutTest, ReversedRowsStartWithTheLastChild) {
    auto& panel = Panel(2, {100, 50});
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.reverseArrangement = true;
    Arrange();
    EXPECT_LT(RectOf(panel, 1).min.x, RectOf(panel, 0).min.x);
}

TEST_F(LayoutTest, AGridOfThreeByThreeFillsRowsFromTheTopLeft) {
    auto& page = Element(*canvasObject, "Page", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 1200});
    for (int i = 0; i < 9; ++i) {
        Element(page, "Car" + std::to_string(i), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10});
    }
    auto& grid = page.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {300, 350};
    grid.spacing = {30, 30};
    grid.padding.top = 20;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = TextAnchor::UpperCenter;
    Arrange();
    // The page spans y 100..1300; the grid is 960 wide, centred: x from 60.
    EXPECT_EQ(RectOf(page, 0), (Rect{{60, 930}, {360, 1280}}));
    // One step right is 300 + 30, so x = 390; one step down is 350 + 30, so the top is 1280 - 380
    // = 900.
    EXPECT_EQ(RectOf(page, 4), (Rect{{390, 550}, {690, 900}}));
    EXPECT_EQ(RectOf(page, 8), (Rect{{720, 170}, {1020, 520}}));
}

TEST_F(LayoutTest, FlexibleGridsCountWhatFitsAndCornersAndAxesReorder) {
    engine::GridLayoutGroup grid;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    EXPECT_EQ(grid.GridSize(10, {430, 1000}), glm::ivec2(4, 3)) << "four cells and three gaps fill 430 exactly";
    EXPECT_EQ(grid.GridSize(10, {429, 1000}), glm::ivec2(3, 4));
    EXPECT_EQ(grid.GridSize(2, {430, 1000}), glm::ivec2(2, 1));
    grid.startAxis = engine::GridLayoutGroup::Axis::Vertical;
    // Filling by columns makes the height the limit: 210 holds two cells and a gap, so ten
    // children need five columns.
    EXPECT_EQ(grid.GridSize(10, {1000, 210}), glm::ivec2(5, 2));
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 3;
    EXPECT_EQ(grid.GridSize(7, {0, 0}), glm::ivec2(3, 3));

    auto& panel = Panel(2, {10, 10});
    auto& placed = panel.AddComponent<engine::GridLayoutGroup>();
    placed.cellSize = {100, 100};
    placed.startCorner = engine::GridLayoutGroup::Corner::LowerRight;
    Arrange();
    // The cells form a 200-wide block at the panel's left edge, x 40..240; the corner changes the
    // order within the block, not its place.
    EXPECT_EQ(RectOf(panel, 0).min.x, 140.0f) << "from the right: the first child takes the rightmost cell";
    EXPECT_EQ(RectOf(panel, 1).min.x, 40.0f);
}

}  // namespace
