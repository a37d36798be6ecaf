#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class OverlayContext;
}  // namespace engine

// Draws the loading scene's progress bar on the screen: a soft rounded track with a warm fill that grows
// with the fill amount of the filled image on the same object.
class LoadingBarView : public engine::Behaviour<LoadingBarView> {
public:
    // Fractions of the screen: the bar's width, its centre's height from the bottom, and its thickness
    // relative to its width.
    float widthFraction = 0.7f;
    float heightFraction = 0.28f;
    float thicknessOfWidth = 0.075f;
    glm::vec4 trackColor{1.0f, 1.0f, 1.0f, 0.95f};
    glm::vec4 shadowColor{0.16f, 0.33f, 0.55f, 0.3f};
    glm::vec4 fillTopColor{1.0f, 0.8f, 0.32f, 1.0f};
    glm::vec4 fillBottomColor{0.98f, 0.5f, 0.16f, 1.0f};

    void RemapReferences(const engine::ObjectMap& map) override { image_ = map.Remap(image_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where the bar lies on a screen of `size` pixels: centre and size of the track, and the fill's size.
    struct Layout {
        glm::vec2 center{0.0f};
        glm::vec2 track{0.0f};
        glm::vec2 fill{0.0f};  // zero width when there is nothing to show
    };
    Layout LayoutFor(glm::ivec2 size, float fillAmount) const;
    void Draw(engine::OverlayContext& context);

    // Rebuilt every frame it draws; a copy draws with its own.
    struct Drawing {
        engine::Mesh shadow{"LoadingBarShadow"};
        engine::Mesh track{"LoadingBarTrack"};
        engine::Mesh fill{"LoadingBarFill"};
        engine::Material material{"LoadingBar", glm::vec4(1.0f), engine::RenderMode::Transparent};
        int overlay = 0;
        Drawing();
    };

    engine::Image* image_ = nullptr;
    engine::FreshOnCopy<Drawing> drawing_;
};
