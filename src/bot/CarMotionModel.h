#pragma once
#include <glm/glm.hpp>

class Car;

// A cheap forecast of where the car goes under a steering input: the car's own turn rules (turn speed
// building up while a side is held, the counter-yaw and the lost push after a release) with its push,
// the ground's sliding friction and the body's drag. Good for a second or two of look-ahead; the real
// car drifts a little differently, so callers keep a margin.
class CarMotionModel {
public:
    // The ground's sliding friction as the physics world combines it for two surfaces.
    static constexpr float GROUND_FRICTION = 0.6f;

    struct State {
        glm::vec2 position{0.0f};  // world x, z
        glm::vec2 velocity{0.0f};
        float turnSpeed = 0.0f;
        float timeSpentTurning = 0.0f;
        float directionalForce = 0.0f;
        float lastDir = 0.0f;
        float acceleration = 0.0f;
        int direction = 0;
        int input = 0;  // what the car will act on at its next step

        // Degrees; positive turns +z towards +x.
        float Yaw() const { return yaw_; }
        void SetYaw(float degrees);
        // The unit heading on the ground (x, z), kept with the yaw.
        const glm::vec2& Forward() const { return forward_; }
        // Where the car is going seen from above, in degrees like the yaw.
        float Travel() const;

    private:
        float yaw_ = 0.0f;
        glm::vec2 forward_{0.0f, 1.0f};
    };

    // Tuning and the present state read from the car and its body.
    explicit CarMotionModel(const Car& car);
    CarMotionModel() = default;

    const State& Now() const { return now_; }
    // `step` seconds with `input` (-1, 0, +1) held: one physics step, or a few at once for a coarser look.
    static void Step(State& state, const CarMotionModel& tuning, int input, float step);

    float maxSpeed = 17.0f;
    float baseAcceleration = 2000.0f;
    float turnAcceleration = 90.0f;
    float maxTurnSpeed = 360.0f;
    float maxSpeedMultiplierWhenTurning = 1.0f;
    float msMultiplierAfter = 0.0f;
    float accelerationBoostOnTurn = 2.0f;
    float sinOffsetWhenTurning = 25.0f;
    float maxResetTimeAfterTurning = 0.5f;
    float minResetTime = 0.1f;
    float resetStrength = 0.08f;
    float slowDownAfterTurn = 0.75f;
    float reAccelerationAfterTurn = 1.25f;
    float reAccelerationHeld = 1.25f;
    float mass = 100.0f;
    float drag = 1.0f;
    float gravity = 9.81f;
    float physicsStep = 0.02f;  // the car regains its push by a factor per physics step

private:
    static void SteerStep(State& s, const CarMotionModel& t, int input, float step);
    static void MoveStep(State& s, const CarMotionModel& t, float step);

    State now_;
};
