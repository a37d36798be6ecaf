/*
 * Checks how the on-screen joystick turns touches into an input vector and how its graphics
 * follow. The first hold after a release sets the centre, and later holds measure the drag from
 * it, cap its length at one, apply the dead zone and raise the result to subscribers. Some tests
 * call OnInputHold and OnInputReleased directly with screen pixels; others send pointer events
 * through the canvas, which also covers showing and hiding the base. The fixture records each
 * raised vector in order.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/UIRig.h"
#include "vehicle/JoystickController.h"
#include "ui/JoystickControllerLayout.h"

namespace {

// The game's joystick on a 540 × 960 screen: its 300-unit base is 150 pixels wide, so half a base is
// 75 pixels and the centre follows a finger more than 0.75 × 150 = 112.5 pixels away.
class Joystick : public UIRig {
protected:
    static constexpr float kHalf = 75.0f;

    void SetUp() override {
        UIRig::SetUp();
        joystick = &JoystickControllerLayout::Build(scene());
        // The root is switched on before the frame, so the joystick has started and its drag range
        // is in pixels when a test begins.
        root().SetActive(true);
        Frames(1);
        joystick->OnJoystickActive->Subscribe([this](glm::vec2 v) { raised.push_back(v); });
    }

    engine::GameObject& root() const { return *joystick->gameObject().parent(); }
    engine::GameObject& base() const { return joystick->JoystickBackground->gameObject(); }

    // A fresh touch at `from`, then held at `from + d`.
    glm::vec2 Drag(glm::vec2 from, glm::vec2 d) {
        // Releasing first makes the next hold a new centre. Without it, the centre and any shift
        // left by the previous drag would distort this one.
        joystick->OnInputReleased();
        joystick->OnInputHold(from);
        joystick->OnInputHold(from + d);
        return joystick->JoystickInput;
    }

    JoystickController* joystick = nullptr;
    std::vector<glm::vec2> raised;
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(Joystick, TheVectorIsTheDragOverHalfTheBaseCappedAtOneWithTheDeadZoneApplied) {
    ASSERT_FLOAT_EQ(joystick->Deadzone, 0.2f);
    struct Case {
        glm::vec2 drag;
        glm::vec2 expected;
    };
    // The vector is capped first: (100, 100) is 141.4 pixels long, or 1.89 half bases, and shrinks
    // to 0.707 on each axis. Components below 0.2 are then dropped one by one and the rest is not
    // rescaled, so (0.1, 0.5) becomes (0, 0.5).
    for (const Case& c : {
             Case{{kHalf, 0.0f}, {1.0f, 0.0f}},                   // exactly half a base
             Case{{0.0f, -200.0f}, {0.0f, -1.0f}},                 // far beyond: length 1, same direction
             Case{{100.0f, 100.0f}, {0.70711f, 0.70711f}},
             Case{{0.1f * kHalf, 0.5f * kHalf}, {0.0f, 0.5f}},     // the small component is dropped
             Case{{-0.6f * kHalf, -0.15f * kHalf}, {-0.6f, 0.0f}},
             Case{{0.0f, 0.0f}, {0.0f, 0.0f}},
         }) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        ExpectNear(Drag({300.0f, 400.0f}, c.drag), c.expected);
        ExpectNear(raised.back(), c.expected);
    }
}

TEST_F(Joystick, TheBuiltInDeadZoneOfFiveZeroesEveryComponent) {
    // After the cap no component exceeds 1, so a threshold of 5 drops both.
    joystick->Deadzone = 5.0f;
    ExpectNear(Drag({300.0f, 400.0f}, {200.0f, -30.0f}), {0.0f, 0.0f});
}

TEST_F(Joystick, TheCentreFollowsAFingerDraggedPastTheRangeAndLaterDragsMeasureFromIt) {
    EXPECT_FLOAT_EQ(joystick->DragRange, 112.5f) << "a fraction of the base's width until it starts";
    joystick->OnInputHold({300.0f, 400.0f});
    // 122.5 pixels is 10 past the range, so the centre moves by those 10 pixels, from 300 to 310.
    joystick->OnInputHold({300.0f + 122.5f, 400.0f});
    ExpectNear(joystick->JoystickInput, {1.0f, 0.0f});
    ExpectNear(joystick->startPoint, {310.0f, 400.0f});

    // Measured from the shifted centre, 37.5 pixels give 0.5; from the old centre at 300 they
    // would come out as 0.63.
    joystick->OnInputHold({310.0f + 0.5f * kHalf, 400.0f});
    ExpectNear(joystick->JoystickInput, {0.5f, 0.0f});
    ExpectNear(joystick->startPoint, {310.0f, 400.0f});
}

TEST_F(Joystick, AReleaseClearsTheInputAndTheNextTouchIsANewCentre) {
    struct Case {
        bool resetOnRelease;
        std::size_t eventsOnRelease;
    };
    // The input is cleared in both cases; resetOnRelease decides only whether subscribers hear of
    // it.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.resetOnRelease ? "reset on release" : "no reset");
        joystick->resetOnRelease = c.resetOnRelease;
        Drag({300.0f, 400.0f}, {60.0f, 0.0f});
        // Taken after the drag, so that only events raised by the release are counted.
        const std::size_t before = raised.size();
        joystick->OnInputReleased();
        EXPECT_FALSE(joystick->inputStarted);
        ExpectNear(joystick->JoystickInput, {0.0f, 0.0f});
        ASSERT_EQ(raised.size(), before + c.eventsOnRelease);
        if (c.eventsOnRelease) {
            ExpectNear(raised.back(), {0.0f, 0.0f});
        }

        joystick->OnInputHold({100.0f, 700.0f});
        ExpectNear(joystick->startPoint, {100.0f, 700.0f});
        ExpectNear(joystick->JoystickInput, {0.0f, 0.0f});
    }
}

TEST_F(Joystick, TheBaseShowsWhereTheFingerWentDownWithTheKnobFollowingTheVector) {
    const auto* knob = joystick->JoystickHandle;
    events.PointerDown(1, {200.0f, 300.0f});
    ASSERT_TRUE(base().activeSelf());
    // Pixels to canvas units: the screen is half the reference size.
    ExpectNear(joystick->JoystickBackground->anchoredPosition, {400.0f, 600.0f});
    ExpectNear(knob->anchoredPosition, {0.0f, 0.0f});
    EXPECT_EQ(joystick->JoystickBackground->ScreenRect().center(), glm::vec2(200.0f, 300.0f));

    events.PointerMove(1, {200.0f + 0.8f * kHalf, 300.0f});
    ExpectNear(joystick->JoystickInput, {0.8f, 0.0f});
    // The knob moves in canvas units: half of the 300-unit base is 150, so a vector of 0.8 puts it
    // 120 units from the centre.
    ExpectNear(knob->anchoredPosition, {0.8f * 150.0f, 0.0f});

    events.PointerUp(1, {200.0f + 0.8f * kHalf, 300.0f});
    EXPECT_FALSE(base().activeSelf()) << "hidden on every pointer up";
    ExpectNear(joystick->JoystickInput, {0.0f, 0.0f});
}

TEST_F(Joystick, WithoutDebugDrawingTheBaseStaysHiddenButTheVectorIsStillRaised) {
    // The flag affects only the graphics; a drag of 75 pixels upwards still has to arrive as (0,
    // 1).
    joystick->drawDebugData = false;
    events.PointerDown(1, {200.0f, 300.0f});
    events.PointerMove(1, {200.0f, 300.0f + kHalf});
    EXPECT_FALSE(base().activeSelf());
    ExpectNear(raised.back(), {0.0f, 1.0f});
}

TEST_F(Joystick, AJoystickWithoutItsGraphicsSaysSoAndIgnoresTouches) {
    // Created before the component starts, so the message logged at that point is captured.
    LogCapture log;
    engine::GameObject& bare = canvasObject->CreateChild("Bare");
    engine::RectTransform::Ensure(bare).Stretch();
    auto& broken = bare.AddComponent<JoystickController>();
    Frames(1);
    EXPECT_TRUE(log.Contains("Joystick requires a background and a handle!"));
    broken.OnInputHold({10.0f, 10.0f});
    // On a working joystick these two holds would be a drag of 90 pixels and give a full vector to
    // the right.
    broken.OnInputHold({100.0f, 10.0f});
    EXPECT_FALSE(broken.inputStarted);
    ExpectNear(broken.JoystickInput, {0.0f, 0.0f});
}

}  // namespace
