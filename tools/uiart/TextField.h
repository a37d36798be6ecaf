#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Sdf.h"

namespace uiart {

// Distances to lines of text set in a TrueType font, as a shape the painters can fill, outline and shadow.
class TextField {
public:
    // False with `error` when the font cannot be read.
    bool Load(const std::filesystem::path& font, std::string& error);

    // Adds `text` with its baseline centred on `baseline`, `pixelHeight` tall, glyphs `tracking` pixels apart
    // beyond the font's advance, slanted by `slant` (x shift per pixel above the baseline).
    void AddLine(const std::string& text, glm::vec2 baseline, float pixelHeight, float tracking, float slant);

    // The union of every line added so far.
    Sdf Shape() const;

private:
    struct Glyph {
        std::vector<float> distance;  // negative inside
        int width = 0;
        int height = 0;
        glm::vec2 origin{0.0f};  // top-left corner in the picture
        float slant = 0.0f;
        float baseline = 0.0f;
    };

    static float Sample(const Glyph& glyph, glm::vec2 p);

    std::vector<unsigned char> font_;
    std::vector<Glyph> glyphs_;
};

}  // namespace uiart
