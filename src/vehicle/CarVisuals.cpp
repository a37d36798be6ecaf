/*
 * Reads the car's state and writes it to transforms, trails, particles and the shadow material.
 * Start records each wheel's authored yaw before LateUpdate begins to overwrite wheel rotations,
 * and LateUpdate does nothing without a car. The static functions hold the formulas, while the
 * private steps fetch inputs and apply results. Breaking is a separate path that runs at most
 * once: it gives parts their own bodies, freezes the car's body and then blasts whatever is near.
 */
#include "vehicle/CarVisuals.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "vehicle/Car.h"
#include "vehicle/Springy.h"

namespace {

constexpr float kLeanEase = 0.125f;
// A roll below this reads as upright; the ease back only ever gets close to zero.
constexpr float kUprightRoll = 1e-3f;
constexpr float kPartMass = 10.0f;
constexpr float kPartPush = 6500.0f;
constexpr float kBlastForce = 8000.0f;
constexpr float kBlastRadius = 10.0f;
constexpr float kBlastLift = 1.5f;

// Maps 350 to -10, so a slight lean to either side has a small absolute value.
float SignedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// A missing wheel yields 0, which keeps the yaw list in step with the wheel list.
float YawOf(const engine::GameObject* wheel) { return wheel ? wheel->transform().localEulerAngles().y : 0.0f; }

template <typename T>
void RemapAll(std::vector<T*>& list, const engine::ObjectMap& map) {
    for (T*& item : list) {
        item = map.Remap(item);
    }
}

}  // namespace

// Squaring drops the sign of the turn speed, so it is multiplied back in. At 180 of 360 with
// strength 10 and direction 1 the lean is 0.25 * 10 = 2.5 degrees.
float CarVisuals::BodyLean(float turnSpeed, float maxTurnSpeed, int direction, float strength, bool finished) {
    const float t = finished || maxTurnSpeed == 0.0f ? 0.0f : turnSpeed / maxTurnSpeed;
    const float sign = t > 0.0f ? 1.0f : (t < 0.0f ? -1.0f : 0.0f);
    return sign * t * t * strength * static_cast<float>(direction);
}

float CarVisuals::SteerAngle(const Car& car, float timeToFullCounterTurn, float wheelTurnStrength) {
    const float direction = static_cast<float>(car.direction);
    // Forced steering comes first, so it also applies to a finished car and ignores the time spent
    // turning.
    if (car.forcingTurnStrength) {
        return wheelTurnStrength * direction * car.turnStrength;
    }
    if (car.finished || timeToFullCounterTurn <= 0.0f) {
        return 0.0f;
    }
    const float s = std::min(std::max(car.timeSpentTurning, 0.0f), timeToFullCounterTurn) / timeToFullCounterTurn;
    // The sine runs over three quarters of a period. With 0.8 s and 45 degrees, the angle is 45 at
    // 0.27 s, 0 at 0.53 s and -45 at 0.8 s, where the clamp above holds it.
    return wheelTurnStrength * direction * std::sin(s * 1.5f * glm::pi<float>());
}

// A wheel authored at yaw 180 has cosine -1, so a roll of 30 is applied as -30.
glm::quat CarVisuals::WheelRotation(float baseYaw, float roll, float steer) {
    return engine::Euler::ToQuat({std::cos(glm::radians(baseYaw)) * roll, baseYaw + steer, 0.0f});
}

// At height 1.2 this is 1 - 0.8 / 1.6 = 0.5.
float CarVisuals::ShadowAlpha(float height) { return std::clamp(1.0f - (height - 0.4f) / 1.6f, 0.0f, 1.0f); }

float CarVisuals::DriftStrength(float timeSpentTurning) {
    const float k = std::clamp((timeSpentTurning - 0.15f) / 0.75f, 0.0f, 1.0f);
    return k < 0.01f ? -0.25f : k;
}

void CarVisuals::ApplyDriftToSmoke(engine::ParticleSystem& smoke, float drift) {
    // An odd power keeps the sign: the floor of -0.25 gives about -0.016 and 239 particles, while
    // full drift gives 950.
    const float e = drift * drift * drift;
    smoke.maxParticles = static_cast<int>(std::floor(e * 700.0f)) + 250;
    smoke.emission.rateOverDistance = engine::MinMaxCurve(e * 10.0f + 4.0f, e * 15.0f + 8.0f);
}

void CarVisuals::Start() {
    // The four lists are sized to the wheel lists here, as the transforms below write into them by
    // position. Wheels added later are not rolled, since RollWheels stops at the end of the roll
    // list.
    FrontWheelBaseRotations.assign(FrontWheels.size(), 0.0f);
    BackWheelBaseRotations.assign(BackWheels.size(), 0.0f);
    FrontWheelRotation.assign(FrontWheels.size(), 0.0f);
    BackWheelRotation.assign(BackWheels.size(), 0.0f);
    // A material set beforehand is kept; without one and without a "Shadow" child it stays null
    // and UpdateShadow does nothing.
    if (!shadowMaterial) {
        engine::Transform* shadow = transform().Find("Shadow");
        auto* renderer = shadow ? shadow->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer) {
            shadowMaterial = renderer->material();
        }
    }
    std::transform(FrontWheels.begin(), FrontWheels.end(), FrontWheelBaseRotations.begin(), YawOf);
    std::transform(BackWheels.begin(), BackWheels.end(), BackWheelBaseRotations.begin(), YawOf);
}

