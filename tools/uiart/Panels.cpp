// Surfaces the screens are laid out on: cards, bars, switches, ribbons and light effects. The white ones
// are meant to be tinted by the screen that uses them.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Paint.h"
#include "SpriteRecipe.h"

namespace uiart {
namespace {

const glm::vec4 kWhite = Hex(0xFFFFFF);
const glm::vec4 kShadow = Hex(0x0B2545, 0.28f);

// A white card with a soft shadow below it; the shadow lies inside the slice borders.
void PaintCard(Raster& r) {
    const Sdf card = sdf::RoundRect({16, 12}, {184, 180}, 44);
    Soft(r, sdf::Translate(card, {0, 7}), Solid(kShadow), 7.0f);
    Fill(r, card, Vertical(kWhite, Hex(0xEEF4FB), 12, 180));
}

// A recessed field inside a card: a flat tint with a faint inner shadow along its top.
void PaintInset(Raster& r) {
    const Sdf box = sdf::RoundRect({0, 0}, {120, 120}, 32);
    Fill(r, box, Solid(Hex(0xE3ECF6)));
    Fill(r, sdf::Subtract(box, sdf::Translate(box, {0, 4})), Solid(Hex(0x8FA6BF, 0.45f)));
}

void PaintPill(Raster& r, float width, float height, const ColorFn& color) {
    Fill(r, sdf::RoundRect({0, 0}, {width, height}, height / 2.0f), color);
}

void PaintSwitchTrack(Raster& r) {
    const Sdf track = sdf::RoundRect({0, 0}, {200, 100}, 50);
    Fill(r, track, Solid(kWhite));
    // Shade inside the top edge so the track reads as a groove the knob slides in.
    Fill(r, sdf::Subtract(track, sdf::Translate(sdf::Offset(track, -2), {0, 6})), Solid(Hex(0x0B2545, 0.18f)));
}

void PaintKnob(Raster& r) {
    const glm::vec2 c(50, 47);
    Soft(r, sdf::Circle(c + glm::vec2(0, 4), 40), Solid(Hex(0x0B2545, 0.35f)), 4.0f);
    Fill(r, sdf::Circle(c, 40), Vertical(kWhite, Hex(0xE4ECF5), 7, 87));
}

void PaintProgressFrame(Raster& r) {
    const Sdf outer = sdf::RoundRect({0, 0}, {120, 56}, 28);
    Fill(r, outer, Solid(kWhite));
    const Sdf track = sdf::RoundRect({6, 6}, {114, 50}, 22);
    Fill(r, track, Solid(Hex(0x294A70)));
    Fill(r, sdf::Subtract(track, sdf::Translate(track, {0, 5})), Solid(Hex(0x0B1E35, 0.5f)));
}

void PaintProgressFill(Raster& r) {
    const Sdf bar = sdf::RoundRect({0, 0}, {88, 44}, 22);
    Fill(r, bar, Vertical(Hex(0x8BEA5C), Hex(0x3CB83E), 0, 44));
    Fill(r, sdf::Subtract(sdf::RoundRect({8, 5}, {80, 24}, 10), sdf::Below(20)), Solid(Hex(0xFFFFFF, 0.35f)));
}

struct RibbonColors {
    const char* name;
    std::uint32_t top, bottom, tail, fold;
};

constexpr RibbonColors kRibbons[] = {
    {"red", 0xFF6F6F, 0xE43F4C, 0xC22F3D, 0x87202C},
    {"blue", 0x5FC0FF, 0x2C86E0, 0x2467BC, 0x163F7D},
    {"gold", 0xFFD95A, 0xFFAA22, 0xE08A16, 0x9A5710},
};

constexpr float kRibbonW = 560, kRibbonH = 170;

// A banner with folded tails: the band is in front, the notched tails hang lower behind its ends.
void PaintRibbon(Raster& r, const RibbonColors& c) {
    const float w = kRibbonW;
    const Sdf tail = sdf::Polygon({{2, 58}, {104, 58}, {104, 160}, {2, 160}, {36, 109}});
    const Sdf fold = sdf::Polygon({{74, 128}, {104, 128}, {104, 160}});
    for (const Sdf& side : {tail, sdf::MirrorX(tail, w / 2)}) {
        Soft(r, sdf::Translate(side, {0, 5}), Solid(kShadow), 4.0f);
        Fill(r, side, Solid(Hex(c.tail)));
    }
    for (const Sdf& side : {fold, sdf::MirrorX(fold, w / 2)}) {
        Fill(r, side, Solid(Hex(c.fold)));
    }
    const Sdf band = sdf::RoundRect({74, 16}, {w - 74, 130}, 10);
    Soft(r, sdf::Translate(band, {0, 6}), Solid(kShadow), 5.0f);
    Fill(r, band, Vertical(Hex(c.top), Hex(c.bottom), 16, 130));
    Fill(r, sdf::Subtract(sdf::RoundRect({82, 22}, {w - 82, 60}, 8), sdf::Below(56)), Solid(Hex(0xFFFFFF, 0.28f)));
    Fill(r, sdf::Intersect(sdf::RoundRect({74, 118}, {w - 74, 130}, 10), band), Solid(Hex(0x000000, 0.12f)));
}

void PaintGlow(Raster& r) {
    const glm::vec2 c(128, 128);
    Fill(r, sdf::Circle(c, 127), Radial(c, Hex(0xFFFFFF, 0.9f), Hex(0xFFFFFF, 0.0f), 127));
}

// Sun rays for rewards: twelve wedges that fade out towards the rim.
void PaintRays(Raster& r) {
    const glm::vec2 c(256, 256);
    std::vector<Sdf> wedges;
    for (int i = 0; i < 12; ++i) {
        const float a0 = (i * 30.0f - 6.0f) * std::numbers::pi_v<float> / 180.0f;
        const float a1 = (i * 30.0f + 6.0f) * std::numbers::pi_v<float> / 180.0f;
        wedges.push_back(sdf::Polygon({c, c + 400.0f * glm::vec2(std::cos(a0), std::sin(a0)),
                                       c + 400.0f * glm::vec2(std::cos(a1), std::sin(a1))}));
    }
    Fill(r, sdf::Intersect(sdf::Union(std::move(wedges)), sdf::Circle(c, 255)),
         Radial(c, Hex(0xFFFFFF, 0.85f), Hex(0xFFFFFF, 0.0f), 255));
}

// Top-to-bottom fade from opaque to clear, for shading behind titles.
void PaintFade(Raster& r) { Fill(r, sdf::RoundRect({-10, -10}, {26, 266}, 0), Vertical(kWhite, Hex(0xFFFFFF, 0.0f), 0, 256)); }

}  // namespace

std::vector<SpriteRecipe> PanelSprites() {
    std::vector<SpriteRecipe> sprites = {
        {"panel", 200, 200, {64, 72, 64, 60}, PaintCard},
        {"inset", 120, 120, {40, 40, 40, 40}, PaintInset},
        {"white", 8, 8, {0, 0, 0, 0}, [](Raster& r) { Fill(r, sdf::RoundRect({-4, -4}, {12, 12}, 0), Solid(kWhite)); }},
        {"pill", 96, 48, {24, 24, 24, 24}, [](Raster& r) { PaintPill(r, 96, 48, Solid(kWhite)); }},
        {"dot", 64, 64, {0, 0, 0, 0}, [](Raster& r) { Fill(r, sdf::Circle({32, 32}, 31), Vertical(kWhite, Hex(0xE6EDF5), 1, 63)); }},
        {"switch_track", 200, 100, {50, 50, 50, 50}, PaintSwitchTrack},
        {"switch_knob", 100, 100, {0, 0, 0, 0}, PaintKnob},
        {"progress_frame", 120, 56, {28, 28, 28, 28}, PaintProgressFrame},
        {"progress_fill", 88, 44, {22, 22, 22, 22}, PaintProgressFill},
        {"glow", 256, 256, {0, 0, 0, 0}, PaintGlow},
        // Countdown rings: plain white, tinted and filled radially by the screens.
        {"ring", 256, 256, {0, 0, 0, 0}, [](Raster& r) { Fill(r, sdf::Outline(sdf::Circle({128, 128}, 112), 15), Solid(kWhite)); }},
        {"rays", 512, 512, {0, 0, 0, 0}, PaintRays},
        {"fade", 16, 256, {0, 0, 0, 0}, PaintFade},
    };
    for (const RibbonColors& c : kRibbons) {
        sprites.push_back({std::string("ribbon_") + c.name, static_cast<int>(kRibbonW), static_cast<int>(kRibbonH),
                           {130, 0, 130, 0}, [c](Raster& r) { PaintRibbon(r, c); }});
    }
    return sprites;
}

}  // namespace uiart
