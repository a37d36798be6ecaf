/*
 * Sends presses, moves and lifts to the event system and compares the handler calls, which the
 * recorders write to one shared log in order. The button has a recorder and the backdrop behind it
 * has none, so the log shows what reached the button or bubbled up to it. Most tests call the
 * pointer methods directly. The touch test queues its input instead, and there each frame needs
 * Input::BeginFrame before Process.
 */
#include "UiFixture.h"

namespace {

using Log = std::vector<std::string>;

// A button in the middle of a full-screen backdrop that takes hits but no events.
class EventSystemTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The canvas is 1080 by 1920 units and the screen half that in pixels, so the 200 by 100
        // button covers 100 by 50 pixels around {270, 480}.
        backdrop = &Box(*canvasObject, "Backdrop", {0, 0}, {1080, 1920});
        button = &Box(*backdrop, "Button", {0, 0}, {200, 100});
        Record(*button);
    }
    // Positions in screen pixels; the button spans x 220..320, y 455..505.
    static constexpr glm::vec2 kOn{270, 480};
    // Well past the button's edge at y 505, but still over the backdrop.
    static constexpr glm::vec2 kOff{270, 700};

    engine::GameObject* backdrop = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(EventSystemTest, ClicksNeedTheUpOnTheSameTargetWithoutADrag) {
    // The 30 pixel slide reaches x 300 and stays inside the button's edge at 320, so no exit comes
    // before the lift. Leaving the button gives an exit, and coming back before the lift makes the
    // click possible again. Lifting ends the hover, so a lift over the button adds an exit at the
    // end.
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // down, moves, up
        Log expected;
    } cases[] = {
        {"tap", {kOn, kOn}, {"Button:down", "Button:up", "Button:click", "Button:exit"}},
        {"small slide on it", {kOn, kOn + glm::vec2(30, 0), kOn}, {"Button:down", "Button:up", "Button:click", "Button:exit"}},
        {"slid off and lifted there", {kOn, kOff, kOff}, {"Button:down", "Button:exit", "Button:up"}},
        {"slid off and back", {kOn, kOff, kOn, kOn}, {"Button:down", "Button:exit", "Button:up", "Button:click", "Button:exit"}},
        {"pressed elsewhere, lifted on it: only the hover ends", {kOff, kOn, kOn}, {"Button:exit"}},
    };
    for (const Case& c : cases) {
        log.clear();
        events.PointerDown(0, c.path.front());
        // Sends only the points between the first and the last; a path of two points has no moves.
        // Writing i + 1 on the left avoids subtracting from an unsigned size.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            events.PointerMove(0, c.path[i]);
        }
        events.PointerUp(0, c.path.back());
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    // Lies on top of the button's middle, so the hit itself lands on the icon.
    Box(*button, "Icon", {0, 0}, {20, 20});
    events.Click(kOn);
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click", "Button:exit"}))
        << "the icon has no handlers, so its button takes the events; leaving the icon for nothing exits the button";
}

TEST_F(EventSystemTest, ADragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    // Sits on the button's parent, so the drag has to pass over the button to find a handler.
    auto& scroll = backdrop->AddComponent<uitest::DragRecorder>();
    scroll.log = &log;
    events.PointerDown(3, kOn);
    events.PointerMove(3, kOn + glm::vec2(6, 0));
    EXPECT_EQ(log, (Log{"Button:down"})) << "under the threshold nothing drags";
    // Passing the threshold does three things in one move: the backdrop begins its drag, the
    // button loses its press, and the first drag is delivered.
    events.PointerMove(3, kOn + glm::vec2(40, 0));
    events.PointerMove(3, kOn + glm::vec2(45, 0));
    events.PointerUp(3, kOn + glm::vec2(45, 0));
    EXPECT_EQ(log, (Log{"Button:down", "Backdrop:begin-drag", "Button:up-dragging", "Backdrop:drag", "Backdrop:drag",
                        "Backdrop:end-drag", "Button:exit"}));
    // The moves go from x offset 6 to 40 and then to 45: 34 + 5 = 39. The first 6 pixels, under
    // the threshold, are not included.
    EXPECT_EQ(scroll.dragged, glm::vec2(39, 0)) << "drags carry the moves from the one that started the drag";
}

