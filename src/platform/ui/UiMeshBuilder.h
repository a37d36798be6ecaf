#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiVertex.h"

namespace engine {

// Collects the shapes of a frame's graphics into as few textured triangle batches as the drawing order
// allows: a shape joins the latest batch of its texture unless a batch after that one overlaps it.
// Shapes are given in the graphic's own units; the builder moves them to screen pixels, multiplies their
// alpha and clips them to the current mask rectangle, so masks cost no extra draws.
class UiMeshBuilder {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;  // null: plain white
        std::vector<UiVertex> vertices;    // screen pixels
        std::vector<std::uint32_t> indices;
        Rect bounds;
    };

    // Where the following shapes go: own units to screen pixels, an alpha factor, the clip rectangle in
    // screen pixels (none: unclipped), and the canvas's pixels per unit.
    void SetPlacement(const glm::mat4& toScreen, float alpha, const std::optional<Rect>& clip,
                      float pixelsPerUnit = 1.0f);
    // Null: untextured (white).
    void SetTexture(std::shared_ptr<Texture> texture);
    // The canvas's screen pixels per unit, to rasterise text crisply. Element scales are left out, so a
    // label that animates its scale keeps its glyphs.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // A rectangle with texture coordinates `uv` (min at its bottom-left corner).
    void AddQuad(const Rect& rect, const Rect& uv, const glm::vec4& color);
    // A convex polygon, counter-clockwise or clockwise.
    void AddPolygon(std::span<const UiVertex> polygon);

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    // Starts a new frame; the batches' storage is kept for it.
    void Clear();

private:
    // Cuts `polygon` to `clip` in place (attributes interpolated along the cut edges); `spare` is scratch.
    static void ClipInto(std::vector<UiVertex>& polygon, const Rect& clip, std::vector<UiVertex>& spare);

    Batch& BatchFor(const Rect& bounds);

    glm::mat4 toScreen_{1.0f};
    float alpha_ = 1.0f;
    std::optional<Rect> clip_;
    float pixelsPerUnit_ = 1.0f;
    std::shared_ptr<Texture> texture_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    std::vector<UiVertex> scratch_;
    std::vector<UiVertex> clipped_;
};

}  // namespace engine
