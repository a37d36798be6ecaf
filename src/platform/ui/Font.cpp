/*
 * Opens FreeType faces and turns characters into glyphs that sit in the shared texture atlas.
 * GetGlyph answers from its cache; on a miss FaceFor picks a face, Sized sets its pixel size, and
 * Rasterise renders the bitmap and copies it to the atlas. Each list of faces is in order of
 * preference, and the first one also supplies the line metrics. A FreeType face holds one current
 * size at a time, so Sized has to run before metrics are read or a character is loaded.
 */
#include "platform/ui/Font.h"

#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/log/Log.h"
#include "platform/ui/TextureAtlas.h"

namespace engine {
namespace {

const std::filesystem::path kFonts = "/usr/share/fonts";
// Debian's homes of the faces we use: DejaVu for latin, a CJK face for the Chinese keys.
const std::vector<std::filesystem::path> kCjkFallbacks = {
    kFonts / "truetype/droid/DroidSansFallbackFull.ttf",
    kFonts / "truetype/wqy/wqy-microhei.ttc",
    kFonts / "opentype/noto/NotoSansCJK-Regular.ttc",
};

FT_Library Library(void* library) { return static_cast<FT_Library>(library); }

// Keeps the order of the candidates. The error_code overload makes a path that cannot be examined
// count as missing instead of throwing.
std::vector<std::filesystem::path> Existing(std::vector<std::filesystem::path> candidates) {
    std::erase_if(candidates, [](const std::filesystem::path& p) {
        std::error_code ec;
        return !std::filesystem::is_regular_file(p, ec);
    });
    return candidates;
}

// The first existing CJK face after the given ones.
std::vector<std::filesystem::path> WithCjk(std::vector<std::filesystem::path> faces) {
    // An empty list stays empty: a bold list holding nothing but a CJK face would stop bold latin
    // text from falling back to the regular faces.
    const auto cjk = Existing(kCjkFallbacks);
    if (!faces.empty() && !cjk.empty()) {
        faces.push_back(cjk.front());
    }
    return faces;
}

}  // namespace

// Remembers the size last set on the face; 0 means none was set yet.
struct Font::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
};

Font::Font() = default;

// Faces go before the library, because FT_Done_FreeType destroys the faces still open and their
// handles would then dangle.
Font::~Font() {
    for (auto* faces : {&regular_, &bold_}) {
        for (auto& f : *faces) {
            FT_Done_Face(f->face);
        }
    }
    if (library_) {
        FT_Done_FreeType(Library(library_));
    }
}