TEST_F(EventSystemTest, AUsedEventIsSeenAsUsedByTheNextHandlerOnTheElement) {
    auto& first = *button->GetComponent<uitest::Recorder>();
    first.consumeDown = true;
    // A second recorder on the same object, which hears the event after the first one has marked
    // it used.
    auto& second = Record(*button);
    events.Click(kOn);
    EXPECT_FALSE(first.sawUsedDown);
    EXPECT_TRUE(second.sawUsedDown);
    // The next event starts fresh.
    second.consumeDown = false;
    // With neither recorder using the event, a mark left over from the first click would show up
    // in the second one.
    first.consumeDown = false;
    events.Click(kOn);
    EXPECT_FALSE(second.sawUsedDown);
}

TEST_F(EventSystemTest, FingersEachHaveTheirOwnPress) {
    Record(Box(*canvasObject, "Other", {0, 600}, {200, 100}));
    // The other element sits 600 units from the canvas middle: {540, 960 + 600}.
    const glm::vec2 other = Screen({540, 1560});
    events.PointerDown(0, kOn);
    // Finger 1 presses and lifts while finger 0 is still down. Each lift must find the press with
    // its own id, or the clicks would go to the wrong element.
    events.PointerDown(1, other);
    events.PointerUp(1, other);
    events.PointerUp(0, kOn);
    EXPECT_EQ(log, (Log{"Button:down", "Other:down", "Other:up", "Other:click", "Other:exit", "Button:up", "Button:click",
                        "Button:exit"}));
}

TEST_F(EventSystemTest, AnElementDestroyedDuringAPressGetsNoMoreEvents) {
    events.PointerDown(0, kOn);
    scene.Destroy(*button);
    // Destroy alone comes first and this removes the object, so the press now refers to a target
    // that is gone.
    scene.RemoveDestroyed();
    events.PointerMove(0, kOff);
    events.PointerUp(0, kOff);
    EXPECT_EQ(log, (Log{"Button:down"}));
}

TEST_F(EventSystemTest, FingersThatStartOnTheUiAreClaimedUntilTheFrameAfterTheyLift) {
    using engine::Input;
    using engine::TouchPhase;
    const auto frame = [this] {
        Input::BeginFrame();
        events.Process();
    };
    Input::QueueTouch(0, kOn, TouchPhase::Began);
    // Far from the button, over nothing but the backdrop.
    Input::QueueTouch(1, {10, 10}, TouchPhase::Began);
    button->GetComponent<engine::Image>()->raycastTarget = true;
    backdrop->GetComponent<engine::Image>()->raycastTarget = false;
    frame();
    EXPECT_TRUE(events.IsPointerOverTarget(0));
    EXPECT_FALSE(events.IsPointerOverTarget(1)) << "the backdrop takes no hits, so finger 1 steers";
    // No longer over anything that takes hits, so from here on the claim rests on where the finger
    // went down.
    Input::QueueTouch(0, kOff, TouchPhase::Moved);
    frame();
    EXPECT_TRUE(events.IsPointerOverTarget(0)) << "sliding off the button keeps the finger with the UI";
    Input::QueueTouch(0, kOff, TouchPhase::Ended);
    frame();
    EXPECT_TRUE(events.IsPointerOverTarget(0)) << "the lifting frame still belongs to the UI";
    // Nothing was queued for this frame, and that is what finally releases the finger.
    frame();
    EXPECT_FALSE(events.IsPointerOverTarget(0));
    // The up still goes to the pressed button, but without a click since the finger lifted
    // elsewhere.
    EXPECT_EQ(log, (Log{"Button:down", "Button:exit", "Button:up"}));
}

}  // namespace
