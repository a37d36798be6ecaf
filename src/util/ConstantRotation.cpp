/*
 * Turns the target, or its own transform when none is set, by degrees per second times the frame
 * time, so the speed does not depend on the frame rate.
 */
#include "util/ConstantRotation.h"

#include "platform/time/Time.h"

void ConstantRotation::Update() {
    engine::Transform& rotated = target ? *target : transform();
    rotated.Rotate(rotation * engine::Time::deltaTime(), engine::Space::Self);
}
