#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RenderTarget;
}  // namespace engine

// Shows 3D objects inside a UI image: they sit under an anchor far from the arena, where a camera of
// the view's own draws them into the image's picture. The anchor's local units are the element's canvas
// units times `zoom`, measured from its centre (+y up, +z away from the viewer), so models are placed
// like UI.
// The camera draws only while the element is active, and the picture (multisampled, so large) is kept
// only while it is.
class UIModelView : public engine::Behaviour<UIModelView> {
public:
    // Canvas units per metre of the models' world.
    static constexpr float UNITS_PER_METRE = 100.0f;
    // Where the first view's models stand; each further view stands apart from the others.
    static constexpr float STUDIO_X = 5000.0f;
    static constexpr float STUDIO_SPACING = 100.0f;
    // Close, so the world's bend towards the horizon leaves the models flat.
    static constexpr float CAMERA_DISTANCE = 10.0f;

    // Enlarges the models and their places about the element's centre.
    float zoom = 1.0f;

    // The parent of the shown models.
    engine::GameObject& Anchor();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildStudio();
    void FitPicture();
    void ReleasePicture();

    engine::Image* image_ = nullptr;
    engine::GameObject* studio_ = nullptr;
    engine::GameObject* anchor_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::shared_ptr<engine::RenderTarget> target_;
};
