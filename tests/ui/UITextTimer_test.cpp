/*
 * Checks a countdown label: how seconds become text, and that the end event fires once. The
 * fixture puts the timer and its label on one object and counts the event in `ups`; each test
 * starts the timer with InitTimer and then advances frames.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/Text.h"
#include "ui/UITextTimer.h"

namespace {

TEST(UITextTimerFormat, WholeMinutesAndSecondsOfTheRunningSecond) {
    // Fractions are cut, not rounded (59.9 gives 00:59), and minutes run on past an hour (3600
    // gives 60:00).
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00"}, {0.99f, "00:00"}, {59.9f, "00:59"}, {61.0f, "01:01"},
                 {3600.0f, "60:00"}, {-3.0f, "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UITextTimer::Format(c.seconds), c.text) << c.seconds;
    }
}

class UITextTimerTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        engine::GameObject& o = canvasObject->CreateChild("Timer");
        label = &o.AddComponent<engine::Text>();
        timer = &o.AddComponent<UITextTimer>();
        timer->OnTimerUp.Subscribe([this] { ++ups; });
        Frames(1);  // the timer finds its label at start
    }
    engine::Text* label = nullptr;
    UITextTimer* timer = nullptr;
    int ups = 0;
};

TEST_F(UITextTimerTest, AZeroTimerShowsZeroOnceAndEndsInTheFirstUpdate) {
    timer->InitTimer(0.0f);
    Frames(1);
    EXPECT_EQ(label->text, "00:00");
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(timer->updating);
    Frames(3);
    EXPECT_EQ(ups, 1);
}

TEST_F(UITextTimerTest, CountsDownAndKeepsTheLastTextWhenTheTimeIsUp) {
    timer->InitTimer(61.5f);
    Frames(1);
    EXPECT_EQ(label->text, "01:01");
    Seconds(61.0f);
    // Under half a second is left, so the text already reads zero while the event is still to
    // come.
    EXPECT_EQ(label->text, "00:00");
    EXPECT_EQ(ups, 0);
    Seconds(0.6f);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(label->text, "00:00");
}

}  // namespace
