#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

class GameObject;
class Image;
class PreviewAtlas;
class RectTransform;

// Shows 3D models inside this element's image. The models stand on a stage of the scene's PreviewAtlas,
// whose camera draws them into this element's rectangle of the shared picture. Stage units are the
// element's canvas units, measured from its centre (+y up, +z away from the viewer), so models are placed
// like UI. The image clips and layers like any other: masks cut it, popups above cover it.
// Models are drawn only while the element is active and some of it lies inside the screen and its masks.
class UiPreview : public Behaviour<UiPreview> {
public:
    // The share by which the element's size on screen must change before its picture is redrawn at the new
    // size (the picture stretches in between), so a pulsing tile does not repack the atlas every frame.
    static constexpr float kResizeStep = 0.15f;

    UiPreview() = default;
    // A copy gets a slot of its own when it wakes.
    UiPreview(const UiPreview& other);

    // The parent of the shown models; the element itself while no atlas can be had.
    GameObject& Stage();
    // The picture's pixel size now (0 before its first frame on screen).
    glm::ivec2 PictureSize() const;
    // The models are being drawn this frame.
    bool drawn() const { return shown_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OpenSlot();
    void Placed();
    void Lost();
    bool OnScreen(const RectTransform& rect) const;

    Image* image_ = nullptr;
    PreviewAtlas* atlas_ = nullptr;
    int slot_ = 0;
    float pixelsPerUnit_ = 0.0f;
    bool shown_ = false;
};

}  // namespace engine