void CarVisuals::LateUpdate() {
    if (!CarPhysics) {
        return;
    }
    LeanBody();
    TurnWheels();
    UpdateTrails();
    UpdateDisableInAir();
    UpdateSmoke();
    UpdateShadow();
}

void CarVisuals::LeanBody() {
    if (!CarBase) {
        return;
    }
    const Car& car = *CarPhysics;
    const float lean = BodyLean(car.turnSpeed, car.MAX_TURN_SPEED, car.direction, CarBaseRotationStrength, car.finished);
    engine::Transform& body = CarBase->transform();
    const float roll = SignedDegrees(body.localEulerAngles().z);
    const glm::quat target = engine::Euler::ToQuat({0.0f, 0.0f, lean});
    // Once the lean is nearly gone, a body that is still tilted eases back instead of snapping. At
    // the default strength and a top turn speed of 360, this begins below a turn speed of about
    // 11.
    if (std::abs(roll) > kUprightRoll && std::abs(lean) < 0.01f) {
        engine::Tweens().KillByTarget(&body);
        engine::Tweens()
            .To([&body] { return body.localRotation(); }, [&body](const glm::quat& q) { body.SetLocalRotation(q); },
                target, kLeanEase)
            .SetTarget(&body);
    } else if (lean != 0.0f) {
        // A leftover ease would overwrite the rotation set here, so it is ended first.
        engine::Tweens().KillByTarget(&body);
        body.SetLocalRotation(target);
    }
}

void CarVisuals::TurnWheels() {
    const Car& car = *CarPhysics;
    // A finished car keeps rolling its wheels, but a dead one leaves them as they were.
    if (!(car.started || car.finished) || car.dead) {
        return;
    }
    const float steer = SteerAngle(car, TimeToFullCounterTurn, WheelTurnStrength);
    const float speed = car._body ? glm::length(car._body->velocity()) : 0.0f;
    // At speed 10 of 20 and a step of 0.02 s this is 1080 * 0.02 * 10 / 20 = 10.8 degrees. A zero
    // top speed gives no roll rather than a division by zero.
    const float rollStep = car.MAX_SPEED > 0.0f ? WheelRotationSpeed * engine::Time::deltaTime() * speed / car.MAX_SPEED
                                                : 0.0f;
    RollWheels(FrontWheels, FrontWheelBaseRotations, FrontWheelRotation, rollStep, steer);
    RollWheels(BackWheels, BackWheelBaseRotations, BackWheelRotation, rollStep, 0.0f);
}

void CarVisuals::RollWheels(const std::vector<engine::GameObject*>& wheels, const std::vector<float>& baseYaws,
                            std::vector<float>& rolls, float rollStep, float steer) {
    for (std::size_t i = 0; i < wheels.size() && i < rolls.size(); ++i) {
        // Whole turns change nothing for wheels authored at 0 or 180; wrapping keeps the angle precise.
        rolls[i] = std::fmod(rolls[i] + rollStep, 360.0f);
        if (wheels[i]) {
            wheels[i]->transform().SetLocalRotation(WheelRotation(baseYaws[i], rolls[i], steer));
        }
    }
}

// Needs CarPhysics to be set; LateUpdate checks that before any caller runs.
bool CarVisuals::OnGroundAlive() const { return CarPhysics->WasGrounded && !CarPhysics->dead && CarPhysics->landed; }

void CarVisuals::UpdateTrails() {
    const bool emit = OnGroundAlive() && trailsEnabled;
    for (engine::TrailRenderer* trail : AllTrails) {
        if (trail) {
            trail->emitting = emit;
        }
    }
}

void CarVisuals::UpdateDisableInAir() {
    const bool show = OnGroundAlive();
    for (engine::GameObject* object : DisableInAir) {
        if (object && object->activeSelf() != show) {
            object->SetActive(show);
        }
    }
}

void CarVisuals::UpdateSmoke() {
    const bool emit = CarPhysics->WasGrounded && CarPhysics->started && trailsEnabled;
    const float drift = DriftStrength(CarPhysics->timeSpentTurning);
    for (engine::ParticleSystem* smoke : SmokeMachines) {
        if (!smoke) {
            continue;
        }
        // Read before it is overwritten, because only the change from off to on restarts the
        // system.
        const bool wasEmitting = smoke->emission.enabled;
        smoke->emission.enabled = emit;
        if (emit && !wasEmitting) {
            // Switching the object off and on restarts the system from a clean state.
            smoke->gameObject().SetActive(false);
            smoke->gameObject().SetActive(true);
        }
        if (emit) {
            ApplyDriftToSmoke(*smoke, drift);
        }
    }
}