std::shared_ptr<Font> Font::Load(const std::vector<std::filesystem::path>& regular,
                                 const std::vector<std::filesystem::path>& bold, std::string& error) {
    // FaceFor and Metrics call front() on the regular list without a check, so a font must have at
    // least one regular face.
    if (regular.empty()) {
        error = "font: no regular face given";
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    FT_Library library = nullptr;
    if (const FT_Error e = FT_Init_FreeType(&library)) {
        error = "font: FreeType did not start (error " + std::to_string(e) + ")";
        return nullptr;
    }
    // Stored before any face is opened, so that an early return lets the destructor release the
    // library and the faces opened so far.
    font->library_ = library;
    const auto open = [&](const std::vector<std::filesystem::path>& paths, std::vector<std::unique_ptr<Face>>& into) {
        for (const auto& path : paths) {
            auto face = std::make_unique<Face>();
            // Index 0 takes the first face of a .ttc collection. A face that fails to open is not
            // added, so the destructor meets opened ones only.
            if (const FT_Error e = FT_New_Face(library, path.c_str(), 0, &face->face)) {
                error = "font: cannot open " + path.string() + " (FreeType error " + std::to_string(e) + ")";
                return false;
            }
            into.push_back(std::move(face));
        }
        return true;
    };
    if (!open(regular, font->regular_) || !open(bold, font->bold_)) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    // A failed search is remembered too: later calls return null without looking or logging again.
    if (tried) {
        return font;
    }
    tried = true;
    std::vector<std::filesystem::path> regular;
    // A variable that is set but empty counts as unset. Its path goes first, so it wins over
    // DejaVu when the file exists.
    if (const char* own = std::getenv("SNOWSWEEP_FONT"); own && *own) {
        regular.emplace_back(own);
    }
    regular.push_back(kFonts / "truetype/dejavu/DejaVuSans.ttf");
    std::vector<std::filesystem::path> found = Existing(regular);
    if (found.empty()) {
        std::string looked;
        for (const auto& p : regular) {
            looked += (looked.empty() ? "" : ", ") + p.string();
        }
        Log::Error("ui: no font found (looked for " + looked +
                   "); install fonts-dejavu-core or set SNOWSWEEP_FONT; texts are not drawn");
        return nullptr;
    }
    // Bold is looked for beside the chosen regular face. When it is not there the bold list stays
    // empty and bold text uses the regular faces.
    const auto bold = Existing({found.front().parent_path() / "DejaVuSans-Bold.ttf"});
    std::string error;
    font = Load(WithCjk({found.front()}), WithCjk(bold), error);
    if (!font) {
        Log::Error("ui: " + error + "; texts are not drawn");
    }
    return font;
}

// Glyph index 0 is FreeType's answer for a character the face lacks, so the first face with a
// non-zero index wins. One list is searched per call: with bold faces present, a bold request does
// not go on to the regular ones.
Font::Face* Font::FaceFor(char32_t codepoint, FontStyle style) const {
    const auto& faces = style == FontStyle::Bold && !bold_.empty() ? bold_ : regular_;
    for (const auto& f : faces) {
        if (FT_Get_Char_Index(f->face, codepoint) != 0) {
            return f.get();
        }
    }
    return faces.front().get();  // draws the face's missing-character box
}

bool Font::HasGlyph(char32_t codepoint) const {
    for (const auto& f : regular_) {
        if (FT_Get_Char_Index(f->face, codepoint) != 0) {
            return true;
        }
    }
    return false;
}

// Setting the size is skipped when the face already has it. The width of 0 tells FreeType to use
// the height for both.
Font::Face& Font::Sized(Face& face, int pixelSize) {
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }
    return face;
}

// Taken from the first face alone, so line spacing stays the same when some characters come from a
// fallback. FreeType gives these values in 1/64 pixel: 960 becomes 15.
LineMetrics Font::Metrics(int pixelSize, FontStyle style) {
    Face& face = Sized(*(style == FontStyle::Bold && !bold_.empty() ? bold_ : regular_).front(), pixelSize);
    const FT_Size_Metrics& m = face.face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

// The reference stays valid while the font lives, since a map does not move its entries on
// insertion and nothing here erases them. Empty results are cached as well, so a character that
// failed to load is not tried again.
const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize, FontStyle style) {
    const Key key{codepoint, pixelSize, style};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    return glyphs_.emplace(key, Rasterise(*FaceFor(codepoint, style), codepoint, pixelSize)).first->second;
}

Glyph Font::Rasterise(Face& face, char32_t codepoint, int pixelSize) {
    Glyph glyph;
    FT_Face f = Sized(face, pixelSize).face;
    if (FT_Load_Char(f, codepoint, FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    // The slot belongs to the face and the next load overwrites it, so metrics and pixels are
    // copied out here.
    const FT_GlyphSlot slot = f->glyph;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    glyph.size = glm::vec2(size);
    // A space ends here: it has an advance but no bitmap, and a glyph without a page still moves
    // the pen.
    if (size.x == 0 || size.y == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return glyph;
    }
    // White with the coverage as alpha, bottom row first like every texture.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4, 255);
    for (int y = 0; y < size.y; ++y) {
        // Rows are stepped by pitch, which may be larger than the width. With 3 rows, y = 0 reads
        // bitmap row 2, the lowest.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(size.y - 1 - y) * bitmap.pitch;
        for (int x = 0; x < size.x; ++x) {
            // Only the fourth byte of a pixel changes: at width 4, x = 1 and y = 2 give pixel 9,
            // byte 39.
            rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] = row[x];
        }
    }
    const TextureAtlas::Slot placed = TextureAtlas::Shared().Add(size, rgba.data());
    // Without a place in the atlas the glyph keeps its metrics and has no page.
    if (placed.page) {
        const float page = static_cast<float>(TextureAtlas::Shared().pageSize());
        glyph.page = placed.page;
        glyph.uv = {placed.pixels.min / page, placed.pixels.max / page};
    }
    return glyph;
}

}  // namespace engine
