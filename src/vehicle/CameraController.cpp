/*
 * Runs two separate camera shakes and passes follow switching on to the rig's CameraFollow. Awake
 * has to find a camera first, since both shakes need it; without one a shake request only logs a
 * warning. The position shake tweens the camera's local position directly, while the size shake
 * tweens a vector kept here, whose x LateUpdate copies into the camera as long as that tween
 * plays. StateJson reads the outcome back from the first rig it finds.
 */
#include "vehicle/CameraController.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "vehicle/CameraFollow.h"

namespace {

constexpr float kPresetRandomness = 90.0f;

}  // namespace

// A camera below the rig wins over the scene's main camera.
engine::Camera* CameraController::FindCamera(const engine::GameObject& rig) {
    if (auto* own = rig.GetComponentInChildren<engine::Camera>()) {
        return own;
    }
    return engine::Camera::main();
}

void CameraController::Awake() {
    mainCam = FindCamera(gameObject());
    // An assigned CameraFollow is kept, whereas mainCam was just looked up afresh whatever it
    // held.
    if (!cameraFollow) {
        cameraFollow = gameObject().GetComponent<CameraFollow>();
    }
    if (!mainCam) {
        engine::Log::Error(Where() + ": no camera below the rig and no main camera; shakes are off");
        return;
    }
    // Read once, before a size shake has run, so that size shakes return to this value even when
    // one interrupts another.
    originalOrthoSize = mainCam->orthographicSize;
    orthographicShake = glm::vec3(originalOrthoSize);
}

void CameraController::RemapReferences(const engine::ObjectMap& map) {
    cameraFollow = map.Remap(cameraFollow);
    // A copy starts without shakes: the running ones belong to the original.
    shakeSequence = {};
    orthoShakeTween = {};
}

void CameraController::LateUpdate() {
    // Copying stops with the tween, so a last shaken value does not overwrite the size that
    // OnComplete restores.
    if (mainCam && orthoShakeTween.IsPlaying()) {
        mainCam->orthographicSize = orthographicShake.x;
    }
}

std::string CameraController::Where() const { return "CameraController on \"" + gameObject().name() + "\""; }

bool CameraController::HasCamera(const char* operation) const {
    if (!mainCam) {
        engine::Log::Warning(Where() + ": " + operation + " ignored, there is no camera");
    }
    return mainCam != nullptr;
}

void CameraController::Shake(const ScreenShake& shake) {
    if (shake.magnitude > 0.0f) {
        Shake(shake.magnitude, shake.duration, shake.vibrato, shake.randomness);
    }
}

void CameraController::Shake(float magnitude, float duration, std::int32_t vibrato, float randomness) {
    if (!HasCamera("position shake")) {
        return;
    }
    // The stored magnitude counts only while its shake plays. During a shake of 3.0 a request for
    // 2.0 is dropped and another 3.0 restarts it, but once it has ended even 0.25 runs.
    if (shakeSequence.IsPlaying()) {
        if (magnitude < currentShakeMagnitude) {
            return;
        }
        shakeSequence.Complete();  // back at the rest position before the new shake measures it
    }
    engine::Transform& cam = mainCam->transform();
    shakeSequence = engine::Tweens()
                        .Shake([&cam] { return cam.localPosition(); },
                               [&cam](const glm::vec3& p) { cam.SetLocalPosition(p); }, duration, glm::vec3(magnitude),
                               vibrato, randomness, true)
                        .SetTarget(this);
    currentShakeMagnitude = magnitude;
}

void CameraController::ShakeOrthograpicSize(const ScreenShake& shake) {
    if (!HasCamera("size shake")) {
        return;
    }
    // The replaced shake would leave the shaken vector off centre, and the new one would shake around that.
    orthoShakeTween.Kill();
    orthographicShake = glm::vec3(originalOrthoSize);
    // The shake moves around the vector's value at this point: with a size of 5, x swings around
    // 5. The y component is shaken too but does not reach the camera.
    orthoShakeTween = engine::Tweens()
                          .Shake([this] { return orthographicShake; },
                                 [this](const glm::vec3& v) { orthographicShake = v; }, shake.duration,
                                 glm::vec3(shake.magnitude, shake.magnitude, 0.0f), shake.vibrato, shake.randomness,
                                 true)
                          .SetTarget(this)
                          .OnComplete([this] { mainCam->orthographicSize = originalOrthoSize; });
}

void CameraController::SetFollowEnabled(bool enabled) {
    if (!cameraFollow) {
        engine::Log::Warning(Where() + ": no CameraFollow to switch " + (enabled ? "on" : "off"));
        return;
    }
    cameraFollow->SetEnabled(enabled);
}

void CameraController::EnableFollow() { SetFollowEnabled(true); }

void CameraController::DisableFollow() { SetFollowEnabled(false); }

void CameraController::SmallShake() { Shake(0.25f, 0.1f, 20, kPresetRandomness); }

void CameraController::MediumShake() { Shake(2.0f, 0.3f, 10, kPresetRandomness); }

void CameraController::HardShake() { Shake(3.0f, 0.5f, 10, kPresetRandomness); }

void CameraController::TestShake() { Shake(magni, dura, 10, kPresetRandomness); }

nlohmann::json CameraController::StateJson() {
    const auto* rig = engine::Scenes().FindFirstObjectOfType<CameraController>();
    return rig ? rig->CameraState() : nlohmann::json();
}

nlohmann::json CameraController::CameraState() const {
    // A missing CameraFollow is reported like a disabled one.
    const bool follow = cameraFollow != nullptr && cameraFollow->enabled();
    if (!mainCam) {
        return {{"position", nullptr}, {"orthographicSize", nullptr}, {"follow", follow}};
    }
    // This is the world position, so it reflects the rig's movement as well as the shake of the
    // local position.
    const glm::vec3 p = mainCam->transform().position();
    return {{"position", {p.x, p.y, p.z}}, {"orthographicSize", mainCam->orthographicSize}, {"follow", follow}};
}
