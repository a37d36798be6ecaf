#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace engine {

class RenderTarget;

// What a camera does to its picture before drawing.
enum class CameraClear {
    SolidColor,  // fill with backgroundColor, clear depth
    DepthOnly,   // keep the picture, clear depth (a camera drawn over another)
    Nothing,
};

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
    CameraClear clearFlags = CameraClear::SolidColor;
    // Bit n set: objects on layer n are drawn. The preview layer is left out unless a camera asks for it.
    int cullingMask = ~static_cast<int>(Layers::Mask(Layers::kPreview));
    // False: the world curve leaves this camera's picture flat (studio views far from the arena).
    bool worldCurve = true;

    // The first active camera tagged "MainCamera" in the loaded scenes, or none.
    static Camera* main();

    // Pixel size of what the camera draws into (the screen unless a target is set).
    glm::ivec2 pixelSize() const;
    void SetTargetSize(glm::ivec2 size) { targetSize_ = size; }
    // Draw into an off-screen target instead of the screen (null: the screen again).
    void SetTargetTexture(std::shared_ptr<RenderTarget> target);
    const std::shared_ptr<RenderTarget>& targetTexture() const { return targetTexture_; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
    float aspect() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen pixels from the bottom-left corner; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // Enabled cameras in the order they were enabled (the renderer sorts them by depth).
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::ivec2 targetSize_{0, 0};  // 0: the screen
    std::shared_ptr<RenderTarget> targetTexture_;
};

}  // namespace engine
