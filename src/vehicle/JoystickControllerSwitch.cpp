/*
 * Flips the joystick root's active state on the frame the key goes down and logs the new state;
 * without a joystick it does nothing.
 */
#include "vehicle/JoystickControllerSwitch.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

void JoystickControllerSwitch::RemapReferences(const engine::ObjectMap& map) { joystick = map.Remap(joystick); }

void JoystickControllerSwitch::Update() {
    if (!joystick || !engine::Input::GetKeyDown(key)) {
        return;
    }
    joystick->SetActive(!joystick->activeSelf());
    engine::Log::Message(joystick->activeSelf() ? "joystick on: it takes the touches" : "joystick off");
}
