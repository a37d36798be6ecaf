/*
 * Drives a car from steering input on the physics step. SetInput and SetTurnDirection record a
 * side or a heading and start the engine if the car is on the ground. FixedUpdate then checks the
 * ground, lets InputControl turn the wish into a direction and a turning speed, and on the ground
 * pushes the car, caps its speed and yaws it. A finished car goes to DoFinishedState instead. The
 * ground check has to come first, as the later steps rely on WasGrounded.
 */
#include "vehicle/Car.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/time/Time.h"

namespace {

// The snow-area markers are no ground.
unsigned GroundMask() { return ~engine::Layers::GetMask({"Grass", "NoGrass"}); }

}  // namespace

std::string Car::MissingCenterOfMassMessage(const std::string& objectName) {
    return "Car " + objectName + " doesn't have center of mass. FIX IT.";
}

void Car::RemapReferences(const engine::ObjectMap& map) {
    _body = map.Remap(_body);
    centerOfMass = map.Remap(centerOfMass);
}

void Car::Awake() {
    if (!_body) {
        _body = gameObject().GetComponent<engine::Rigidbody>();
    }
    // The ceiling that acceleration climbs back to after the drops in SetInput and
    // OnInputReleased.
    baseAcceleration = acceleration;
    MAX_SPEED = VessaConfigAccess::GetCarTopSpeed();
    if (_body) {
        // Must be saved before the freeze below replaces them; IsGrounded puts them back.
        _oldConstraints = _body->constraints();
        // Falls onto the arena without tumbling; the template's own constraints return once grounded.
        _body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    }
}

void Car::Start() {
    if (!centerOfMass) {
        engine::Log::Error(MissingCenterOfMassMessage(gameObject().name()));
        return;
    }
    if (_body) {
        _body->SetCenterOfMass(centerOfMass->transform().localPosition());
    }
}

void Car::StartEngine() {
    started = true;
    timeSinceStart = 0.0f;
}

// The first call on the ground starts the engine, even with a value of 0, and lowers the
// acceleration; AccelerationProgress brings it back up. lastInput keeps the last side steered to,
// for DoFinishedState.
void Car::SetInput(int value) {
    if (!started && IsGrounded()) {
        StartEngine();
        acceleration = baseAcceleration * AccelerationDropOnEngineStart;
    }
    MouseClick = value;
    if (value != 0) {
        lastInput = value;
    }
}

void Car::SetTurnDirection(const glm::vec2& dir) {
    // Starting here leaves the acceleration whole: by the time InputControl calls SetInput,
    // `started` is set and the drop there is skipped.
    if (!started && IsGrounded()) {
        StartEngine();
    }
    forceTravelDirection = true;
    // atan2 counts counter-clockwise and yaw clockwise, hence the minus. The sum lies in 180..540
    // and is brought below 360: (1, 0) gives 360 and so 0, (0, 1) gives 270, (0, -1) gives 450 and
    // so 90.
    float angle = -glm::degrees(std::atan2(dir.y, dir.x)) + 360.0f;
    if (angle >= 360.0f) {
        angle -= 360.0f;
    }
    directionalAngle = angle;
    // A new direction cancels a forced strength, so a caller who wants both sets the direction
    // first and the strength after it.
    if (forcingTurnStrength) {
        forcingTurnStrength = false;
        turnStrength = 0.0f;
    }
}

void Car::SetTurnStrength(float str) {
    forcingTurnStrength = true;
    turnStrength = std::clamp(str, 0.0f, 1.0f);
}

bool Car::IsGrounded() {
    const bool wasGroundedBefore = WasGrounded;
    engine::RaycastHit hit;
    const glm::vec3 down = -transform().up();
    // One ray answers both: the nearest hit within the shadow's reach is within the wheels' reach or nothing is.
    overGround = engine::Physics().Raycast(transform().position(), down, std::max(SHADOW_REACH, distToGround + 0.1f),
                                           GroundMask(), hit);
    WasGrounded = overGround && hit.distance <= distToGround + 0.1f;
    // Only the moment of landing is refused: a car that was already grounded stays so when another
    // car comes under it. While refused, WasGrounded is false, so the next check tests again.
    if (WasGrounded && !wasGroundedBefore && hit.rigidbody && hit.rigidbody->gameObject().CompareTag("Car")) {
        WasGrounded = false;  // landing on another car does not count
        return false;
    }
    // Ends the freeze from Awake, and also the one from DoFinishedState if the car finds ground
    // again.
    if (WasGrounded && _body && _body->constraints() != _oldConstraints) {
        _body->SetConstraints(_oldConstraints);
    }
    return WasGrounded;
}

