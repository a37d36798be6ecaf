#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// The driven vehicle: it always pushes itself forward and yaws its own orientation by a turn
// speed that builds up while one direction is held; wheels are only looks.
class Car : public engine::Behaviour<Car>, public engine::CollisionListener {
public:
    using CollisionCallback = std::function<void(const engine::Collision&)>;
    using TriggerCallback = std::function<void(engine::Collider&)>;

    // State flags.
    bool dead = false;
    bool started = false;
    bool finished = false;
    // Car only reads this, in IsMoving and StateJson; its own ground contact is WasGrounded.
    bool landed = false;

    // Tuning (each template may set its own).
    float acceleration = 2000.0f;
    float turnAcceleration = 90.0f;
    float distToGround = 0.55f;
    static constexpr float SHADOW_REACH = 2.5f;  // the shadow has faded out by 2 m
    float MAX_TURN_SPEED = 360.0f;
    float MAX_SPEED = 20.0f;
    float MaxSpeedMultiplierWhenTurning = 1.0f;
    // Seconds of turning before the speed cap may drop; zero lets it drop at once.
    float MSMultiplierAfter = 0.0f;
    float AccelerationBoostOnTurn = 2.0f;
    float SinOffsetWhenTurning = 25.0f;
    float MaxResetTimeAfterTurning = 0.5f;
    float MinResetTime = 0.1f;
    float ResetStrength = 0.08f;
    float SlowDownAfterTurn = 0.75f;
    float ReAccelerationAfterTurn = 1.25f;
    float ReAccelerationAfterTurnIfDriftingMIN = 1.25f;
    float ReAccelerationAfterTurnIfDriftingMAX = 1.25f;
    float AccelerationDropOnEngineStart = 0.5f;
    float AccelProgressionTime = 2.5f;
    bool ProgressAccel = false;

    // Run-time state.
    engine::Rigidbody* _body = nullptr;
    engine::GameObject* centerOfMass = nullptr;
    float baseAcceleration = 0.0f;
    float turnSpeed = 0.0f;
    int direction = 0;
    int MouseClick = 0;
    int lastInput = 0;
    float directionalForce = 0.0f;
    float lastDir = 0.0f;
    float timeSpentTurning = 0.0f;
    float timeSinceStart = 0.0f;
    bool WasGrounded = false;
    // Ground within SHADOW_REACH under the car at the last probe: where its shadow can fall.
    bool overGround = false;
    CollisionCallback collisionCallback;
    TriggerCallback triggerCallback;
    engine::RigidbodyConstraints _oldConstraints = engine::RigidbodyConstraints::None;
    bool forcingTurnStrength = false;
    float turnStrength = 0.0f;
    float directionalAngle = 0.0f;
    // Nothing in Car clears this, so once a direction has been given, InputControl replaces the
    // input from SetInput in each driving step.
    bool forceTravelDirection = false;

    void SetInput(int value);
    void SetTurnDirection(const glm::vec2& dir);
    void SetTurnStrength(float str);
    bool IsGrounded();
    bool IsMoving() const { return started && !dead && !finished && landed; }
    // Compares accelerations, not velocities: 1500 of 2000 gives 0.75 however fast the car moves.
    // It is zero until Awake has stored the base.
    float GetSpeedPercent() const { return baseAcceleration != 0.0f ? acceleration / baseAcceleration : 0.0f; }

    static std::string MissingCenterOfMassMessage(const std::string& objectName);
    bool HasCenterOfMass() const { return centerOfMass != nullptr; }

    // Position, yaw, speed and flags for the automation driver.
    nlohmann::json StateJson() const;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void StartEngine();
    void InputControl(float step);
    void OnInputReleased(int previousDirection);
    void OnInputHeldSameDirection(float step);
    void AccelerationProgress(bool isHeld);
    void ApplyForwardForce();
    void CapSpeed();
    void Yaw(float degrees);
    void DoFinishedState(float step);
    float HeadingDifference() const;
    float speed() const;
};
