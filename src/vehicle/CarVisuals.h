#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

class Car;
namespace engine {
class BoxCollider;
class GameObject;
class Material;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

// Everything that makes the sliding physics box look like a car, drawn from the car's state after the
// frame's other work: rolling and steering wheels, a leaning body, tyre tracks, drift smoke and a shadow
// that fades with height. On a crash it breaks the car into loose physical parts.
class CarVisuals : public engine::Behaviour<CarVisuals> {
public:
    static constexpr float TRAIL_KEEP_TIME = 1000000.0f;

    Car* CarPhysics = nullptr;
    engine::GameObject* CarBase = nullptr;
    engine::GameObject* CarInputPreview = nullptr;
    std::vector<engine::GameObject*> FrontWheels;
    std::vector<engine::GameObject*> BackWheels;
    std::vector<engine::GameObject*> continueCarHidenCarParts;
    engine::GameObject* continueHelperWheelFL = nullptr;
    engine::GameObject* continueHelperWheelFR = nullptr;
    std::vector<engine::GameObject*> DisableOnBreak;
    std::vector<float> FrontWheelBaseRotations;
    std::vector<float> BackWheelBaseRotations;
    std::vector<float> FrontWheelRotation;
    std::vector<float> BackWheelRotation;
    std::vector<engine::GameObject*> DisableInAir;
    std::vector<engine::TrailRenderer*> AllTrails;
    std::vector<engine::GameObject*> BreakableParts;
    std::vector<engine::ParticleSystem*> SmokeMachines;
    bool trailsEnabled = true;
    std::shared_ptr<engine::Material> shadowMaterial;
    float TimeToFullCounterTurn = 0.8f;
    float WheelTurnStrength = 45.0f;
    float WheelRotationSpeed = 1080.0f;
    float CarBaseRotationStrength = 10.0f;
    engine::BoxCollider* CarSize = nullptr;
    bool carBroken = false;

    // Once only, and only with breakable parts: they get bodies of their own and fly off from the hit.
    void BreakCar(const engine::Collision& col);
    void TurnOffTrailFading();
    void DisableObjectsOnBreak();
    float GetWorldHeight() const;

    // The pure rules behind each frame's picture.
    // Body roll in degrees: grows with the square of the turn speed, leaning with the turn direction.
    static float BodyLean(float turnSpeed, float maxTurnSpeed, int direction, float strength, bool finished);
    // Front wheel yaw in degrees: full lock at a third of the turn time, full counter-steer at its end.
    static float SteerAngle(const Car& car, float timeToFullCounterTurn, float wheelTurnStrength);
    // A wheel's local rotation; the cosine of its authored yaw makes mirrored wheels roll the right way.
    static glm::quat WheelRotation(float baseYaw, float roll, float steer);
    // Opaque up to 0.4 above the ground, gone at 2; only over ground and for a car in one piece.
    static float ShadowAlpha(float height);
    // How hard the car drifts, from 0 (with a negative floor that thins the smoke) to 1.
    static float DriftStrength(float timeSpentTurning);
    static void ApplyDriftToSmoke(engine::ParticleSystem& smoke, float drift);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void LeanBody();
    void TurnWheels();
    void RollWheels(const std::vector<engine::GameObject*>& wheels, const std::vector<float>& baseYaws,
                    std::vector<float>& rolls, float rollStep, float steer);
    void UpdateTrails();
    void UpdateDisableInAir();
    void UpdateSmoke();
    void UpdateShadow();
    bool OnGroundAlive() const;
    void LoosenPart(engine::GameObject& part, const glm::vec3& force, const glm::vec3& at);
    void BlastNearbyBodies();
};
