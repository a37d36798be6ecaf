/*
 * Builds the on-screen joystick: a canvas, a touch area that fills it, and the base with its knob,
 * whose rects are handed to the controller. The canvas is left switched off, and a separate switch
 * object receives a pointer to it.
 */
#include "ui/JoystickControllerLayout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameCanvas.h"
#include "ui/UIFactory.h"
#include "vehicle/JoystickController.h"
#include "vehicle/JoystickControllerSwitch.h"

JoystickController& JoystickControllerLayout::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Joystick");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {GameCanvas::REFERENCE_WIDTH, GameCanvas::REFERENCE_HEIGHT};
    // A match of 0 scales the canvas by screen width alone, so the joystick keeps its share of the
    // width on tall screens.
    canvas.matchWidthOrHeight = 0.0f;
    canvas.sortingOrder = SORTING_ORDER;

    engine::GameObject& area = UIFactory::Fill(root, "TouchArea");
    // Fully transparent, yet still an image, so the area can be hit by touches without being seen.
    area.AddComponent<engine::Image>().color = glm::vec4(0.0f);
    auto& joystick = area.AddComponent<JoystickController>();
    joystick.drawDebugData = true;
    joystick.resetOnRelease = true;
    joystick.Deadzone = DEADZONE;
    joystick.DragRange = DRAG_RANGE;
    engine::Image& base = UIFactory::Picture(area, "Base", "ring", {{0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(BASE_SIZE)});
    // Base and knob ignore touches, so a finger on them still reaches the area that holds the
    // controller.
    base.raycastTarget = false;
    engine::Image& knob = UIFactory::Picture(base.gameObject(), "Knob", "switch_knob", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(KNOB_SIZE)});
    knob.raycastTarget = false;
    joystick.JoystickBackground = base.gameObject().GetComponent<engine::RectTransform>();
    joystick.JoystickHandle = knob.gameObject().GetComponent<engine::RectTransform>();
    base.gameObject().SetActive(false);
    root.SetActive(false);

    // The switch lives outside the joystick's root: as a child of an inactive object it would be
    // inactive too.
    scene.CreateObject("JoystickSwitch").AddComponent<JoystickControllerSwitch>().joystick = &root;
    return joystick;
}
