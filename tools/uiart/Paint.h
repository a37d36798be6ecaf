#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "Raster.h"
#include "Sdf.h"

namespace uiart {

// The colour of a fill at a point (straight alpha).
using ColorFn = std::function<glm::vec4(glm::vec2)>;

glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
glm::vec4 WithAlpha(glm::vec4 color, float alpha);

ColorFn Solid(glm::vec4 color);
// From `top` at y0 to `bottom` at y1 (y down), held beyond.
ColorFn Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1);
// From `inner` at the centre to `outer` at `radius`.
ColorFn Radial(glm::vec2 centre, glm::vec4 inner, glm::vec4 outer, float radius);

// Paints the inside of the shape with an anti-aliased one-pixel edge.
void Fill(Raster& raster, const Sdf& shape, const ColorFn& color);
// Paints with an edge that fades over `blur` pixels either side: shadows and glows.
void Soft(Raster& raster, const Sdf& shape, const ColorFn& color, float blur);

}  // namespace uiart
