#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace engine {

enum class FontStyle { Normal, Bold };

// One rasterised glyph: metrics in pixels at its size and, when it has ink, its place in the UI atlas.
struct Glyph {
    float advance = 0.0f;
    glm::vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's top-left corner, +y up
    glm::vec2 size{0.0f};     // bitmap size
    std::shared_ptr<Texture> page;
    Rect uv;
};

// Vertical metrics of a face at one pixel size.
struct LineMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;  // negative below the baseline
    float lineHeight = 0.0f;
};

// FreeType faces with fallbacks: a character missing from the first face is taken from the next one
// that has it (a CJK face after a latin one). Bold uses the bold faces when given, else the regular ones.
// Glyphs are rasterised on first use into the UI atlas and kept.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null with `error` naming the file when a face cannot be opened; `regular` must not be empty.
    static std::shared_ptr<Font> Load(const std::vector<std::filesystem::path>& regular,
                                      const std::vector<std::filesystem::path>& bold, std::string& error);
    // The game's font: DejaVu Sans (with its bold) and a CJK fallback where Debian installs them, or
    // $SNOWSWEEP_FONT. Null, with the reason logged once, when no face is found.
    static std::shared_ptr<Font> Default();

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, FontStyle style);
    LineMetrics Metrics(int pixelSize, FontStyle style);
    // Some face has the character.
    bool HasGlyph(char32_t codepoint) const;

private:
    struct Face;
    struct Key {
        char32_t codepoint;
        int pixelSize;
        FontStyle style;
        auto operator<=>(const Key&) const = default;
    };

    Font();
    Face* FaceFor(char32_t codepoint, FontStyle style) const;
    Face& Sized(Face& face, int pixelSize);
    Glyph Rasterise(Face& face, char32_t codepoint, int pixelSize);

    void* library_ = nullptr;
    std::vector<std::unique_ptr<Face>> regular_;
    std::vector<std::unique_ptr<Face>> bold_;
    std::map<Key, Glyph> glyphs_;
};

}  // namespace engine
