// Coloured symbols that mean the same on every screen: the coin, the stars of a car's tier and the lock.
#include "Paint.h"
#include "SpriteRecipe.h"

namespace uiart {
namespace {

// The painters below use fixed coordinates on this grid, so changing the size alone does not scale
// the drawings.
constexpr int kSize = 128;
using V = glm::vec2;

// Painted from back to front, with y growing downwards. The edge disc sits 6 pixels lower than the
// rim and ends at 60 + 6 + 54 = 120, inside the 128-pixel sprite.
void PaintCoin(Raster& r) {
    const V c(64, 60);
    Fill(r, sdf::Circle(c + V(0, 6), 54), Solid(Hex(0xB86B0C)));  // the coin's edge, seen from slightly above
    Fill(r, sdf::Circle(c, 54), Solid(Hex(0xE8921A)));
    // The gradient runs from 60 - 46 = 14 to 60 + 46 = 106, exactly the height of this disc.
    Fill(r, sdf::Circle(c, 46), Vertical(Hex(0xFFE36A), Hex(0xFFB21F), 14, 106));
    Fill(r, sdf::Outline(sdf::Circle(c, 38), 2.5f), Solid(Hex(0xE99A1E, 0.8f)));
    const Sdf star = sdf::Offset(sdf::Star(c, 22, 10, 5), 2);
    // The pale copy goes down first, 2 pixels lower, so only a thin light edge shows beneath the
    // star.
    Fill(r, sdf::Translate(star, {0, 2}), Solid(Hex(0xFFF3B0, 0.9f)));
    Fill(r, star, Solid(Hex(0xEE9514)));
    // A shine across the upper left of the face.
    Fill(r, sdf::Arc(c, 40, 4, -135, 28), Solid(Hex(0xFFFFFF, 0.75f)));
}

// PaintStar scales its shine about the same centre, (64, 67), so the two must move together.
Sdf StarShape() { return sdf::Offset(sdf::Star({64, 67}, 52, 24, 5), 5); }

void PaintStar(Raster& r, std::uint32_t outline, std::uint32_t top, std::uint32_t bottom, float shine) {
    const Sdf star = StarShape();
    Soft(r, sdf::Translate(sdf::Offset(star, 5), {0, 4}), Solid(Hex(0x0B2545, 0.25f)), 2.5f);
    // The grown star is filled before the plain one, which leaves a rim of the outline colour
    // around it.
    Fill(r, sdf::Offset(star, 5), Solid(Hex(outline)));
    Fill(r, star, Vertical(Hex(top), Hex(bottom), 18, 112));
    if (shine > 0.0f) {
        const Sdf inner = sdf::Scale(star, {64, 67}, 0.62f);
        Fill(r, sdf::Subtract(sdf::Translate(inner, {0, -6}), sdf::Below(62)), Solid(Hex(0xFFFFFF, shine)));
    }
}

void PaintLock(Raster& r) {
    // The arc's ends lie at x = 64 - 24 = 40 and 64 + 24 = 88, where the two straight legs begin.
    // The legs run down to y = 70, and the body, painted later from y = 58, hides their ends.
    const Sdf shackle = sdf::Union({sdf::Arc({64, 50}, 24, 8, -90, 90), sdf::Segment({40, 50}, {40, 70}, 8),
                                    sdf::Segment({88, 50}, {88, 70}, 8)});
    Soft(r, sdf::Translate(shackle, {0, 4}), Solid(Hex(0x0B2545, 0.25f)), 2.5f);
    Fill(r, sdf::Offset(shackle, 3), Solid(Hex(0x56667A)));
    Fill(r, shackle, Vertical(Hex(0xE9EEF4), Hex(0x9AA9BA), 18, 70));
    const Sdf body = sdf::RoundRect({22, 58}, {106, 114}, 14);
    Soft(r, sdf::Translate(body, {0, 4}), Solid(Hex(0x0B2545, 0.25f)), 2.5f);
    Fill(r, sdf::Offset(body, 3), Solid(Hex(0xC06F10)));
    Fill(r, body, Vertical(Hex(0xFFDD55), Hex(0xF6A21E), 58, 114));
    Fill(r, sdf::Subtract(sdf::RoundRect({28, 63}, {100, 84}, 9), sdf::Below(78)), Solid(Hex(0xFFFFFF, 0.35f)));
    const Sdf keyhole = sdf::Union(sdf::Circle({64, 82}, 8), sdf::RoundRect({60, 82}, {68, 102}, 3));
    Fill(r, keyhole, Solid(Hex(0x8A4B0F)));
}

}  // namespace

// Both stars use the same painter and differ in colours and shine alone, so one can replace the
// other without its outline shifting.
std::vector<SpriteRecipe> BadgeSprites() {
    return {
        {"icon_coin", kSize, kSize, {0, 0, 0, 0}, PaintCoin},
        {"icon_star_filled", kSize, kSize, {0, 0, 0, 0}, [](Raster& r) { PaintStar(r, 0xD9730A, 0xFFE75E, 0xFFAA12, 0.35f); }},
        {"icon_star_empty", kSize, kSize, {0, 0, 0, 0}, [](Raster& r) { PaintStar(r, 0x8193A8, 0xDCE4EE, 0xB9C6D5, 0.0f); }},
        {"icon_lock", kSize, kSize, {0, 0, 0, 0}, PaintLock},
    };
}

}  // namespace uiart
