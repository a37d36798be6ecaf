#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {
class RectTransform;
}  // namespace engine

// A floating joystick on the UI canvas: where a finger first touches becomes its centre, dragging gives
// a vector of length at most 1, and the centre follows a finger dragged too far. Positions are screen
// pixels; the base's width on the screen sets the scale.
class JoystickController : public engine::Behaviour<JoystickController>,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    bool drawDebugData = false;
    bool resetOnRelease = false;
    engine::RectTransform* JoystickBackground = nullptr;
    engine::RectTransform* JoystickHandle = nullptr;
    // The current input vector; a copy starts without listeners.
    engine::FreshOnCopy<engine::Event<glm::vec2>> OnJoystickActive;
    bool inputStarted = false;
    glm::vec2 startPoint{0.0f};
    glm::vec2 JoystickInput{0.0f};
    // Components of the normalised vector below this become 0.
    float Deadzone = 5.0f;
    // A fraction of the base's width until the joystick starts, then pixels.
    float DragRange = 45.0f;

    // A finger down or dragged at `point` (screen pixels).
    void OnInputHold(const glm::vec2& point);
    void OnInputReleased();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectMap& map) override;

    // Its switch, centre and vector, for the automation driver.
    nlohmann::json StateJson() const;
    // The first joystick of the active scene, switched off or not; null without one.
    static nlohmann::json SceneStateJson();

protected:
    void Start() override;

private:
    bool Ready() const { return started_ && JoystickBackground && JoystickHandle; }
    float BaseScreenWidth() const;
    void DrawBase(const glm::vec2& knob);

    bool started_ = false;
};
