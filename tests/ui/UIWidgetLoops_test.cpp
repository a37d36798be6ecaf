/*
 * Runs three looping or replayable UI widgets on a canvas in simulated time and reads the
 * position, scale or alpha they leave behind. Each test adds a widget to a fresh element, sets its
 * public fields before any frame runs, and then advances the clock to chosen points of the cycle.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/UIGlow.h"
#include "ui/UIGrow.h"
#include "ui/UIMove.h"

namespace {

class UIWidgetLoopsTest : public UIRig {
protected:
    engine::GameObject& Element(const char* name) {
        engine::GameObject& o = canvasObject->CreateChild(name);
        engine::RectTransform::Ensure(o);
        return o;
    }
};

TEST_F(UIWidgetLoopsTest, AMoveWaitsThenMovesAndEachLoopStartsOverFromItsOrigin) {
    auto& move = Element("Hand").AddComponent<UIMove>();
    move.delay = 0.5f;
    move.duration = 1.0f;
    move.deltaMove = {0.0f, -100.0f, 0.0f};
    Seconds(0.4f);
    EXPECT_EQ(move.transform().localPosition().y, 0.0f) << "still waiting";
    // 1.45 s in all, so 0.95 s into the one-second move: near its end but not past it, hence the
    // tolerance.
    Seconds(1.05f);
    EXPECT_NEAR(move.transform().localPosition().y, -100.0f, 5.0f);
    // At 1.65 s the move, which ended at 1.5 s, has given way to the next half-second wait.
    Seconds(0.2f);
    EXPECT_EQ(move.transform().localPosition().y, 0.0f) << "back at the origin for the next wait, not further on";
}

TEST_F(UIWidgetLoopsTest, GrowReplaysOnePunchFromItsStart) {
    auto& grow = Element("Coin").AddComponent<UIGrow>();
    grow.targetScale = 0.5f;
    grow.duration = 0.5f;
    grow.Grow();
    // The punch is 0.3 s into its 0.5 s when it is asked for again.
    Seconds(0.3f);
    grow.Grow();
    EXPECT_EQ(engine::Tweens().ActiveCount(), 1) << "the same punch, restarted";
    Seconds(0.05f);
    EXPECT_GT(grow.transform().localScale().x, 1.0f) << "out again from the start";
    Seconds(0.6f);
    EXPECT_NEAR(grow.transform().localScale().x, 1.0f, 1e-4f) << "and it settles where it began";
}

TEST_F(UIWidgetLoopsTest, AGlowSwingsItsGroupAlphaBackAndForth) {
    engine::GameObject& o = Element("Glow");
    auto& group = o.AddComponent<engine::CanvasGroup>();
    auto& glow = o.AddComponent<UIGlow>();
    glow.targetAlpha = 0.2f;
    glow.duration = 0.5f;
    glow.ease = engine::Ease::Linear;
    Frames(1);
    Seconds(0.5f);
    EXPECT_NEAR(group.alpha(), 0.2f, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(group.alpha(), 1.0f, 0.05f);
}

}  // namespace
