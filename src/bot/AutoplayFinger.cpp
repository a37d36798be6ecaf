/*
 * Turns hold, lift and tap requests into queued touch events, with position_ as the record of
 * whether the finger is down. A tap spans two frames, so Update has to run before the new frame's
 * requests to release it.
 */
#include "bot/AutoplayFinger.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"

void AutoplayFinger::Hold(const glm::vec2& screen) {
    if (position_ == screen) {
        return;  // a held touch stays down by itself
    }
    engine::Input::QueueTouch(FINGER_ID, screen, down() ? engine::TouchPhase::Moved : engine::TouchPhase::Began);
    position_ = screen;
    liftNextFrame_ = false;
}

void AutoplayFinger::Lift() {
    if (!position_) {
        return;
    }
    engine::Input::QueueTouch(FINGER_ID, *position_, engine::TouchPhase::Ended);
    position_.reset();
    liftNextFrame_ = false;
}

void AutoplayFinger::Tap(const glm::vec2& screen) {
    // Lifting first makes the tap a new press (Began) even if the finger was already holding
    // somewhere.
    Lift();
    Hold(screen);
    liftNextFrame_ = true;
}

void AutoplayFinger::Update() {
    if (liftNextFrame_) {
        Lift();
    }
}

glm::vec2 AutoplayFinger::SteeringPoint(int side) {
    const float width = static_cast<float>(engine::Device::ScreenWidth());
    const float height = static_cast<float>(engine::Device::ScreenHeight());
    // Side 0 counts as left; on a screen 1000 pixels wide the points are x = 250 and x = 750.
    return {side > 0 ? width * 0.75f : width * 0.25f, height * 0.5f};
}
