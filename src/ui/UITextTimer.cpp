/*
 * Counts down by the frame time once InitTimer has been called, writing the label before
 * subtracting. Without a label the countdown still runs and the event still fires.
 */
#include "ui/UITextTimer.h"

#include <algorithm>
#include <cstdio>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void UITextTimer::Start() { label = gameObject().GetComponent<engine::Text>(); }

void UITextTimer::InitTimer(float seconds) {
    time = seconds;
    updating = true;
}

std::string UITextTimer::Format(float seconds) {
    // The cast drops the fraction and negatives become zero: 75.9 gives 75 and reads "01:15".
    const int s = std::max(0, static_cast<int>(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

// The label shows the second that is running, so the last second reads "00:00".
void UITextTimer::Update() {
    if (!updating) {
        return;
    }
    if (label) {
        label->text = Format(time);
    }
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) {
        // Cleared before the event, so a listener can call InitTimer to start the next countdown
        // without it being switched off again.
        updating = false;
        OnTimerUp.Invoke();
    }
}
