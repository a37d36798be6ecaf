/*
 * Makes textures from bytes, from image files or as a computed disc, and guards later changes to
 * their pixels. The pixel count is checked in FromPixels and SetPixels, not in the constructors.
 * Changes through SetPixels and EditPixels raise the version, by which a copy made earlier can be
 * told to be out of date. A texture may have a size but no pixels, when it shows a render target
 * or was loaded without decoding, so code that reads pixels must allow for an empty vector.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <stb/stb_image.h>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::Texture(int width, int height, const RenderTarget* target)
    : width_(width), height_(height), renderTarget_(target) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string& error) {
    // The cast comes first so that the product is computed as size_t and not as int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "texture of " + std::to_string(width) + "x" + std::to_string(height) + " cannot hold " +
                std::to_string(rgba.size()) + " bytes of RGBA pixels";
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

namespace {

bool& DecodesImages() {
    static bool decodes = true;
    return decodes;
}

}  // namespace

void Texture::SetDecodesImages(bool decode) { DecodesImages() = decode; }

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, std::string& error) {
    int width = 0, height = 0, channels = 0;
    if (!DecodesImages()) {
        // Reads the size without decoding, so a missing or unrecognised file still fails here as
        // it would when drawing.
        if (!stbi_info(path.string().c_str(), &width, &height, &channels)) {
            error = "cannot read the image " + path.string() + ": " + stbi_failure_reason();
            return nullptr;
        }
        return std::make_shared<Texture>(width, height, std::vector<std::uint8_t>{});
    }
    // The last argument asks for four channels whatever the file holds, which the stride below
    // relies on.
    stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = "cannot read the image " + path.string() + ": " + stbi_failure_reason();
        return nullptr;
    }
    // Image files start with the top row; textures start with the bottom one.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(stride * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + (height - 1 - y) * stride, data + y * stride, stride);
    }
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::SoftDisc(int size) {
    // A single pixel would lie in the very centre and come out as an opaque square, so 2 is the
    // least.
    const int n = std::max(2, size);
    // Weak pointers let a disc die with its last user; the entry stays and is filled again on the
    // next request.
    static std::map<int, std::weak_ptr<Texture>> made;
    if (std::shared_ptr<Texture> shared = made[n].lock()) {
        return shared;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(n) * n * 4, 255);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Samples at pixel centres, mapped to -1..1, which keeps the disc symmetric.
            const glm::vec2 p((x + 0.5f) / n * 2.0f - 1.0f, (y + 0.5f) / n * 2.0f - 1.0f);
            // Solid in the middle, smooth to nothing at the rim.
            const float t = std::clamp((1.0f - glm::length(p)) / 0.6f, 0.0f, 1.0f);
            // Only alpha is written, the colour stays white. Up to 0.4 from the centre t is 1 and
            // alpha 255; at 0.7 t is 0.5 and alpha about half; from 1 outwards it is 0. Adding 0.5
            // rounds to the nearest byte.
            pixels[(static_cast<std::size_t>(y) * n + x) * 4 + 3] =
                static_cast<std::uint8_t>(t * t * (3.0f - 2.0f * t) * 255.0f + 0.5f);
        }
    }
    auto texture = std::make_shared<Texture>(n, n, std::move(pixels));
    // With Repeat, the default, linear filtering at an edge would mix in pixels from the opposite
    // side.
    texture->wrap = TextureWrap::Clamp;
    made[n] = texture;
    return texture;
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba, std::string& error) {
    // Measures against the texture's size, not the pixels it holds, so one loaded without decoding
    // can be given pixels here.
    if (renderTarget_ || rgba.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        error = "texture of " + std::to_string(width_) + "x" + std::to_string(height_) +
                (renderTarget_ ? " shows a render target and has no pixels to replace"
                               : " cannot take " + std::to_string(rgba.size()) + " bytes of RGBA pixels");
        return false;
    }
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

std::vector<std::uint8_t>& Texture::EditPixels() {
    // Raised once per call, before the caller edits. Writing later through a kept reference leaves
    // the version as it is, so call again for each round of edits, and do not resize the vector.
    ++version_;
    return pixels_;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    // Transparent black stands for no pixels at all.
    if (pixels_.empty()) {
        return glm::vec4(0.0f);
    }
    // Coordinates outside the image take the nearest edge pixel, whatever `wrap` says; y = 0 is
    // the bottom row.
    const int cx = std::clamp(x, 0, width_ - 1);
    const int cy = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(cy) * width_ + cx) * 4;
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace engine
