#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

// Keeps the camera rig at a fixed offset from the target (or part of the way there) and turns it
// towards the target, after every other per-frame movement.
class CameraFollow : public engine::Behaviour<CameraFollow> {
public:
    engine::GameObject* Target = nullptr;
    float DistanceX = 0.0f;
    float DistanceY = 0.0f;
    float DistanceZ = 0.0f;
    bool FollowX = true;
    bool FollowY = true;
    bool FollowZ = true;
    bool LookAt = true;
    float LookAtStrength = 1.0f;
    float FollowXStrength = 1.0f;
    float FollowYStrength = 1.0f;
    float FollowZStrength = 1.0f;
    glm::vec3 StartPosition{0.0f};

    // The distances become the rig's current offset from the target.
    void Recalculate();
    // One follow step now, without waiting for the frame.
    void Reposition();

    void RemapReferences(const engine::ObjectMap& map) override { Target = map.Remap(Target); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // A destroyed target counts as none: it is removed at the end of the frame.
    bool HasTarget() const;
    void FollowTarget(const glm::vec3& target);
    void TurnTowards(const glm::vec3& target);
    static float FollowAxis(bool follow, float strength, float start, float followed, float current);
    // 0..360 read back as -180..180, so a partial strength turns the short way.
    static float Signed(float degrees);
};
