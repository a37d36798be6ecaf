/*
 * Accumulates colours in a premultiplied float buffer and writes it out as an 8-bit PNG. Pixels
 * change through Blend alone, which Place also uses, while At divides the alpha back out for Place
 * and WritePng.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <stb/stb_image_write.h>

namespace uiart {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)) {}

void Raster::Blend(int x, int y, const glm::vec4& color, float coverage) {
    // Clipping here lets placed pictures hang over the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    glm::vec4& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Half-covered white over opaque black gives 0.5 grey with alpha 0.5 + 1 * 0.5 = 1.
    p = glm::vec4(glm::vec3(color) * a, a) + p * (1.0f - a);
}

// Does no bounds check, so (x, y) must lie inside the picture. Zero alpha returns clear black
// instead of dividing by zero.
glm::vec4 Raster::At(int x, int y) const {
    const glm::vec4& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return p.a > 0.0f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
}

void Raster::Place(const Raster& other, int x, int y) {
    for (int oy = 0; oy < other.height_; ++oy) {
        for (int ox = 0; ox < other.width_; ++ox) {
            const glm::vec4 c = other.At(ox, oy);
            Blend(x + ox, y + oy, c, 1.0f);
        }
    }
}

bool Raster::WritePng(const std::filesystem::path& path, std::string& error) const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec4 c = At(x, y);
            for (int k = 0; k < 4; ++k) {
                bytes[(static_cast<std::size_t>(y) * width_ + x) * 4 + k] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    if (!stbi_write_png(path.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace uiart
