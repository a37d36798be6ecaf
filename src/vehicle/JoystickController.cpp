/*
 * Turns a held pointer into a joystick vector measured from where the hold began, and passes it to
 * listeners. The pointer handlers feed `OnInputHold` and `OnInputReleased`, which share
 * `startPoint`, `inputStarted` and `JoystickInput`. The first hold after a release sets a new
 * start point, and later ones may drag it along. Drawing the base and handle is separate and
 * depends on `drawDebugData`.
 */
#include "vehicle/JoystickController.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace {

// Applied to each axis alone: with a dead zone of 0.1, (0.05, 0.8) becomes (0, 0.8), which
// straightens nearly vertical input.
float DeadzoneApplied(float component, float deadzone) { return std::abs(component) < deadzone ? 0.0f : component; }

// Where a screen point lies as the anchored position of `element` in its parent.
glm::vec2 AnchoredPositionAt(const engine::RectTransform& element, const glm::vec2& screen) {
    const engine::GameObject* parent = element.gameObject().parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!parentRect) {
        return screen;
    }
    // The anchor's point in the parent is subtracted because an anchored position counts from the
    // anchor.
    return parentRect->ScreenToLocal(screen) - parentRect->rect().At(element.anchorMin);
}

}  // namespace

void JoystickController::Start() {
    if (!JoystickBackground || !JoystickHandle) {
        engine::Log::Error("Joystick requires a background and a handle!");
        return;
    }
    // Turns a fraction of the base's width into a screen distance: 0.5 on a width of 200 becomes
    // 100. It overwrites its own input, so a second run would scale it again.
    DragRange = BaseScreenWidth() * DragRange;
    started_ = true;
}

float JoystickController::BaseScreenWidth() const { return JoystickBackground->ScreenRect().width(); }

void JoystickController::OnInputHold(const glm::vec2& point) {
    if (!Ready()) {
        return;
    }
    if (!inputStarted) {
        startPoint = point;
        inputStarted = true;
    }
    const glm::vec2 d = point - startPoint;
    const float length = glm::length(d);
    const float r = BaseScreenWidth() / 2.0f;
    // Within the radius the input grows linearly, beyond it the length stays 1. With radius 100, a
    // pull of 50 gives 0.5 and one of 150 gives 1; a zero radius gives zero at zero distance
    // instead of dividing by it.
    const glm::vec2 v = length > r ? d / length : (r > 0.0f ? d / r : glm::vec2(0.0f));
    JoystickInput = {DeadzoneApplied(v.x, Deadzone), DeadzoneApplied(v.y, Deadzone)};
    if (length > DragRange && length > 0.0f) {
        // The start point trails the finger: at a range of 100 and a distance of 130 it moves 30
        // towards the finger, so turning back takes effect sooner.
        startPoint += (length - DragRange) * d / length;
    }
    OnJoystickActive->Invoke(JoystickInput);
}

void JoystickController::OnInputReleased() {
    inputStarted = false;
    JoystickInput = glm::vec2(0.0f);
    // The stored input is zeroed either way; listeners hear of it only with this flag set.
    if (resetOnRelease) {
        OnJoystickActive->Invoke(JoystickInput);
    }
}

void JoystickController::OnPointerDown(engine::PointerEventData& eventData) {
    OnInputHold(eventData.position);
    if (Ready() && drawDebugData) {
        DrawBase(glm::vec2(0.0f));
    }
}

void JoystickController::OnDrag(engine::PointerEventData& eventData) {
    OnInputHold(eventData.position);
    if (Ready() && drawDebugData) {
        // Full input lands half the base's width from its middle, which puts the knob on the rim.
        DrawBase(JoystickInput * JoystickBackground->rect().width() / 2.0f);
    }
}

void JoystickController::OnPointerUp(engine::PointerEventData&) {
    if (!Ready()) {
        return;
    }
    OnInputReleased();
    JoystickBackground->gameObject().SetActive(false);
}

// The base at the centre, the knob at `knob` from the base's middle (canvas units).
void JoystickController::DrawBase(const glm::vec2& knob) {
    JoystickBackground->gameObject().SetActive(true);
    JoystickBackground->anchoredPosition = AnchoredPositionAt(*JoystickBackground, startPoint);
    JoystickHandle->anchoredPosition = knob;
}

void JoystickController::RemapReferences(const engine::ObjectMap& map) {
    JoystickBackground = map.Remap(JoystickBackground);
    JoystickHandle = map.Remap(JoystickHandle);
}

nlohmann::json JoystickController::StateJson() const {
    return {{"active", gameObject().activeInHierarchy()},
            {"inputStarted", inputStarted},
            {"startPoint", {startPoint.x, startPoint.y}},
            {"input", {JoystickInput.x, JoystickInput.y}},
            {"dragRange", DragRange}};
}

nlohmann::json JoystickController::SceneStateJson() {
    const engine::Scene* scene = engine::Scenes().ActiveScene();
    const auto found = scene ? scene->FindObjectsOfType<JoystickController>(true) : std::vector<JoystickController*>{};
    // Reports the first joystick found, or JSON null when there is no active scene or no joystick
    // in it.
    return found.empty() ? nlohmann::json(nullptr) : found.front()->StateJson();
}
