#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace uiart {

// An RGBA picture being painted, premultiplied, top row first; pixel (x, y) covers [x, x+1) x [y, y+1).
class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints a straight-alpha colour over the pixel with `coverage` 0..1.
    void Blend(int x, int y, const glm::vec4& color, float coverage);
    // Straight-alpha colour of a pixel.
    glm::vec4 At(int x, int y) const;
    // Copies `other` with its top-left corner at (x, y).
    void Place(const Raster& other, int x, int y);

    // False with `error` naming the file when it cannot be written.
    bool WritePng(const std::filesystem::path& path, std::string& error) const;

private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace uiart
