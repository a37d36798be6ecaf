#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "vehicle/ScreenShake.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class CameraFollow;

// On the camera rig: shakes the main camera (its local position for impacts, its orthographic size for a
// punch-zoom on a crash) and switches the rig's following on and off.
class CameraController : public engine::Behaviour<CameraController> {
public:
    using ScreenShake = ::ScreenShake;

    engine::Camera* mainCam = nullptr;
    CameraFollow* cameraFollow = nullptr;
    float dura = 0.1f;
    float magni = 1.0f;
    std::int32_t vibrato = 10;
    float randomness = 90.0f;
    engine::TweenHandle shakeSequence;
    float currentShakeMagnitude = 0.0f;
    glm::vec3 orthographicShake{0.0f};
    float originalOrthoSize = 0.0f;
    engine::TweenHandle orthoShakeTween;

    // Ignored unless the magnitude is positive.
    void Shake(const ScreenShake& shake);
    // A weaker shake never cuts a stronger one short; an equal or stronger one replaces it.
    void Shake(float magnitude, float duration, std::int32_t vibrato, float randomness);
    // Replaces any running size shake; the size returns to the one at creation when it ends.
    void ShakeOrthograpicSize(const ScreenShake& shake);

    void EnableFollow();
    void DisableFollow();

    void SmallShake();
    void MediumShake();
    void HardShake();
    void TestShake();

    // The first live rig's camera for the automation driver; null without a rig.
    static nlohmann::json StateJson();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    nlohmann::json CameraState() const;
    void SetFollowEnabled(bool enabled);
    std::string Where() const;
    bool HasCamera(const char* operation) const;
    static engine::Camera* FindCamera(const engine::GameObject& rig);
};
