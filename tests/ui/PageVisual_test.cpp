/*
 * These tests check the row of page dots: Setup clones one per page from a template, and SetPage
 * animates the chosen dot larger and filled while the others shrink and empty.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/Image.h"
#include "ui/PageVisual.h"

namespace {

class PageVisualTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        dot = engine::GameObject::CreateTemplate("Dot");
        dot->CreateChild("Fill").AddComponent<engine::Image>();
        visual = &canvasObject->CreateChild("Pages").AddComponent<PageVisual>();
        // The fixture owns the template and the row only borrows it, so it must be set before
        // Setup.
        visual->PageVisualBase = dot.get();
    }
    float FillAlpha(int i) const {
        return visual->PageVisuals[i]->transform().Find("Fill")->gameObject().GetComponent<engine::Image>()->color.a;
    }
    std::unique_ptr<engine::GameObject> dot;
    PageVisual* visual = nullptr;
};

TEST_F(PageVisualTest, ThePageInViewGrowsAndFillsAndPagesOutOfRangeClamp) {
    visual->Setup(3);
    ASSERT_EQ(visual->PageVisuals.size(), 3u);
    struct Case {
        int page;
        // Three dots make 0 to 2 the valid range, so page 7 lands on 2 and page -2 on 0.
        int shown;
    } cases[] = {{1, 1}, {7, 2}, {-2, 0}};
    for (const Case& c : cases) {
        visual->SetPage(c.page);
        Seconds(0.3f);
        for (int i = 0; i < 3; ++i) {
            const bool current = i == c.shown;
            EXPECT_EQ(visual->PageVisuals[i]->transform().localScale(), glm::vec3(current ? 1.5f : 1.0f))
                << "page " << c.page << " dot " << i;
            EXPECT_EQ(FillAlpha(i), current ? 1.0f : 0.0f) << "page " << c.page << " dot " << i;
        }
    }
}

TEST_F(PageVisualTest, SetupReplacesTheDotsAndAnEmptyRowIgnoresPages) {
    visual->Setup(4);
    visual->Setup(2);
    // The four replaced dots are freed at the end of the frame and would still be counted before
    // it.
    Frames(1);
    EXPECT_EQ(visual->transform().childCount(), 2);
    visual->DestroyAllPageVisuals();
    visual->SetPage(1);
    EXPECT_TRUE(visual->PageVisuals.empty());
}

}  // namespace
