/*
 * Checks the show and hide fades of a UIPanel together with its input flags and its callbacks. The
 * fixture records "shown" and "hidden" as they are announced, and tests clear that record after
 * bringing the panel into its starting state, since an immediate show or hide is announced too.
 * The waits are placed around a fade that ends between 0.4 s and 0.55 s.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/CanvasGroup.h"

namespace {

class UIPanelTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        panel = &Screen<UIPanel>("Panel");
        panel->AddOnShown([this] { events_.push_back("shown"); });
        panel->AddOnHidden([this] { events_.push_back("hidden"); });
    }
    UIPanel* panel = nullptr;
    std::vector<std::string> events_;
};

TEST_F(UIPanelTest, HidingAHiddenPanelRunsTheFadeAgainInvisibleAndWithoutInput) {
    panel->Hide(false);
    ASSERT_FALSE(panel->IsVisible());
    events_.clear();

    panel->Hide(true);
    EXPECT_TRUE(panel->IsVisible()) << "active for the length of the fade";
    EXPECT_FALSE(panel->group().interactable());
    EXPECT_FALSE(panel->group().blocksRaycasts());
    EXPECT_EQ(panel->group().alpha(), 0.0f);
    // Still fading at 0.4 s, so nothing is announced yet; at 0.6 s in total the fade is over, the
    // event has come and the panel is inactive.
    Seconds(0.4f);
    EXPECT_TRUE(events_.empty());
    Seconds(0.2f);
    EXPECT_EQ(events_, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(UIPanelTest, ShowFadesInWithInputFromTheStart) {
    panel->Hide(false);
    events_.clear();
    panel->Show(true);
    EXPECT_TRUE(panel->group().interactable());
    EXPECT_TRUE(panel->group().blocksRaycasts());
    // Halfway in, the alpha lies strictly between 0 and 1, although input was allowed from the
    // first moment.
    Seconds(0.25f);
    EXPECT_GT(panel->group().alpha(), 0.0f);
    EXPECT_LT(panel->group().alpha(), 1.0f);
    Seconds(0.3f);
    EXPECT_EQ(panel->group().alpha(), 1.0f);
    EXPECT_EQ(events_, std::vector<std::string>{"shown"});
}

// A newer show or hide cuts the running fade short: its completion never runs.
TEST_F(UIPanelTest, ANewerShowOrHideCancelsTheRunningFade) {
    struct Case {
        const char* what;
        bool first;  // true: show first
        bool secondAnimated;
        std::vector<std::string> expected;
        bool visibleAfter;
    } cases[] = {
        {"show during a hide fade", false, true, {"shown"}, true},
        {"show at once during a hide fade", false, false, {"shown"}, true},
        {"hide during a show fade", true, true, {"hidden"}, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fully visible panel, whatever the one before left behind.
        panel->Show(false);
        events_.clear();
        c.first ? panel->Show(true) : panel->Hide(true);
        Seconds(0.2f);
        c.first ? panel->Hide(c.secondAnimated) : panel->Show(c.secondAnimated);
        // Longer than a whole fade, so the completion of the first one would turn up as a second
        // event if it had not been cancelled.
        Seconds(1.0f);
        EXPECT_EQ(events_, c.expected) << c.what;
        EXPECT_EQ(panel->IsVisible(), c.visibleAfter) << c.what;
    }
}

}  // namespace
