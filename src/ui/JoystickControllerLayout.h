#pragma once

namespace engine {
class Scene;
}  // namespace engine

class JoystickController;

// The joystick on a canvas of its own below the screens: a touch area over the whole screen with the
// base and its knob. It starts switched off: while it is on it takes the touches that steer the car.
class JoystickControllerLayout {
public:
    static constexpr int SORTING_ORDER = -1;
    // Scene values: components under a fifth of full deflection count as 0, and the centre follows
    // a finger three quarters of the base's width away.
    static constexpr float DEADZONE = 0.2f;
    static constexpr float DRAG_RANGE = 0.75f;
    static constexpr float BASE_SIZE = 300.0f;
    static constexpr float KNOB_SIZE = 130.0f;

    static JoystickController& Build(engine::Scene& scene);
};
