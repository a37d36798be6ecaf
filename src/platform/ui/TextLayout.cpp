/*
 * Breaks decoded text into lines and places each glyph on a baseline inside a rectangle. Line
 * breaking works in whole font pixels, while the finished layout is in canvas units, so Build
 * converts the width on the way in and every metric on the way out. Measure and BestFitSize both
 * run a complete Build and read its size or overflow flag, which keeps them consistent with what
 * is drawn but makes each call cost a full layout.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Utf8.h"

namespace engine {
namespace {

// Tolerance for rounding, so text that fits exactly isn't wrapped, truncated or reported as
// overflowing.
constexpr float kSlack = 1e-3f;

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

int TextLayout::PixelSize(const TextSettings& settings) {
    // Rounded to a whole pixel size and never below 1: size 15 at 1.5 pixels per unit becomes 23.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.fontSize) * settings.pixelsPerUnit)));
}

std::vector<TextLayout::Line> TextLayout::Break(Font& font, const std::u32string& text, const TextSettings& settings,
                                                int pixelSize, float maxWidth) {
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines;
    Line line;
    std::size_t breakAt = std::string::npos;  // where the line may end: after a space or next to a CJK character
    float widthAtBreak = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            line.end = i;
            lines.push_back(line);
            // The newline belongs to neither line, and a newline at the very end leaves an empty
            // last line.
            line = {i + 1, i + 1, 0.0f};
            breakAt = std::string::npos;
            continue;
        }
        if (i > line.begin && (IsCjk(c) || IsCjk(text[i - 1])) && !IsSpace(c)) {
            breakAt = i;
            widthAtBreak = line.width;
        }
        const float advance = font.GetGlyph(c, pixelSize, settings.style).advance;
        // Spaces never trigger a wrap. The check against the line's start leaves at least one
        // character on each line, so the loop moves forward even when the width is zero. With
        // advances of 10 and a limit of 35, "ab cd" overflows at "c" and is cut after the space,
        // with a line width of 20.
        if (wrap && !IsSpace(c) && line.width + advance > maxWidth + kSlack && i > line.begin) {
            // Back to the last chance to break, or cut the word where it is.
            const std::size_t cut = breakAt != std::string::npos ? breakAt : i;
            line.end = cut;
            line.width = breakAt != std::string::npos ? widthAtBreak : line.width;
            lines.push_back(line);
            std::size_t next = cut;
            while (next < text.size() && IsSpace(text[next])) {
                ++next;
            }
            line = {next, next, 0.0f};
            breakAt = std::string::npos;
            // Characters after the cut are measured again for the new line, so its width starts
            // from zero.
            i = next - 1;  // the loop's ++i lands on `next`
            continue;
        }
        line.width += advance;
        line.end = i + 1;
        if (IsSpace(c)) {
            // The space hangs past the line's end when the line breaks here.
            breakAt = i + 1;
            widthAtBreak = line.width - advance;
        }
    }
    // The last line is added even when it is empty, so empty text still has one line and a height.
    line.end = text.size();
    lines.push_back(line);
    return lines;
}

TextLayout TextLayout::Build(Font& font, std::string_view utf8, const TextSettings& settings, const Rect& rect) {
    TextLayout layout;
    const std::u32string text = Utf8::Decode(utf8);
    const int px = PixelSize(settings);
    // The lower bound avoids a division by zero when the scale is 0.
    const float unit = 1.0f / std::max(settings.pixelsPerUnit, 1e-6f);
    layout.unitsPerPixel_ = unit;
    const LineMetrics metrics = font.Metrics(px, settings.style);
    const float lineHeight = metrics.lineHeight * unit * settings.lineSpacing;
    const float ascender = metrics.ascender * unit;
    std::vector<Line> lines = Break(font, text, settings, px, rect.width() / unit);

    std::size_t kept = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
        // A height of 100 with lines of 30 keeps 3. The clamp to zero comes before the cast,
        // because a negative height can't be converted to an unsigned count.
        kept = std::min(kept, static_cast<std::size_t>(std::max(0.0f, std::floor(rect.height() / lineHeight + kSlack))));
    }
    const float height = static_cast<float>(kept) * lineHeight;
    float widest = 0.0f;
    for (std::size_t i = 0; i < kept; ++i) {
        widest = std::max(widest, lines[i].width * unit);
    }
    layout.lineCount_ = static_cast<int>(kept);
    layout.size_ = {widest, height};
    // Dropped lines count as overflow too, since after truncation the remaining height alone would
    // seem to fit.
    layout.overflows_ = kept < lines.size() || widest > rect.width() + kSlack || height > rect.height() + kSlack;

    const glm::vec2 align = AnchorFraction(settings.alignment);
    // The free height is split by the alignment: with 40 units spare, upper text starts at the top
    // edge, middle 20 below it and lower 40 below it.
    const float top = rect.max.y - (rect.height() - height) * (1.0f - align.y);
    for (std::size_t l = 0; l < kept; ++l) {
        // Each line is aligned by its own width. The pen's y is the baseline, one ascender below
        // the top of the line.
        glm::vec2 pen(rect.min.x + (rect.width() - lines[l].width * unit) * align.x,
                      top - ascender - static_cast<float>(l) * lineHeight);
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const Glyph& glyph = font.GetGlyph(text[i], px, settings.style);
            // Stores the glyph's address, not a copy, so the layout relies on the font keeping
            // that glyph in place.
            layout.glyphs_.push_back({&glyph, pen});
            pen.x += glyph.advance * unit;
        }
    }
    return layout;
}

glm::vec2 TextLayout::Measure(Font& font, std::string_view utf8, const TextSettings& settings, float width) {
    TextSettings open = settings;
    // The room below has no height, so truncation would drop the lines that are to be measured.
    open.verticalOverflow = VerticalWrapMode::Overflow;
    const Rect room{glm::vec2(0.0f), glm::vec2(width, 0.0f)};
    return Build(font, utf8, open, room).size();
}

int TextLayout::BestFitSize(Font& font, std::string_view utf8, TextSettings settings, const Rect& rect, int min,
                            int max) {
    int low = std::max(1, min);
    int high = std::max(low, max);
    int best = low;
    // Binary search that relies on smaller sizes fitting whenever a larger one does. From 10 to 40
    // it tries 25 first, then 33 if that fits or 17 if not. When nothing fits, the result is the
    // smallest size allowed.
    while (low <= high) {
        const int mid = (low + high) / 2;
        settings.fontSize = mid;
        if (!Build(font, utf8, settings, rect).overflows()) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
