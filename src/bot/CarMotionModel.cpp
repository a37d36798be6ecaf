/*
 * Forecasts the car's motion on the ground plane from a snapshot of its tuning and state. The
 * constructor reads the car once; after that Step works only on the State it is given, so a caller
 * can copy Now() and try different inputs without touching the car. Each step settles steering
 * first, then moves the body with the result.
 */
#include "bot/CarMotionModel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "vehicle/Car.h"

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// The arguments are x then z, so yaw 0 faces +z and 90 faces +x, matching SetYaw.
float YawOf(const glm::vec2& direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

// The regain factor while a side is held, as the car blends it at this point of its drive.
float HeldRegain(const Car& car) {
    // A progression time of zero counts as fully progressed, which also avoids dividing by it.
    float t = car.AccelProgressionTime > 0.0f ? car.timeSinceStart / car.AccelProgressionTime : 1.0f;
    // Without ProgressAccel there is no blend: the factor stays at MIN until the time is up, then
    // jumps to MAX.
    t = car.ProgressAccel ? std::clamp(t, 0.0f, 1.0f) : (t >= 1.0f ? 1.0f : 0.0f);
    return car.ReAccelerationAfterTurnIfDriftingMIN +
           (car.ReAccelerationAfterTurnIfDriftingMAX - car.ReAccelerationAfterTurnIfDriftingMIN) * t;
}

}  // namespace

void CarMotionModel::State::SetYaw(float degrees) {
    yaw_ = degrees;
    const float r = glm::radians(degrees);
    forward_ = {std::sin(r), std::cos(r)};
}

float CarMotionModel::State::Travel() const {
    // Below 0.1 m/s (0.01 squared) the velocity gives no dependable direction, so the heading
    // stands in.
    return glm::dot(velocity, velocity) > 0.01f ? YawOf(velocity) : yaw_;
}

CarMotionModel::CarMotionModel(const Car& car)
    : maxSpeed(car.MAX_SPEED),
      baseAcceleration(car.baseAcceleration),
      turnAcceleration(car.turnAcceleration),
      maxTurnSpeed(car.MAX_TURN_SPEED),
      maxSpeedMultiplierWhenTurning(car.MaxSpeedMultiplierWhenTurning),
      msMultiplierAfter(car.MSMultiplierAfter),
      accelerationBoostOnTurn(car.AccelerationBoostOnTurn),
      sinOffsetWhenTurning(car.SinOffsetWhenTurning),
      maxResetTimeAfterTurning(car.MaxResetTimeAfterTurning),
      minResetTime(car.MinResetTime),
      resetStrength(car.ResetStrength),
      slowDownAfterTurn(car.SlowDownAfterTurn),
      reAccelerationAfterTurn(car.ReAccelerationAfterTurn),
      reAccelerationHeld(HeldRegain(car)),
      gravity(-engine::Physics().gravity().y),
      physicsStep(engine::Time::fixedDeltaTime()) {
    // Without a body the default mass and drag stay and the velocity is zero. The floor on mass
    // protects the division in MoveStep.
    if (car._body) {
        mass = std::max(car._body->mass(), 1e-3f);
        drag = car._body->drag();
        now_.velocity = Flat(car._body->velocity());
    }
    const engine::Transform& t = car.transform();
    now_.position = Flat(t.position());
    const glm::vec2 forward = Flat(t.forward());
    now_.SetYaw(glm::dot(forward, forward) > 1e-6f ? YawOf(forward) : 0.0f);
    now_.turnSpeed = car.turnSpeed;
    now_.timeSpentTurning = car.timeSpentTurning;
    now_.directionalForce = car.directionalForce;
    now_.lastDir = car.lastDir;
    // A car still waiting gets the reduced push it would start with, so a forecast made before the
    // first touch begins from there.
    now_.acceleration = car.started ? car.acceleration : car.baseAcceleration * car.AccelerationDropOnEngineStart;
    now_.direction = car.direction;
    now_.input = car.MouseClick == 0 ? 0 : (car.MouseClick == 1 ? 1 : -1);
}

