/*
 * Checks how anchors, pivot, position and size turn into canvas and screen rectangles, and how
 * canvases scale and sort. Elements hang from the fixture's canvas, whose origin is the
 * bottom-left corner. Changes to a transform show in the next rectangle query, so a test can alter
 * one element several times and read it after each change.
 */
#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"

namespace {

using engine::Rect;
using uitest::UiFixture;

struct Placement {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // canvas units on the 1080 × 1920 canvas
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    // The size is added to the span between the anchors, and the pivot sits at its own fraction of
    // that span, plus the position. For the odd pivot the width is 1080 - 20 = 1060, the pivot's x
    // is 0.25 × 1080 + 10 = 280, and the left edge is 280 - 0.25 × 1060 = 15.
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200}, {{490, 860}, {590, 1060}}},
        {"top-left corner, +y up", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {{10, 1850}, {110, 1900}}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {{1035, 5}, {1075, 45}}},
        {"pivot at its own corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {{540, 960}, {640, 1060}}},
        {"stretched, inset by size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {{50, 100}, {1030, 1820}}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 300}, {{0, 1520}, {1080, 1820}}},
        {"stretched with an odd pivot", {0, 0}, {1, 1}, {0.25f, 0.75f}, {10, 0}, {-20, 0}, {{15, 0}, {1075, 1920}}},
    };
    for (const Placement& c : cases) {
        auto& o = Element(*canvasObject, c.what, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        const auto& rect = *o.GetComponent<engine::RectTransform>();
        const Rect got = rect.CanvasRect();
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-3f) << c.what;
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-3f) << c.what;
        EXPECT_NEAR(rect.ScreenRect().min.x, c.expected.min.x * 0.5f, 1e-3f) << c.what << ": half a pixel per unit";
    }
}

TEST_F(RectTransformTest, ChildrenPlaceInTheirParentAndScaleAndRotateAboutThePivot) {
    auto& panel = Element(*canvasObject, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200});
    auto& corner = Element(panel, "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    // The panel covers x 50..1030 and y 100..1820, so the child's top-right corner lands on (1030,
    // 1820).
    EXPECT_EQ(corner.GetComponent<engine::RectTransform>()->CanvasRect(), (Rect{{1020, 1810}, {1030, 1820}}));

    auto& box = Element(*canvasObject, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200});
    auto& rect = *box.GetComponent<engine::RectTransform>();
    box.transform().SetLocalScale({2, 2, 1});
    // The pivot stays at (540, 960) while the half sizes double from 50 and 100 to 100 and 200.
    EXPECT_EQ(rect.CanvasRect(), (Rect{{440, 760}, {640, 1160}}));
    box.transform().SetLocalScale({1, 1, 1});
    box.transform().SetLocalEulerAngles({0, 0, 90});
    // CanvasRect bounds the turned shape, so a quarter turn swaps width and height.
    const Rect turned = rect.CanvasRect();
    EXPECT_NEAR(turned.width(), 200.0f, 1e-3f);
    EXPECT_NEAR(turned.height(), 100.0f, 1e-3f);
    EXPECT_NEAR(turned.center().x, 540.0f, 1e-3f);
    // The local position adds to the anchored one, as the animations expect.
    box.transform().SetLocalEulerAngles({0, 0, 0});
    box.transform().SetLocalPosition({30, -40, 0});
    EXPECT_EQ(rect.CanvasRect(), (Rect{{520, 820}, {620, 1020}}));
    // A screen point maps back to own units.
    const glm::vec2 local = rect.ScreenToLocal(Screen({570, 920}));
    // The pivot now stands at (540 + 30, 960 - 40) = (570, 920), the very point passed in, so it
    // maps to zero.
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, StretchKeepsTheInsetsWhateverThePivot) {
    for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.2f, 0.7f)}) {
        auto& o = Element(*canvasObject, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {0, 0}, {1, 1});
        auto& rect = *o.GetComponent<engine::RectTransform>();
        // The insets run left, bottom, right, top, so the far edges are 1080 - 30 = 1050 and 1920
        // - 40 = 1880. The element starts with centre anchors and a 1 × 1 size, which must not
        // show in the result.
        rect.Stretch({10, 20, 30, 40});
        const Rect got = rect.CanvasRect();
        EXPECT_NEAR(got.min.x, 10.0f, 1e-3f);
        EXPECT_NEAR(got.min.y, 20.0f, 1e-3f);
        EXPECT_NEAR(got.max.x, 1050.0f, 1e-3f);
        EXPECT_NEAR(got.max.y, 1880.0f, 1e-3f);
    }
}

TEST_F(RectTransformTest, SiblingOrderMovesWithFirstAndLast) {
    auto& a = Element(*canvasObject, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    Element(*canvasObject, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto& rect = *a.GetComponent<engine::RectTransform>();
    rect.SetAsLastSibling();
    EXPECT_EQ(rect.GetSiblingIndex(), 1);
    rect.SetAsFirstSibling();
    EXPECT_EQ(rect.GetSiblingIndex(), 0);
}

TEST(CanvasScale, MatchesTheReferenceWidthHeightOrABlend) {
    // Match 0 uses the width ratio alone and match 1 the height ratio. At 0.5 the blend is
    // geometric: 1000/1080 × 1000/1920 is about 0.48225, whose root is 0.694444, where a plain
    // average would give about 0.7234. A screen without width yields 1.
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    } cases[] = {
        {{540, 960}, 0.0f, 0.5f},        {{1080, 2340}, 0.0f, 1.0f},   {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
        {{1000, 1000}, 0.5f, 0.694444f}, {{0, 960}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(RectTransformTest, RootCanvasesGoByOrderThenByEnabling) {
    auto& second = scene.CreateObject("Popups").AddComponent<engine::Canvas>();
    auto& third = scene.CreateObject("Below").AddComponent<engine::Canvas>();
    // This canvas is created after the popups but must come before them; the fixture's canvas
    // keeps its default order, which falls between -1 and 5.
    third.sortingOrder = -1;
    second.sortingOrder = 5;
    auto& nested = canvasObject->CreateChild("Nested").AddComponent<engine::Canvas>();
    const auto order = engine::Canvas::RootCanvasesInOrder();
    ASSERT_EQ(order.size(), 3u) << "a canvas inside another is part of its tree";
    EXPECT_EQ(order[0], &third);
    EXPECT_EQ(order[1], canvas);
    EXPECT_EQ(order[2], &second);
    EXPECT_FALSE(nested.isRootCanvas());
    // An inactive object's canvas leaves the list, so two of the three roots remain.
    second.gameObject().SetActive(false);
    EXPECT_EQ(engine::Canvas::RootCanvasesInOrder().size(), 2u);
}

}  // namespace
