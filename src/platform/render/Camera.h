#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// A camera looking along its object's +Z. The game's main camera is orthographic:
// `orthographicSize` is half the visible height in world units.
class Camera : public Behaviour<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees, for perspective cameras
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.62f, 0.78f, 0.92f, 1.0f};
    int depth = 0;  // lower draws first

    // The first active camera tagged "MainCamera" in the loaded scenes, or none.
    static Camera* main();

    // Pixel size of what the camera draws into (the screen unless a target is set).
    glm::ivec2 pixelSize() const;
    void SetTargetSize(glm::ivec2 size) { targetSize_ = size; }
    float aspect() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen pixels from the bottom-left corner; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

private:
    glm::ivec2 targetSize_{0, 0};  // 0: the screen
};

}  // namespace engine
