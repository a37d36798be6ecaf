/*
 * Turns a pointer position into a value and shows it. A press or drag is measured along the fill's
 * rectangle and scaled to the range; SetValue then updates the picture before it tells the
 * listeners. Setup shows its value in the same way but tells nobody.
 */
#include "ui/DebugUISlider.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void DebugUISlider::SetValue(float value) {
    const float clamped = std::clamp(value, minValue, maxValue);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    ShowValue();
    onValueChanged->Invoke(value_);
}

void DebugUISlider::Setup(float min, float max, float value) {
    minValue = min;
    // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds.
    maxValue = std::max(min, max);
    value_ = std::clamp(value, minValue, maxValue);
    ShowValue();
}

void DebugUISlider::OnPointerDown(engine::PointerEventData& eventData) { SetFromScreen(eventData.position); }

void DebugUISlider::OnDrag(engine::PointerEventData& eventData) { SetFromScreen(eventData.position); }

void DebugUISlider::RemapReferences(const engine::ObjectMap& map) {
    fill = map.Remap(fill);
    handle = map.Remap(handle);
}

// Along the fill's rectangle when there is one, so the value follows the knob under the finger.
void DebugUISlider::SetFromScreen(const glm::vec2& screen) {
    const auto* along = (fill ? fill->gameObject() : gameObject()).GetComponent<engine::RectTransform>();
    if (!along) {
        return;
    }
    const engine::Rect rect = along->rect();
    if (rect.width() <= 0.0f) {
        return;
    }
    // If the rectangle runs from -408 to 408, x = 204 gives t = 0.75, which is 7.5 in a range of 0
    // to 10.
    const float t = std::clamp((along->ScreenToLocal(screen).x - rect.min.x) / rect.width(), 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void DebugUISlider::ShowValue() {
    const float range = maxValue - minValue;
    // An empty range would divide by zero, so it shows as 0.
    const float t = range > 0.0f ? (value_ - minValue) / range : 0.0f;
    if (fill) {
        fill->SetFillAmount(t);
    }
    if (handle) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}
