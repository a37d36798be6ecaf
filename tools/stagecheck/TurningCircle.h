#pragma once

namespace engine {
class GameObject;
}

// The width of the car's tightest U-turn at top speed: on open flat ground the car drives straight until
// its speed settles, then holds one side until it travels back the way it came. The diameter is how far
// across its first heading its centre went, so the ground a turn needs is this plus the car's width.
class TurningCircle {
public:
    static constexpr float kRunUp = 4.0f;     // seconds straight ahead before the turn
    static constexpr float kLongest = 10.0f;  // seconds the turn may take before it counts as never done

    // Metres; 0 when the car never turned round (it fell, or stopped).
    static float Diameter(const engine::GameObject& carTemplate);
};
