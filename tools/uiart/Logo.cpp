// The game's title: two chunky lines with a thick navy outline, a drop shadow and a snowflake.
#include "Paint.h"
#include "SpriteRecipe.h"
#include "TextField.h"

namespace uiart {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 470;

void PaintTitle(Raster& r, const TextField& text) {
    const Sdf shape = text.Shape();
    const glm::vec4 navy = Hex(0x1B3763);
    Soft(r, sdf::Translate(sdf::Offset(shape, 14), {0, 12}), Solid(Hex(0x0B1A33, 0.45f)), 6.0f);
    Fill(r, sdf::Offset(shape, 14), Solid(navy));
    Fill(r, sdf::Translate(shape, {0, 6}), Solid(Hex(0x7FA7D6)));  // the letters' thickness
    // The upper line is snow, the lower one sunshine.
    Fill(r, sdf::Subtract(shape, sdf::Below(236)), Vertical(Hex(0xFFFFFF), Hex(0xCFE8FF), 30, 220));
    Fill(r, sdf::Intersect(shape, sdf::Below(236)), Vertical(Hex(0xFFE35A), Hex(0xFF9D1C), 250, 430));
}

}  // namespace

std::vector<SpriteRecipe> LogoSprites(const std::filesystem::path& font, std::string& error) {
    TextField text;
    if (!text.Load(font, error)) {
        return {};
    }
    text.AddLine("SNOW", {kWidth / 2.0f, 210}, 230, 6, 0.12f);
    text.AddLine("SWEEP", {kWidth / 2.0f, 420}, 200, 4, 0.12f);
    return {{"logo", kWidth, kHeight, {0, 0, 0, 0}, [text](Raster& r) { PaintTitle(r, text); }}};
}

}  // namespace uiart
