#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

// The root of a UI tree, drawn over the 3D scene. It scales the reference resolution to the screen:
// its rectangle is the screen measured in canvas units (bottom-left origin), and a canvas unit is
// `scaleFactor()` pixels. Root canvases draw, and take pointer hits, in ascending `sortingOrder`
// (equal orders: in the order they were enabled); a higher order lies on top. A Canvas below another one
// is an ordinary part of its parent's tree.
class Canvas : public Behaviour<Canvas> {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width of the reference, 1 its height, between blends them (logarithmically).
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    Canvas() = default;
    Canvas(const Canvas& other) = default;
    ~Canvas() override;

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The screen in canvas units.
    glm::vec2 size() const;
    Rect rect() const { return {glm::vec2(0.0f), size()}; }
    bool isRootCanvas() const;

    // Enabled root canvases, bottom first (drawing order); the hit test walks it backwards.
    static std::vector<Canvas*> RootCanvasesInOrder();

    // The scale factor for a screen of `screen` pixels.
    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enableSerial_ = 0;
};

}  // namespace engine