void Car::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Runs ahead of the early return so that a car which has not started yet can still land and
    // get its constraints back.
    IsGrounded();
    if (!started || dead || !_body) {
        return;
    }
    if (finished) {
        DoFinishedState(step);
        return;
    }
    timeSinceStart += step;
    InputControl(step);
    // The timers and the turning speed above also advance in the air; pushing and steering need
    // the ground.
    if (!WasGrounded) {
        return;
    }
    ApplyForwardForce();
    CapSpeed();
    // The sine adds a sway to a long turn: the full offset after 0.5 s of turning, none at 1 s,
    // the full offset taken away at 1.5 s.
    const float rate = turnSpeed + std::sin(timeSpentTurning * glm::pi<float>()) * SinOffsetWhenTurning;
    if (direction == 1) {
        Yaw(rate * step);
    } else if (direction == -1) {
        Yaw(-rate * step);
    }
    // directionalForce is a time in seconds that runs out here; the side and strength of this
    // counter-turn are in lastDir.
    if (directionalForce > 0.0f) {
        directionalForce -= step;
        Yaw(MAX_TURN_SPEED * step * lastDir);
    }
}

// The short way round to the wanted heading, positive to the right: wanted 350 at yaw 10 gives
// 340, which becomes -20.
float Car::HeadingDifference() const {
    float d = directionalAngle - transform().localEulerAngles().y;
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

void Car::InputControl(float step) {
    if (forceTravelDirection) {
        const float d = HeadingDifference();
        // Within 3 degrees the input is let go, so the car does not flip between left and right
        // around its heading. While forceTravelDirection is set, this replaces the caller's input
        // on each step.
        SetInput(std::abs(d) < 3.0f ? 0 : (d > 0.0f ? 1 : -1));
    }
    const int previous = direction;
    direction = MouseClick == 0 ? 0 : (MouseClick == 1 ? 1 : -1);
    if (previous != 0 && direction == 0) {
        OnInputReleased(previous);
    }
    // A direct change from one side to the other keeps this time running, but the turning speed
    // grows only while the side stays the same.
    if (previous != 0 && direction != 0) {
        timeSpentTurning += step;
    }
    if (direction != 0 && direction == previous) {
        OnInputHeldSameDirection(step);
    }
    AccelerationProgress(direction != 0);
}

void Car::OnInputReleased(int previousDirection) {
    if (!forceTravelDirection) {
        // The counter-turn lasts half as long as the turn did, up to the maximum: 1 s of turning
        // gives 0.5 s if the maximum allows it. This needs timeSpentTurning before it is cleared
        // below.
        directionalForce =
            timeSpentTurning < MinResetTime ? 0.0f : std::min(MaxResetTimeAfterTurning, timeSpentTurning * 0.5f);
        lastDir = ResetStrength * static_cast<float>(-previousDirection);
        acceleration *= SlowDownAfterTurn;
    }
    timeSpentTurning = 0.0f;
    turnSpeed = 0.0f;
}

void Car::OnInputHeldSameDirection(float step) {
    if (forcingTurnStrength) {
        // A forced strength skips the gradual build-up: 0.5 turns at half of MAX_TURN_SPEED at
        // once.
        turnSpeed = MAX_TURN_SPEED * turnStrength;
        return;
    }
    turnSpeed = std::min(MAX_TURN_SPEED, turnSpeed + turnAcceleration * step);
    if (forceTravelDirection) {
        const float a = std::abs(HeadingDifference());
        if (a < std::abs(turnSpeed * step)) {
            turnSpeed = a;
        } else if (a > 8.0f && a < 30.0f) {
            // Eases off near the wanted heading: at 15 degrees the factor is 0.5 * 0.6 + 0.4 =
            // 0.7, at 30 it would be 1. It changes the stored speed, so it compounds from step to
            // step against the build-up above.
            turnSpeed *= a / 30.0f * 0.6f + 0.4f;
        }
    }
}

void Car::AccelerationProgress(bool isHeld) {
    float t = AccelProgressionTime > 0.0f ? timeSinceStart / AccelProgressionTime : 1.0f;
    // Without ProgressAccel the progress is a switch: 0 until AccelProgressionTime has passed,
    // then 1.
    t = ProgressAccel ? std::clamp(t, 0.0f, 1.0f) : (t >= 1.0f ? 1.0f : 0.0f);
    if (acceleration < baseAcceleration) {
        const float factor = isHeld ? ReAccelerationAfterTurnIfDriftingMIN +
                                          (ReAccelerationAfterTurnIfDriftingMAX - ReAccelerationAfterTurnIfDriftingMIN) * t
                                    : ReAccelerationAfterTurn;
        // The factor multiplies once per physics step, so it has to be above 1 for the
        // acceleration to recover.
        acceleration = std::min(baseAcceleration, acceleration * factor);
    }
}

void Car::ApplyForwardForce() {
    const float force = direction != 0 ? acceleration * AccelerationBoostOnTurn : acceleration;
    _body->AddForce(force * transform().forward(), engine::ForceMode::Force);
}

void Car::CapSpeed() {
    float cap = MAX_SPEED;
    if (direction != 0 && timeSpentTurning >= MSMultiplierAfter) {
        // The cap falls with the turning speed: with a multiplier of 0.8, half of MAX_TURN_SPEED
        // gives 0.9 of MAX_SPEED and the full turning speed 0.8.
        cap = MAX_SPEED * (1.0f - (1.0f - MaxSpeedMultiplierWhenTurning) * turnSpeed / MAX_TURN_SPEED);
    }
    const glm::vec3 velocity = _body->velocity();
    const float current = glm::length(velocity);
    // The second test avoids dividing by zero when the cap is 0 and the car stands still.
    if (current >= cap && current > 0.0f) {
        _body->SetVelocity(velocity / current * cap);
    }
}

// Positive yaw turns right, clockwise seen from above.
void Car::Yaw(float degrees) { transform().Rotate({0.0f, degrees, 0.0f}, engine::Space::Self); }

float Car::speed() const { return _body ? glm::length(_body->velocity()) : 0.0f; }

void Car::DoFinishedState(float step) {
    // A car that never steered draws a side once and then keeps it.
    if (lastInput == 0) {
        lastInput = engine::Random::Value() > 0.5f ? 1 : -1;
    }
    if (!WasGrounded) {
        // Lifted away (the stage transition): hold still, upright, where it is.
        _body->SetVelocity(glm::vec3(0.0f));
        transform().SetEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
        _body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
    const float v = speed();
    // No forward push is added in this state, so the turn fades with the speed: at half of
    // MAX_SPEED the car yaws at 0.65 of MAX_TURN_SPEED, and from 2.5 percent down not at all.
    if (MAX_SPEED > 0.0f && v / MAX_SPEED > 0.025f) {
        Yaw(MAX_TURN_SPEED * step * static_cast<float>(lastInput) * (v * 1.3f / MAX_SPEED));
    }
}

void Car::OnCollisionEnter(const engine::Collision& collision) {
    if (collisionCallback) {
        collisionCallback(collision);
    }
}

void Car::OnTriggerEnter(engine::Collider& other) {
    if (triggerCallback) {
        triggerCallback(other);
    }
}

// "grounded" is the result of the last ground check; asking for the state casts no ray and changes
// nothing.
nlohmann::json Car::StateJson() const {
    const glm::vec3 p = transform().position();
    return {{"position", {p.x, p.y, p.z}},
            {"yaw", transform().eulerAngles().y},
            {"speed", speed()},
            {"started", started},
            {"dead", dead},
            {"finished", finished},
            {"landed", landed},
            {"grounded", WasGrounded},
            {"turnSpeed", turnSpeed},
            {"acceleration", acceleration}};
}
