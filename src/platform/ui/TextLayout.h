#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How to lay a text out, all lengths in canvas units.
struct TextSettings {
    int fontSize = 40;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Canvas pixels per canvas unit: glyphs are rasterised at fontSize × this.
    float pixelsPerUnit = 1.0f;
};

// A UTF-8 text broken into lines (at spaces, at explicit line breaks, and between CJK characters) and
// placed in a rectangle. Positions are in canvas units relative to the rectangle.
class TextLayout {
public:
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        glm::vec2 origin{0.0f};  // the pen on the baseline
    };

    static TextLayout Build(Font& font, std::string_view utf8, const TextSettings& settings, const Rect& rect);
    // The size the text needs unwrapped (width) or wrapped to `width` (height), in canvas units.
    static glm::vec2 Measure(Font& font, std::string_view utf8, const TextSettings& settings, float width);
    // The largest size in min..max at which the text fits `rect` without dropping or overflowing lines;
    // `min` when none does.
    static int BestFitSize(Font& font, std::string_view utf8, TextSettings settings, const Rect& rect, int min,
                           int max);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lineCount_; }
    // Bounds of the kept lines (their advance widths and line heights).
    glm::vec2 size() const { return size_; }
    // Some line was dropped or runs outside the rectangle.
    bool overflows() const { return overflows_; }
    // Canvas units per pixel of the glyph metrics.
    float unitsPerPixel() const { return unitsPerPixel_; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;  // one past the last character drawn
        float width = 0.0f;   // pixels
    };
    // `text` broken into lines no wider than `maxWidth` pixels (when wrapping).
    static std::vector<Line> Break(Font& font, const std::u32string& text, const TextSettings& settings, int pixelSize,
                                   float maxWidth);
    static int PixelSize(const TextSettings& settings);

    std::vector<PlacedGlyph> glyphs_;
    int lineCount_ = 0;
    glm::vec2 size_{0.0f};
    bool overflows_ = false;
    float unitsPerPixel_ = 1.0f;
};

}  // namespace engine
