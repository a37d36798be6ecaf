/*
 * Finds the main camera and converts points between world space, the viewport and pixels. Enabling
 * and disabling keep the registry up to date, which main() searches first. The conversions rest on
 * viewMatrix and projectionMatrix, both left-handed, so z grows in front of the camera. The screen
 * methods only scale the viewport ones by pixelSize, which also feeds aspect, so changing the
 * target changes the projection too.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Device.h"
#include "platform/render/EnabledRegistry.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace engine {

// Every flying coin asks each frame: the few enabled cameras first, and every component of the scenes only
// when none of them is the main one (a camera not yet enabled while its scene wakes up).
Camera* Camera::main() {
    const std::vector<Scene*> running = Scenes().RunningScenes();
    for (Camera* camera : EnabledRegistry<Camera>::All()) {
        const GameObject& object = camera->gameObject();
        // Being registered is not enough: the camera must also be alive, on an active object and
        // in a running scene.
        if (camera->IsAlive() && camera->enabled() && object.activeInHierarchy() &&
            object.CompareTag(kMainCameraTag) && std::find(running.begin(), running.end(), object.scene()) != running.end()) {
            return camera;
        }
    }
    for (Scene* scene : running) {
        for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
            if (camera->enabled() && camera->gameObject().CompareTag(kMainCameraTag)) {
                return camera;
            }
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledRegistry<Camera>::All(); }

void Camera::OnEnable() { EnabledRegistry<Camera>::Add(this); }

void Camera::OnDisable() { EnabledRegistry<Camera>::Remove(this); }

void Camera::SetTargetTexture(std::shared_ptr<RenderTarget> target) {
    // Read before the move below empties the pointer. It replaces any size given to SetTargetSize,
    // and without a target it becomes 0, 0, which pixelSize takes to mean the screen.
    targetSize_ = target ? target->size() : glm::ivec2(0, 0);
    targetTexture_ = std::move(target);
}

glm::ivec2 Camera::pixelSize() const {
    if (targetSize_.x > 0 && targetSize_.y > 0) {
        return targetSize_;
    }
    return {Device::ScreenWidth(), Device::ScreenHeight()};
}

float Camera::aspect() const {
    const glm::ivec2 size = pixelSize();
    // A picture without height counts as square, which avoids a division by zero.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // Without scale: a scaled camera object must not squash the picture.
    const Transform& t = transform();
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float halfHeight = orthographicSize;
        // The height is fixed and the width follows the picture's shape: a size of 5 at 16:9 gives
        // a half width of about 8.89.
        const float halfWidth = orthographicSize * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
    // An orthographic projection has w = 1, so the divide changes nothing there. With perspective,
    // w is 0 in the plane of the camera and negative behind it, where x and y come out mirrored;
    // the sign of the returned z tells such points apart.
    const glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    // Taken from view space, because depth after a perspective divide is no longer linear in
    // distance.
    const float distance = (viewMatrix() * glm::vec4(world, 1.0f)).z;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::ivec2 size = pixelSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // A ray through the pixel, from the near to the far plane, evaluated at the asked distance.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    const glm::vec3 forward = transform().forward();
    // Distances of both ray ends along the view direction. With planes at 0.3 and 1000, a z of 10
    // gives t = 9.7 / 999.7, about 0.0097 of the way. A z outside the planes extends the ray, and
    // equal distances give the near point.
    const float da = glm::dot(a - transform().position(), forward);
    const float db = glm::dot(b - transform().position(), forward);
    const float t = db != da ? (viewport.z - da) / (db - da) : 0.0f;
    return a + (b - a) * t;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec2 size = pixelSize();
    // At least one pixel per side, so an empty picture does not divide by zero.
    return ViewportToWorldPoint({screen.x / std::max(1, size.x), screen.y / std::max(1, size.y), screen.z});
}

}  // namespace engine