// The shadow lies on the ground, so a car with no ground under it (off the arena, falling, below it)
// casts none, and neither does a broken one.
void CarVisuals::UpdateShadow() {
    if (!shadowMaterial) {
        return;
    }
    glm::vec4 color = shadowMaterial->color();
    color.a = CarPhysics->dead || !CarPhysics->overGround ? 0.0f : ShadowAlpha(GetWorldHeight());
    shadowMaterial->SetColor(color);
}

// This is plain world y, measured from zero and not from the ground below the car.
float CarVisuals::GetWorldHeight() const { return transform().position().y; }

void CarVisuals::TurnOffTrailFading() {
    for (engine::TrailRenderer* trail : AllTrails) {
        if (trail) {
            trail->time = TRAIL_KEEP_TIME;
        }
    }
}

void CarVisuals::DisableObjectsOnBreak() {
    for (engine::GameObject* object : DisableOnBreak) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void CarVisuals::BreakCar(const engine::Collision& col) {
    // Without breakable parts the whole break is skipped, freeze and blast included, and carBroken
    // stays false.
    if (carBroken || BreakableParts.empty()) {
        return;
    }
    carBroken = true;
    glm::vec3 hit = transform().position();
    if (!col.contacts.empty()) {
        glm::vec3 sum(0.0f);
        for (const engine::ContactPoint& contact : col.contacts) {
            sum += contact.point;
        }
        // Several contacts are averaged into one point; with none, the car's own position stands
        // in.
        hit = sum / static_cast<float>(col.contacts.size());
    }
    // The push leaves the hit point, so it is worked out in the car's frame and applied in the world's.
    const glm::vec3 local = transform().InverseTransformPoint(hit);
    const float length = glm::length(local);
    // A hit at the car's origin has no direction, so n stays zero and only the vertical share of
    // the push is left.
    const glm::vec3 n = length > 1e-6f ? local / length : glm::vec3(0.0f);
    // A hit at local (0, 0, 1) gives (0, -3250, -6500) in the car's frame: away from the hit and
    // downwards.
    const glm::vec3 push = transform().TransformDirection(-kPartPush * glm::vec3(n.x, n.y + 0.5f, n.z));
    for (engine::GameObject* part : BreakableParts) {
        // Parts that already have a body are left alone and get no push.
        if (part && !part->GetComponent<engine::Rigidbody>()) {
            LoosenPart(*part, push, hit);
        }
    }
    if (CarPhysics && CarPhysics->_body) {
        // Frozen before the blast, which is centred on the car and can reach this body too.
        CarPhysics->_body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
    for (engine::ParticleSystem* smoke : SmokeMachines) {
        if (smoke) {
            smoke->Stop();
        }
    }
    BlastNearbyBodies();
    DisableObjectsOnBreak();
    if (auto* spring = gameObject().GetComponentInChildren<Springy>(true)) {
        spring->Break();
    }
}

void CarVisuals::LoosenPart(engine::GameObject& part, const glm::vec3& force, const glm::vec3& at) {
    auto& body = part.AddComponent<engine::Rigidbody>();
    body.SetMass(kPartMass);
    // Wheels are recognised by the case-sensitive text "Wheel" anywhere in the object's name.
    if (part.name().find("Wheel") != std::string::npos) {
        body.SetAngularDrag(0.1f);
        body.SetDrag(0.5f);
        auto* sphere = part.GetComponent<engine::SphereCollider>();
        auto* mesh = part.GetComponent<engine::MeshCollider>();
        // The sphere is swapped for the mesh only when both exist, so a wheel is not left without
        // a collider.
        if (sphere && mesh) {
            sphere->SetEnabled(false);
            mesh->SetEnabled(true);
        }
    }
    // Pushing at the hit point rather than at the part's centre also makes the part spin.
    body.AddForceAtPosition(force, at);
}

void CarVisuals::BlastNearbyBodies() {
    const glm::vec3 center = transform().position();
    std::vector<engine::Rigidbody*> blasted;
    for (engine::Collider* collider : engine::Physics().OverlapSphere(center, kBlastRadius)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        // A body with several colliders can turn up more than once in the overlap; the list makes
        // sure it is blasted once. Colliders without a body are passed over.
        if (body && std::find(blasted.begin(), blasted.end(), body) == blasted.end()) {
            blasted.push_back(body);
            body->AddExplosionForce(kBlastForce, center, kBlastRadius, kBlastLift);
        }
    }
}

// Covers each scene pointer and pointer list the class holds, so a newly added one needs its line
// here too.
void CarVisuals::RemapReferences(const engine::ObjectMap& map) {
    CarPhysics = map.Remap(CarPhysics);
    CarBase = map.Remap(CarBase);
    CarInputPreview = map.Remap(CarInputPreview);
    continueHelperWheelFL = map.Remap(continueHelperWheelFL);
    continueHelperWheelFR = map.Remap(continueHelperWheelFR);
    CarSize = map.Remap(CarSize);
    RemapAll(FrontWheels, map);
    RemapAll(BackWheels, map);
    RemapAll(continueCarHidenCarParts, map);
    RemapAll(DisableOnBreak, map);
    RemapAll(DisableInAir, map);
    RemapAll(AllTrails, map);
    RemapAll(BreakableParts, map);
    RemapAll(SmokeMachines, map);
}
