/*
 * Checks a stage progress bar built on the rig's canvas: the row of markers, their colours as the
 * stage moves on, and the fill for progress inside one stage. The tests reach the bar through
 * Bar(), which builds it at the first call, then drive it with InitData, SetStage or
 * SetStageProgress and read its public fields back.
 */
#include <gtest/gtest.h>

#include "HudRig.h"
#include "platform/ui/Image.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressBarLayout.h"

namespace {

class ProgressBarTest : public HudRig {
protected:
    ProgressBar& Bar() {
        // The bar is made at first use, not in a set-up, so in the fill test PlayLevel has already
        // run when levels is handed over.
        if (!bar) {
            canvasObject->SetActive(true);
            bar = &ProgressBarLayout::Build(*canvasObject, "Bar", glm::vec2(0.5f), glm::vec2(0.0f));
            bar->level = UILevel(levels);  // as the screen it sits on would hand it over
            Frames(1);
        }
        return *bar;
    }
    glm::vec4 ColorOf(int marker) {
        return Bar().ElementList.at(static_cast<std::size_t>(marker))->GetComponent<engine::Image>()->color;
    }

    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, TheMarkersAreKeptForTheSameCountAndMadeAgainForAnother) {
    Bar().InitData(3);
    // A copy of the marker pointers, since InitData may rewrite ElementList itself.
    const auto first = Bar().ElementList;
    Bar().InitData(3);
    EXPECT_EQ(Bar().ElementList, first);
    Bar().InitData(2);
    for (engine::GameObject* old : first) {
        EXPECT_FALSE(old->IsAlive()) << "read before the frame ends and frees it";
    }
    Frames(1);
    EXPECT_EQ(Bar().ElementList.size(), 2u);
    EXPECT_EQ(Bar().InLevelProgress->children().size(), 2u) << "only the markers lie in the row";
}

TEST_F(ProgressBarTest, MarkersBeforeTheStageAreDoneAfterItToComeAndItsOwnOnlyWhenAllowed) {
    Bar().InitData(4);
    Bar().SetStage(1, true, 0.0f);
    Frames(1);
    EXPECT_EQ(ColorOf(0), Bar().completedColor);
    EXPECT_EQ(ColorOf(1), Bar().currentColor);
    EXPECT_EQ(ColorOf(2), Bar().nextColor);
    EXPECT_EQ(ColorOf(3), Bar().nextColor);

    Bar().SetStage(2, false, 0.5f);
    EXPECT_EQ(Bar().lastStageNumber, 2);
    // 36 frames, longer than the 0.5 given to SetStage, so the colour changes have landed.
    Seconds(0.6f);
    EXPECT_EQ(ColorOf(1), Bar().completedColor);
    EXPECT_EQ(ColorOf(2), Bar().nextColor) << "the stage's own marker keeps its colour";
}

TEST_F(ProgressBarTest, TheStageFillShowsInChallengesOrWhenSwitchedOnAndStopsShortOfFullUntilDone) {
    struct Case {
        int progressBar;
        bool special;
        float progress;
        bool shown;
        float drawn;
    } cases[] = {
        {0, false, 0.5f, false, 0.0f}, {1, false, 0.5f, true, 0.5f},   {0, true, 0.98f, true, 0.97f},
        {0, true, 1.0f, true, 1.0f},   {1, false, 0.97f, true, 0.97f}, {1, false, 0.2f, true, 0.2f},
    };
    // The fill is shown when progress_bar is 1 or the level is special. Progress of 0.98 is drawn
    // as 0.97, while 0.97 and 0.2 pass unchanged and 1.0 fills the bar.
    for (const Case& c : cases) {
        SetRemote({{"progress_bar", c.progressBar}});
        PlayLevel(3, 2, c.special);
        Bar().SetStageProgress(c.progress);
        Seconds(0.2f);
        const std::string where =
            std::to_string(c.progressBar) + (c.special ? " special " : " normal ") + std::to_string(c.progress);
        EXPECT_EQ(Bar().InStageProgress->activeSelf(), c.shown) << where;
        if (c.shown) {
            EXPECT_FLOAT_EQ(Bar().InStageProgressBar->fillAmount(), c.drawn) << where;
            EXPECT_EQ(Bar().InStageProgressBar->color, Bar().currentColor) << where;
        }
    }
}

}  // namespace
