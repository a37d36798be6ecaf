#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuSlot.h"

namespace engine {

class RenderTarget;

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

// An RGBA8 image for materials. Rows are stored bottom row first, so uv (0, 0) is the first pixel.
// A texture made by a RenderTarget has no pixels of its own: it shows what the target drew.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    // From 8-bit RGBA pixels, bottom row first. Null with `error` when the sizes do not fit.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               std::string& error);
    // A PNG (or any image stb_image reads); null with `error` naming the file when it cannot be read.
    // Where nothing is drawn (SetDecodesImages(false), headless) only the file's header is read and
    // checked: the texture has the image's size but no pixels.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, std::string& error);
    static void SetDecodesImages(bool decode);
    // A white disc whose alpha falls off softly towards the rim: the blob shadow's and soft particles' look.
    // One texture per size while any material holds it: it must never be changed.
    static std::shared_ptr<Texture> SoftDisc(int size = 64);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    glm::vec4 GetPixel(int x, int y) const;
    // Replaces the pixels (8-bit RGBA, bottom row first) and marks the texture for upload; false with
    // `error` when they do not fit its size or it shows a render target.
    bool SetPixels(std::vector<std::uint8_t> rgba, std::string& error);
    // The pixels to change in place (a picture packed into a page), marked for upload; empty for a texture
    // that shows a render target.
    std::vector<std::uint8_t>& EditPixels();

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    // The render target drawing into this texture, if any.
    const RenderTarget* renderTarget() const { return renderTarget_; }

    std::uint64_t version() const { return version_; }
    const GpuSlot& gpu() const { return gpu_; }

private:
    friend class RenderTarget;
    Texture(int width, int height, const RenderTarget* target);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    const RenderTarget* renderTarget_ = nullptr;
    std::uint64_t version_ = 1;
    GpuSlot gpu_;
};

}  // namespace engine