void CarMotionModel::Step(State& s, const CarMotionModel& t, int input, float step) {
    SteerStep(s, t, input, step);
    MoveStep(s, t, step);
}

// The car's own input handling: release, holding on, regaining the push.
void CarMotionModel::SteerStep(State& s, const CarMotionModel& t, int input, float step) {
    const int previous = s.direction;
    s.direction = input;
    if (previous != 0 && input == 0) {
        // directionalForce is the time left for the counter-yaw. With the default tuning, a side
        // held 0.6 s gives 0.3 s, 1.2 s is capped at 0.5 s, and 0.05 s gives none.
        s.directionalForce =
            s.timeSpentTurning < t.minResetTime ? 0.0f : std::min(t.maxResetTimeAfterTurning, s.timeSpentTurning * 0.5f);
        s.lastDir = t.resetStrength * static_cast<float>(-previous);
        s.acceleration *= t.slowDownAfterTurn;
        s.timeSpentTurning = 0.0f;
        s.turnSpeed = 0.0f;
    }
    if (previous != 0 && input != 0) {
        // Going straight from one side to the other is no release: the turning time runs on and
        // turnSpeed is kept, though it grows only while the side stays the same.
        s.timeSpentTurning += step;
    }
    if (input != 0 && input == previous) {
        s.turnSpeed = std::min(t.maxTurnSpeed, s.turnSpeed + t.turnAcceleration * step);
    }
    if (s.acceleration < t.baseAcceleration) {
        const float factor = input != 0 ? t.reAccelerationHeld : t.reAccelerationAfterTurn;
        // The exponent makes a coarse step regain as much as several physics steps: at 0.04 s
        // against 0.02 s, a factor of 1.25 becomes 1.5625. Because the regain multiplies, a push
        // of zero would stay zero.
        s.acceleration = std::min(t.baseAcceleration, s.acceleration * std::pow(factor, step / t.physicsStep));
    }
}

// Push along the heading, the speed cap, the yaw, then what the physics step does to the body.
void CarMotionModel::MoveStep(State& s, const CarMotionModel& t, float step) {
    const float push = s.acceleration * (s.direction != 0 ? t.accelerationBoostOnTurn : 1.0f) / t.mass;
    // Copied before the yaw changes, so this step's push still follows the old heading.
    const glm::vec2 forward = s.Forward();
    float cap = t.maxSpeed;
    if (s.direction != 0 && s.timeSpentTurning >= t.msMultiplierAfter) {
        // The cap sinks as the turn builds up: with a multiplier of 0.8 and turnSpeed at half its
        // maximum, 17 becomes 15.3.
        cap = t.maxSpeed * (1.0f - (1.0f - t.maxSpeedMultiplierWhenTurning) * s.turnSpeed / t.maxTurnSpeed);
    }
    const float speed = glm::length(s.velocity);
    if (speed >= cap && speed > 0.0f) {
        s.velocity *= cap / speed;
    }
    float yaw = s.Yaw();
    if (s.direction != 0) {
        const float rate = s.turnSpeed + std::sin(s.timeSpentTurning * glm::pi<float>()) * t.sinOffsetWhenTurning;
        yaw += rate * step * static_cast<float>(s.direction);
    }
    if (s.directionalForce > 0.0f) {
        s.directionalForce -= step;
        // This runs whatever the input is, so a counter-yaw left from a release goes on into the
        // next turn.
        yaw += t.maxTurnSpeed * step * s.lastDir;
    }
    if (yaw != s.Yaw()) {
        s.SetYaw(yaw);
    }

    s.velocity += forward * (push * step);
    s.velocity /= 1.0f + t.drag * step;
    const float sliding = glm::length(s.velocity);
    const float friction = GROUND_FRICTION * t.gravity * step;
    // Friction takes a fixed amount per step, about 0.12 m/s at 0.02 s. A slower body stops
    // instead of being pushed backwards, which also keeps zero speed out of the division.
    s.velocity = sliding > friction ? s.velocity * ((sliding - friction) / sliding) : glm::vec2(0.0f);
    s.position += s.velocity * step;
}
