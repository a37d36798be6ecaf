#pragma once
#include "platform/events/Event.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A horizontal slider of the debug menu: pressing or dragging along its track sets a value in
// minValue..maxValue. The fill and the knob show where the value lies.
class DebugUISlider : public engine::Behaviour<DebugUISlider>,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    engine::Image* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    // Raised with the new value whenever it changes; a copy starts without listeners.
    engine::FreshOnCopy<engine::Event<float>> onValueChanged;

    float value() const { return value_; }
    // Clamps into the range; raises onValueChanged only when the value changes.
    void SetValue(float value);
    // Sets the range and the value without raising onValueChanged.
    void Setup(float min, float max, float value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectMap& map) override;

private:
    void SetFromScreen(const glm::vec2& screen);
    void ShowValue();

    float value_ = 0.0f;
};
