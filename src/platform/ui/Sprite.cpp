/*
 * Makes sprites, each a rectangle of pixels within a texture, from a whole texture, an image file
 * or shapes computed in code. The shape makers describe an outline as a signed distance function,
 * which is sampled into white RGBA pixels and handed to FromPixels. That step asks the shared
 * atlas for room and falls back to a separate texture when it gets no page. Drawing code then
 * turns the pixel rectangle into texture coordinates through UvAt.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/TextureAtlas.h"

namespace engine {
namespace {

// White pixels whose alpha is the coverage of the shape `inside` gives as a signed distance in pixels
// (negative inside), sampled at pixel centres with a one-pixel soft edge.
std::vector<std::uint8_t> Shape(glm::ivec2 size, const std::function<float(glm::vec2)>& distance) {
    // Colour stays white even where alpha ends up 0, so texture filtering along the edge does not
    // blend in a dark fringe.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4, 255);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float d = distance(glm::vec2(x, y) + 0.5f);
            // The outline itself (d = 0) gets half coverage; half a pixel inside gives 1, half a
            // pixel outside gives 0.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return rgba;
}

// Folds the point into one quadrant and measures from the inner box left after shrinking by the
// radius. For 20x20 with radius 5, the edge point (10, 0) gives q = (-5, 5) and distance 0, while
// the corner (0, 0) gives q = (5, 5) and about 2.07, outside.
float RoundedRectDistance(glm::vec2 p, glm::vec2 size, float radius) {
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 q = glm::abs(p - half) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const glm::vec4& border, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)), rect_(rect), border_(border), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    // Needs a non-null texture, and must read its size before the pointer is moved from below.
    const Rect rect{glm::vec2(0.0f), glm::vec2(texture->width(), texture->height())};
    return std::make_shared<Sprite>(std::move(texture), rect, glm::vec4(0.0f), 100.0f, std::move(name));
}

std::shared_ptr<Sprite> Sprite::FromPixels(glm::ivec2 size, const std::vector<std::uint8_t>& rgba,
                                           const glm::vec4& border, std::string name) {
    // Only the pointer is passed on, so `rgba` must hold size.x * size.y * 4 bytes.
    TextureAtlas::Slot slot = TextureAtlas::Shared().Add(size, rgba.data());
    if (!slot.page) {
        // Too big to share a page: a texture of its own.
        auto texture = std::make_shared<Texture>(size.x, size.y, rgba);
        slot = {texture, {glm::vec2(0.0f), glm::vec2(size)}};
    }
    return std::make_shared<Sprite>(slot.page, slot.pixels, border, 100.0f, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& path, std::string& error, const glm::vec4& border) {
    const std::shared_ptr<Texture> texture = Texture::Load(path, error);
    if (!texture) {
        return nullptr;
    }
    if (texture->pixels().empty()) {  // not decoded: nothing draws it, so it takes no room in the atlas
        return std::make_shared<Sprite>(texture, Rect{glm::vec2(0.0f), glm::vec2(texture->width(), texture->height())},
                                        border, 100.0f, path.stem().string());
    }
    return FromPixels({texture->width(), texture->height()}, texture->pixels(), border, path.stem().string());
}

std::shared_ptr<Sprite> Sprite::RoundedRect(glm::ivec2 size, int radius, std::string name) {
    // Limited to half the shorter side, so opposite borders never overlap: 20x10 with radius 8
    // gives 5.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(size.x, size.y) / 2));
    const glm::vec2 extent(size);
    const auto pixels = Shape(size, [&](glm::vec2 p) { return RoundedRectDistance(p, extent, r); });
    return FromPixels(size, pixels, glm::vec4(r), std::move(name));
}

std::shared_ptr<Sprite> Sprite::Circle(int diameter, std::string name) {
    const float r = static_cast<float>(diameter) * 0.5f;
    const auto pixels = Shape({diameter, diameter}, [r](glm::vec2 p) { return glm::length(p - r) - r; });
    return FromPixels({diameter, diameter}, pixels, glm::vec4(0.0f), std::move(name));
}

std::shared_ptr<Sprite> Sprite::Ring(int diameter, int thickness, std::string name) {
    const float r = static_cast<float>(diameter) * 0.5f;
    const float halfBand = static_cast<float>(thickness) * 0.5f;
    const auto pixels = Shape({diameter, diameter}, [=](glm::vec2 p) {
        // Distance from the band's centre line: diameter 100 and thickness 10 put it at 45, inking
        // radii 40 to 50.
        return std::abs(glm::length(p - r) - (r - halfBand)) - halfBand;
    });
    return FromPixels({diameter, diameter}, pixels, glm::vec4(0.0f), std::move(name));
}

std::shared_ptr<Sprite> Sprite::RoundedFrame(glm::ivec2 size, int radius, int thickness, std::string name) {
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(size.x, size.y) / 2));
    const float band = static_cast<float>(thickness);
    const glm::vec2 extent(size);
    const auto pixels = Shape(size, [&](glm::vec2 p) {
        const float d = RoundedRectDistance(p, extent, r);
        // Intersects the shape with everything no deeper than `band`. With band 4, depth 2 gives
        // -2 (inked) and depth 6 gives 2 (clear).
        return std::max(d, -band - d);
    });
    return FromPixels(size, pixels, glm::vec4(r), std::move(name));
}

const std::shared_ptr<Sprite>& Sprite::White() {
    // Built on the first call and shared from then on.
    static const std::shared_ptr<Sprite> white =
        FromPixels({4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 255), glm::vec4(0.0f), "White");
    return white;
}

Rect Sprite::uv() const { return {UvAt(glm::vec2(0.0f)), UvAt(glm::vec2(1.0f))}; }

glm::vec2 Sprite::UvAt(const glm::vec2& t) const {
    const glm::vec2 textureSize(texture_->width(), texture_->height());
    return rect_.At(t) / textureSize;
}

}  // namespace engine
