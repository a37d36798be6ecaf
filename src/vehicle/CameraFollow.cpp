/*
 * Places the rig relative to its target every frame and then turns it. LateUpdate calls
 * Reposition, which moves first and rotates second, so the look direction is taken from the new
 * position. Start records the anchor that partial follow strengths are measured from.
 */
#include "vehicle/CameraFollow.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

void CameraFollow::Start() { StartPosition = transform().position(); }

void CameraFollow::LateUpdate() { Reposition(); }

bool CameraFollow::HasTarget() const { return Target != nullptr && Target->IsAlive(); }

void CameraFollow::Recalculate() {
    if (!HasTarget()) {
        engine::Log::Warning("CameraFollow on \"" + gameObject().name() + "\": no target to measure the distance from");
        return;
    }
    // Rig minus target, so FollowTarget, adding it back to the target, lands on the present spot
    // at full strength.
    const glm::vec3 offset = transform().position() - Target->transform().position();
    DistanceX = offset.x;
    DistanceY = offset.y;
    DistanceZ = offset.z;
}

void CameraFollow::Reposition() {
    if (!HasTarget()) {
        return;
    }
    const glm::vec3 target = Target->transform().position();
    FollowTarget(target);
    if (LookAt) {
        TurnTowards(target);
    }
}

void CameraFollow::FollowTarget(const glm::vec3& target) {
    const glm::vec3 current = transform().position();
    transform().SetPosition({FollowAxis(FollowX, FollowXStrength, StartPosition.x, target.x + DistanceX, current.x),
                             FollowAxis(FollowY, FollowYStrength, StartPosition.y, target.y + DistanceY, current.y),
                             FollowAxis(FollowZ, FollowZStrength, StartPosition.z, target.z + DistanceZ, current.z)});
}

float CameraFollow::FollowAxis(bool follow, float strength, float start, float followed, float current) {
    // Blending from the start position keeps repeated calls from creeping: start 10, followed 20
    // and strength 0.5 give 15 on each call.
    return follow ? start + (followed - start) * strength : current;
}

void CameraFollow::TurnTowards(const glm::vec3& target) {
    transform().LookAt(target);
    const glm::vec3 angles = transform().eulerAngles();
    // An angle of 350 is read as -10, so half strength gives -5 instead of 175.
    transform().SetEulerAngles(glm::vec3(Signed(angles.x), Signed(angles.y), Signed(angles.z)) * LookAtStrength);
}

float CameraFollow::Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
