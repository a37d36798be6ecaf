// Buttons: a face with a soft vertical gradient and a gloss band, over a darker lip at the bottom that
// reads as the button's thickness. Both shapes are sliced, so the lip keeps its height at any size.
#include <cstdint>

#include "Paint.h"
#include "SpriteRecipe.h"

namespace uiart {
namespace {

struct ButtonColors {
    const char* name;
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t lip;
};

constexpr ButtonColors kColors[] = {
    {"green", 0x7BE05A, 0x3DBB3F, 0x23893A},  {"blue", 0x5CC2FF, 0x2F8FEA, 0x1E5FB0},
    {"orange", 0xFFD548, 0xFFA424, 0xD0701A}, {"red", 0xFF7A7A, 0xEE4650, 0xB02A3A},
    {"purple", 0xBB8BFF, 0x8C55F0, 0x5F33B5}, {"grey", 0xD3DBE4, 0xAAB6C3, 0x7D8B9B},
};

constexpr int kSize = 160;
constexpr float kRadius = 44.0f;
constexpr float kLip = 14.0f;

void PaintButton(Raster& r, const ButtonColors& c) {
    const float s = static_cast<float>(kSize);
    Fill(r, sdf::RoundRect({0, kLip}, {s, s}, kRadius), Solid(Hex(c.lip)));
    const Sdf face = sdf::RoundRect({0, 0}, {s, s - kLip}, kRadius);
    Fill(r, face, Vertical(Hex(c.top), Hex(c.bottom), 8.0f, s - kLip - 8.0f));
    // The gloss: the upper part of the face, a little inset.
    Fill(r, sdf::Subtract(sdf::RoundRect({7, 5}, {s - 7, s - kLip - 7}, kRadius - 7), sdf::Below(56)),
         Vertical(Hex(0xFFFFFF, 0.38f), Hex(0xFFFFFF, 0.08f), 5.0f, 56.0f));
    // A fine light rim along the top edge lifts the face off the lip.
    Fill(r, sdf::Intersect(sdf::Outline(face, 1.2f), sdf::Subtract(face, sdf::Below(24))), Solid(Hex(0xFFFFFF, 0.35f)));
}

constexpr int kRound = 160;

void PaintRound(Raster& r, const ButtonColors& c) {
    const float radius = kRound / 2.0f - 2.0f;
    const glm::vec2 centre(kRound / 2.0f, radius + 2.0f);
    Fill(r, sdf::Circle(centre + glm::vec2(0, kLip - 4.0f), radius), Solid(Hex(c.lip)));
    const Sdf face = sdf::Circle(centre, radius);
    Fill(r, face, Vertical(Hex(c.top), Hex(c.bottom), centre.y - radius, centre.y + radius));
    const Sdf inner = sdf::Circle(centre, radius - 8.0f);
    Fill(r, sdf::Subtract(inner, sdf::Below(centre.y - 8.0f)),
         Vertical(Hex(0xFFFFFF, 0.38f), Hex(0xFFFFFF, 0.06f), centre.y - radius, centre.y - 8.0f));
}

}  // namespace

std::vector<SpriteRecipe> ButtonSprites() {
    std::vector<SpriteRecipe> sprites;
    const int lip = static_cast<int>(kLip);
    for (const ButtonColors& c : kColors) {
        sprites.push_back({std::string("button_") + c.name, kSize, kSize, {52, 52 + lip, 52, 52},
                           [c](Raster& r) { PaintButton(r, c); }});
        sprites.push_back({std::string("round_") + c.name, kRound, kRound, {0, 0, 0, 0},
                           [c](Raster& r) { PaintRound(r, c); }});
    }
    return sprites;
}

}  // namespace uiart
