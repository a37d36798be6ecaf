#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace engine {

// A picture for images: a rectangle of a texture with an optional 9-slice border. Sprites made here
// (from files or drawn in code) share the UI atlas, so a screen of them draws in few calls.
class Sprite {
public:
    // `rect` in texture pixels (bottom-left origin); `border` in pixels as left, bottom, right, top.
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const glm::vec4& border = glm::vec4(0.0f),
           float pixelsPerUnit = 100.0f, std::string name = {});

    // A whole texture as one sprite (its own texture, e.g. a render target's).
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    // A PNG packed into the UI atlas; null with `error` naming the file when it cannot be read. Where
    // images are not decoded (headless) it keeps only the picture's size, on a texture of its own.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& path, std::string& error,
                                        const glm::vec4& border = glm::vec4(0.0f));
    // White shapes with soft edges (tint them with the image colour), packed into the UI atlas.
    // A rounded rectangle of `size` pixels; its border is the corner radius, so it slices cleanly.
    static std::shared_ptr<Sprite> RoundedRect(glm::ivec2 size, int radius, std::string name = "RoundedRect");
    static std::shared_ptr<Sprite> Circle(int diameter, std::string name = "Circle");
    // A ring of `thickness` pixels, e.g. for radial timers.
    static std::shared_ptr<Sprite> Ring(int diameter, int thickness, std::string name = "Ring");
    // The edge of a rounded rectangle, `thickness` pixels wide (outlines over buttons); slices like RoundedRect.
    static std::shared_ptr<Sprite> RoundedFrame(glm::ivec2 size, int radius, int thickness, std::string name = "RoundedFrame");
    // A small white square in the UI atlas: what an image without a sprite draws with, so plain
    // colours batch with everything else.
    static const std::shared_ptr<Sprite>& White();
    // Straight-alpha RGBA pixels (bottom row first) packed into the UI atlas.
    static std::shared_ptr<Sprite> FromPixels(glm::ivec2 size, const std::vector<std::uint8_t>& rgba,
                                              const glm::vec4& border, std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const glm::vec4& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The size in pixels and the texture coordinates of its corners.
    glm::vec2 size() const { return rect_.size(); }
    Rect uv() const;
    // Texture coordinates at a normalised point of the sprite.
    glm::vec2 UvAt(const glm::vec2& t) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec4 border_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace engine
