/*
 * Turns lines of text into one distance shape. Load must succeed before AddLine, which renders
 * each character to a distance bitmap and stores it with its place and slant. Shape copies the
 * glyphs into its closure, so it outlives the field but does not see lines added later; there
 * Sample reads each glyph and the smallest distance wins.
 */
#include "TextField.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace uiart {
namespace {

constexpr int kPadding = 24;          // pixels of distance kept around each glyph
constexpr unsigned char kOnEdge = 128;
// A byte b stands for (128 - b) / 5 pixels, from 25.4 inside to 25.6 outside, so the padding of 24
// fits the range.
constexpr float kPerPixel = 5.0f;     // stored steps per pixel of distance

}  // namespace

bool TextField::Load(const std::filesystem::path& font, std::string& error) {
    std::ifstream in(font, std::ios::binary);
    font_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font_.empty() || !stbtt_InitFont(&info, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0))) {
        error = "cannot read the font " + font.string();
        return false;
    }
    return true;
}

void TextField::AddLine(const std::string& text, glm::vec2 baseline, float pixelHeight, float tracking, float slant) {
    stbtt_fontinfo info;
    // The font info points into font_, so it is rebuilt on each call; a stored one would point at
    // the wrong bytes after the field is copied.
    stbtt_InitFont(&info, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
        // Tracking goes between letters, not after the last: four letters at 6 add 18 pixels.
        width += advance * scale + (i + 1 < text.size() ? tracking : 0.0f);
    }
    float x = baseline.x - width / 2.0f;
    for (char c : text) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* bitmap = stbtt_GetCodepointSDF(&info, scale, c, kPadding, kOnEdge, kPerPixel, &w, &h, &xoff, &yoff);
        // A character without an outline, such as a space, yields no bitmap but still advances x.
        if (bitmap) {
            Glyph g;
            g.width = w;
            g.height = h;
            g.origin = {x + xoff, baseline.y + yoff};
            g.slant = slant;
            g.baseline = baseline.y;
            g.distance.resize(static_cast<std::size_t>(w) * h);
            for (int k = 0; k < w * h; ++k) {
                g.distance[k] = (kOnEdge - static_cast<float>(bitmap[k])) / kPerPixel;
            }
            stbtt_FreeSDF(bitmap, nullptr);
            glyphs_.push_back(std::move(g));
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        x += advance * scale + tracking;
    }
}

float TextField::Sample(const Glyph& g, glm::vec2 p) {
    // Undo the slant: a point above the baseline belongs to the glyph shifted right.
    const glm::vec2 q = p - g.origin - glm::vec2(g.slant * (g.baseline - p.y), 0.0f) - glm::vec2(0.5f);
    // Off the bitmap the padding stands in for the distance, so growth plus blur must stay below
    // 24. The logo's shadow uses 14 + 6 = 20.
    if (q.x < 0 || q.y < 0 || q.x > g.width - 1 || q.y > g.height - 1) {
        return kPadding;
    }
    const int x0 = static_cast<int>(q.x), y0 = static_cast<int>(q.y);
    const int x1 = std::min(x0 + 1, g.width - 1), y1 = std::min(y0 + 1, g.height - 1);
    const float fx = q.x - x0, fy = q.y - y0;
    auto at = [&](int x, int y) { return g.distance[static_cast<std::size_t>(y) * g.width + x]; };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

Sdf TextField::Shape() const {
    return [glyphs = glyphs_](glm::vec2 p) {
        float d = static_cast<float>(kPadding);
        for (const Glyph& g : glyphs) {
            d = std::min(d, Sample(g, p));
        }
        return d;
    };
}

}  // namespace uiart
