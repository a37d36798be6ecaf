/*
 * Turns a distance function and a colour function into painted pixels. Fill and Soft differ in the
 * ramp that maps distance to coverage; both pass it to Paint, which samples shape and colour at
 * pixel centres and blends the result into the raster. Later calls land over earlier ones, so
 * callers paint from back to front.
 */
#include "Paint.h"

#include <algorithm>

namespace uiart {
namespace {

template <typename Coverage>
void Paint(Raster& raster, const Sdf& shape, const ColorFn& color, Coverage coverage) {
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float c = coverage(shape(p));
            if (c > 0.0f) {
                raster.Blend(x, y, color(p), c);
            }
        }
    }
}

}  // namespace

glm::vec4 Hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

ColorFn Solid(glm::vec4 color) {
    return [=](glm::vec2) { return color; };
}

ColorFn Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
    return [=](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

ColorFn Radial(glm::vec2 centre, glm::vec4 inner, glm::vec4 outer, float radius) {
    return [=](glm::vec2 p) { return glm::mix(inner, outer, std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f)); };
}

void Fill(Raster& raster, const Sdf& shape, const ColorFn& color) {
    // The ramp is one pixel wide: d = -0.5 gives full coverage, 0 half, 0.5 none.
    Paint(raster, shape, color, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void Soft(Raster& raster, const Sdf& shape, const ColorFn& color, float blur) {
    Paint(raster, shape, color, [blur](float d) {
        // With blur 6, d = -6 gives t = 1, 0 gives 0.5 and 6 gives 0; blur must not be 0.
        const float t = std::clamp(0.5f - d / (2.0f * blur), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
}

}  // namespace uiart
