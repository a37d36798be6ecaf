#pragma once
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

// A development key that switches the joystick on and off.
class JoystickControllerSwitch : public engine::Behaviour<JoystickControllerSwitch> {
public:
    engine::GameObject* joystick = nullptr;
    engine::KeyCode key = engine::KeyCode::K;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Update() override;
};
