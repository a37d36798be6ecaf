/*
 * Checks which page a UIPagedScroll settles on after a flick, a drag or a direct request, and how
 * its content gets there. PageAfterRelease is tested on its own with a position, an offset and a
 * duration; the drag and ScrollToPage tests go through the component, where frames carry the
 * content to the chosen page. The current page is the starting point of each decision, so the
 * table tests set it first.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UIPagedScroll.h"

namespace {

// Three pages 1550 units wide with no spacing, so the pull thresholds fall on round numbers:
// the previous page wins from 550 units towards it, the next one beyond 581.25.
class UIPagedScrollTest : public UIRig {
protected:
    static constexpr float kPage = 1550.0f;

    void SetUp() override {
        UIRig::SetUp();
        engine::GameObject& viewport = canvasObject->CreateChild("ViewPort");
        engine::RectTransform::Ensure(viewport).Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {kPage, 900});
        engine::GameObject& content = viewport.CreateChild("Content");
        content.AddComponent<engine::HorizontalLayoutGroup>();
        for (const char* page : {"A", "B", "C"}) {
            engine::RectTransform::Ensure(content.CreateChild(page)).sizeDelta = {kPage, 900};
        }
        scroll = &viewport.AddComponent<UIPagedScroll>();
        scroll->ViewPort = viewport.GetComponent<engine::RectTransform>();
        scroll->Content = &engine::RectTransform::Ensure(content);
        // Counts the times the list settles on a page, whether by a released drag or by
        // ScrollToPage.
        scroll->OnDragStopped.Subscribe([this] { ++stops; });
    }

    UIPagedScroll* scroll = nullptr;
    int stops = 0;
};

// A flick has to be both short and faster than a page a second: -400 in 0.2 s is 2000 units a
// second against 1550 and turns the page, while -150 in 0.2 s is 750 and does not. Slower releases
// go by distance, where 550 back is enough but 570 forward is not. The first and last page hold
// against a pull outwards.
TEST_F(UIPagedScrollTest, AReleaseFlingsOrSnapsToTheNearestPullAndStaysInTheList) {
    struct Case {
        const char* what;
        int from;
        float offset;  // from the page's position; + towards the previous page
        float seconds;
        int to;
    } cases[] = {
        {"quick flick forward, shorter than a page", 1, -400.0f, 0.2f, 2},
        {"quick flick back", 1, 400.0f, 0.2f, 0},
        {"flick slower than a page a second", 1, -150.0f, 0.2f, 1},
        {"long enough to be a drag, not a flick", 1, -400.0f, 0.5f, 1},
        {"flick back from the first page", 0, 400.0f, 0.2f, 0},
        {"flick forward from the last page", 2, -400.0f, 0.2f, 2},
        {"drag back just past the pull", 1, 560.0f, 1.0f, 0},
        {"drag back short of the pull", 1, 540.0f, 1.0f, 1},
        {"exact tie between back and staying", 1, 550.0f, 1.0f, 0},
        {"drag forward past the pull", 1, -590.0f, 1.0f, 2},
        {"drag forward short of the pull", 1, -570.0f, 1.0f, 1},
        {"drag back from the first page", 0, 700.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        scroll->currentPage = c.from;
        const float position = scroll->GetPageX(c.from) + c.offset;
        EXPECT_EQ(scroll->PageAfterRelease(position, c.offset, c.seconds), c.to) << c.what;
    }
}

TEST_F(UIPagedScrollTest, VerticalListsPageDownwardsAndFlingTheOtherWay) {
    scroll->direction = ScrollDirection::Vertical;
    scroll->currentPage = 1;
    EXPECT_EQ(scroll->GetPageY(2), 1800.0f) << "one viewport height per page";
    // The sign is the reverse of the horizontal case: a positive offset leads to the next page.
    // 300 units in 0.1 s are 3000 a second, well over the page height of 900.
    EXPECT_EQ(scroll->PageAfterRelease(scroll->GetPageY(1) + 300.0f, 300.0f, 0.1f), 2);
    EXPECT_EQ(scroll->PageAfterRelease(scroll->GetPageY(1) - 300.0f, -300.0f, 0.1f), 0);
}

TEST_F(UIPagedScrollTest, DragsMoveInCanvasUnitsDampedToUnderAPageAndSnapAfterRelease) {
    engine::PointerEventData e;
    scroll->OnBeginDrag(e);
    e.delta = {-10.0f, 0.0f};
    scroll->OnDrag(e);
    // The tolerance leaves room for the damping, which is still tiny at the start of a drag.
    EXPECT_NEAR(scroll->Content->anchoredPosition.x, -20.0f, 0.1f) << "ten pixels are twenty canvas units here";
    e.delta = {-100.0f, 0.0f};
    // Forty moves of 100 pixels would be 8000 canvas units undamped, more than five pages.
    for (int i = 0; i < 40; ++i) {
        scroll->OnDrag(e);
    }
    EXPECT_LT(scroll->moved, 0.0f);
    EXPECT_GT(scroll->moved, -kPage) << "one gesture never drags a whole page";
    // A second between start and release makes this a drag and not a flick, so page 1 is reached
    // by the distance pulled.
    Seconds(1.0f);
    scroll->OnEndDrag(e);
    EXPECT_EQ(scroll->currentPage, 1);
    EXPECT_EQ(stops, 1);
    // The extra 0.05 s gives the snap three more frames to finish.
    Seconds(scroll->snapInterval + 0.05f);
    EXPECT_FLOAT_EQ(scroll->Content->anchoredPosition.x, scroll->GetPageX(1));
}

TEST_F(UIPagedScrollTest, ScrollingToAPageClampsIgnoresTheCurrentOneAndPlacesHorizontalListsAtOnce) {
    scroll->ScrollToPage(0, false);
    EXPECT_EQ(stops, 0) << "already there";
    // Page 9 is clamped to the last index, 2. The position is checked with no frame run, so it has
    // to be set within the call.
    scroll->ScrollToPage(9, false);
    EXPECT_EQ(scroll->currentPage, 2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(scroll->Content->anchoredPosition.x, scroll->GetPageX(2));
    Frames(2);
    EXPECT_EQ(scroll->Content->anchoredPosition.x, scroll->GetPageX(2)) << "the snap keeps it there";

    scroll->ScrollToPage(0, true);
    // After one frame the content must still be short of page 0, whose position is 0; a jump would
    // already have put it there.
    Frames(1);
    EXPECT_LT(scroll->Content->anchoredPosition.x, 0.0f) << "with animation the snap carries it over";
    Seconds(scroll->snapInterval);
    EXPECT_EQ(scroll->Content->anchoredPosition.x, 0.0f);
}

}  // namespace
