/*
 * Turns a copy of a car into a showpiece. Start takes its body out of the physics simulation and
 * disables its driving, visual and audio components, while animateCar sets it turning; without a
 * car both do nothing.
 */
#include "ui/CustomizeCar.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "util/TransformExtensions.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarVisuals.h"

void CustomizeCar::Start() {
    if (!car) {
        return;
    }
    if (auto* body = car->GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
    // The casts give the three types a common base for the list; a component the car lacks is null
    // and skipped.
    for (engine::Component* part : {static_cast<engine::Component*>(car->GetComponent<Car>()),
                                    static_cast<engine::Component*>(car->GetComponent<CarVisuals>()),
                                    static_cast<engine::Component*>(car->GetComponent<CarAudio>())}) {
        if (part) {
            part->SetEnabled(false);
        }
    }
}

void CustomizeCar::animateCar() {
    if (!car) {
        return;
    }
    engine::Transform& t = car->transform();
    // The spin has no end of its own, so the old one must go before a new one starts, or both
    // would turn the car.
    engine::Tweens().KillByTarget(&t);
    t.SetLocalEulerAngles(glm::vec3(0.0f, START_YAW, 0.0f));
    TransformExtensions::SpinForever(t, SECONDS_PER_TURN);
}
