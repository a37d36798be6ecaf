// White glyphs for buttons, drawn on a 128-pixel grid with a soft shadow beneath so they stand out on any
// button colour. Screens may tint them.
#include <cmath>
#include <numbers>

#include "Paint.h"
#include "SpriteRecipe.h"

namespace uiart {
namespace {

// The shapes are written in fixed coordinates for this size and do not follow it if it changes.
constexpr int kSize = 128;
using V = glm::vec2;

// The shadow is the same shape moved down 5 pixels, so a glyph needs free space beneath it. The
// gradient is tied to the grid and not to the shape, which gives all icons the same shade at the
// same height.
void PaintGlyph(Raster& r, const Sdf& shape) {
    Soft(r, sdf::Translate(shape, {0, 5}), Solid(Hex(0x0B2545, 0.30f)), 2.5f);
    Fill(r, shape, Vertical(Hex(0xFFFFFF), Hex(0xE6EFFA), 14, 114));
}

// Eight copies of one tooth, turned about the centre in steps of 45 degrees. The hole is cut last,
// from the finished union.
Sdf Gear() {
    const V c(64, 62);
    std::vector<Sdf> parts = {sdf::Circle(c, 36)};
    for (int i = 0; i < 8; ++i) {
        parts.push_back(sdf::Rotate(sdf::RoundBox(c + V(0, -44), {10, 12}, 4), c, i * 45.0f));
    }
    return sdf::Subtract(sdf::Union(std::move(parts)), sdf::Circle(c, 15));
}

// The second rectangle carries the door cut past the floor at y = 104. Without it the door's
// rounded lower corners would leave slivers of wall at the bottom.
Sdf Home() {
    const Sdf roof = sdf::Offset(sdf::Polygon({{64, 22}, {106, 60}, {22, 60}}), 6);
    const Sdf body = sdf::RoundRect({32, 54}, {96, 104}, 7);
    const Sdf chimney = sdf::RoundRect({82, 26}, {96, 50}, 3);
    const Sdf door = sdf::RoundRect({54, 74}, {74, 104}, 5);
    return sdf::Subtract(sdf::Union({roof, body, chimney}), sdf::Union(door, sdf::RoundRect({54, 96}, {74, 120}, 0)));
}

Sdf Pause() { return sdf::Union(sdf::RoundRect({32, 24}, {55, 100}, 8), sdf::RoundRect({73, 24}, {96, 100}, 8)); }

// The corners average x = (44 + 44 + 96) / 3, about 61, so the weight of the triangle sits near
// the middle of the grid although its extent is centred on 70.
Sdf Play() { return sdf::Offset(sdf::Polygon({{44, 32}, {44, 92}, {96, 62}}), 8); }

Sdf Video() {
    const Sdf body = sdf::RoundRect({14, 34}, {84, 90}, 12);
    // The offset of 5 brings the lens tip from x = 88 to 83, just inside the body's edge at 84, so
    // the two parts join.
    const Sdf lens = sdf::Offset(sdf::Polygon({{88, 62}, {110, 44}, {110, 80}}), 5);
    const Sdf reel = sdf::Circle({36, 50}, 7);
    return sdf::Subtract(sdf::Union(body, lens), reel);
}

Sdf Car() {
    const Sdf lower = sdf::RoundRect({12, 56}, {116, 90}, 13);
    const Sdf cabin = sdf::Offset(sdf::Polygon({{34, 60}, {46, 34}, {80, 34}, {96, 60}}), 5);
    const Sdf windows = sdf::Union(sdf::Offset(sdf::Polygon({{43, 57}, {51, 40}, {61, 40}, {61, 57}}), 1.5f),
                                   sdf::Offset(sdf::Polygon({{68, 57}, {68, 40}, {78, 40}, {88, 57}}), 1.5f));
    const Sdf wheelWells = sdf::Union(sdf::Circle({38, 92}, 19), sdf::Circle({90, 92}, 19));
    const Sdf wheels = sdf::Union(sdf::Subtract(sdf::Circle({38, 92}, 14), sdf::Circle({38, 92}, 5)),
                                  sdf::Subtract(sdf::Circle({90, 92}, 14), sdf::Circle({90, 92}, 5)));
    // The wheels are added after the wells are cut, or the wells would erase them. Wells of radius
    // 19 around wheels of radius 14 leave a gap of 5 pixels.
    return sdf::Union(sdf::Subtract(sdf::Union(lower, cabin), sdf::Union(windows, wheelWells)), wheels);
}

Sdf Close() { return sdf::Union(sdf::Segment({36, 34}, {92, 90}, 11), sdf::Segment({92, 34}, {36, 90}, 11)); }

// Shared by SoundOn and SoundOff, so the speaker stays in place when the icon switches.
Sdf Speaker() {
    return sdf::Union(sdf::RoundRect({16, 46}, {40, 78}, 5), sdf::Offset(sdf::Polygon({{34, 48}, {60, 26}, {60, 98}, {34, 76}}), 4));
}

// The two waves share one centre and differ only in radius, 22 and 42, each spanning 48 degrees
// either side of straight right.
Sdf SoundOn() {
    return sdf::Union({Speaker(), sdf::Arc({62, 62}, 22, 6, 0, 48), sdf::Arc({62, 62}, 42, 6, 0, 48)});
}

// Reach is measured along each axis, not along the stroke: SoundOff's centre (92, 62) and reach 15
// give strokes between the corners (77, 47) and (107, 77).
Sdf Cross(V c, float reach, float halfWidth) {
    return sdf::Union(sdf::Segment(c - V(reach), c + V(reach), halfWidth),
                      sdf::Segment(c + V(reach, -reach), c + V(-reach, reach), halfWidth));
}

Sdf SoundOff() { return sdf::Union(Speaker(), Cross({92, 62}, 15, 6.5f)); }

// The right head and stem are the left ones moved by (50, -12). The beam climbs 14 over 59 pixels,
// nearly the same slope, and covers the tops of both stems.
Sdf Note() {
    const Sdf heads = sdf::Union(sdf::Rotate(sdf::Ellipse({40, 92}, {16, 12}), {40, 92}, -20),
                                 sdf::Rotate(sdf::Ellipse({90, 80}, {16, 12}), {90, 80}, -20));
    const Sdf stems = sdf::Union(sdf::RoundRect({48, 30}, {57, 92}, 2), sdf::RoundRect({98, 18}, {107, 80}, 2));
    const Sdf beam = sdf::Polygon({{48, 26}, {107, 12}, {107, 32}, {48, 46}});
    return sdf::Union({heads, stems, beam});
}

Sdf MusicOn() { return Note(); }

// The slash is cut out of the note with a gap around it, so it still reads at small sizes.
Sdf MusicOff() {
    // The cut uses 12 and the drawn slash 6, which leaves 6 clear pixels on each side.
    const V a(22, 20), b(108, 106);
    return sdf::Union(sdf::Subtract(Note(), sdf::Segment(a, b, 12)), sdf::Segment(a, b, 6));
}

Sdf Vibration() {
    const Sdf phone = sdf::Subtract(sdf::RoundRect({42, 22}, {86, 102}, 10), sdf::RoundRect({50, 32}, {78, 86}, 3));
    const Sdf button = sdf::Circle({64, 94}, 3.5f);
    // Mirroring about x = 64 puts the right-hand zigzag between 98 and 108, matching 20 to 30 on
    // the left.
    const Sdf left = sdf::Polyline({{30, 36}, {20, 49}, {30, 62}, {20, 75}, {30, 88}}, 4.5f);
    return sdf::Union({sdf::Union(phone, button), left, sdf::MirrorX(left, 64)});
}

Sdf Arrow() {
    // The shaft ends at x = 80, inside the head that starts at 70, so no seam shows.
    return sdf::Union(sdf::Segment({22, 62}, {80, 62}, 11), sdf::Offset(sdf::Polygon({{70, 32}, {104, 62}, {70, 92}}), 6));
}

Sdf Back() { return sdf::MirrorX(Arrow(), 64); }

Sdf Check() { return sdf::Polyline({{28, 64}, {52, 88}, {100, 38}}, 11); }

Sdf Plus() { return sdf::Union(sdf::Segment({64, 26}, {64, 98}, 11), sdf::Segment({28, 62}, {100, 62}, 11)); }

Sdf Hand() {
    // A pointing finger with a tap ring above it, for "tap to play".
    const Sdf finger = sdf::RoundRect({54, 30}, {72, 80}, 9);
    const Sdf palm = sdf::RoundRect({48, 66}, {96, 112}, 16);
    const Sdf knuckles = sdf::Union({sdf::RoundRect({72, 60}, {86, 80}, 7), sdf::RoundRect({84, 64}, {98, 84}, 7)});
    const Sdf thumb = sdf::Rotate(sdf::RoundRect({36, 68}, {52, 98}, 8), {50, 90}, -28);
    // Spans 70 degrees either side of straight up, leaving the ring open below where the finger
    // is.
    const Sdf ring = sdf::Arc({63, 32}, 22, 4, -90, 70);
    return sdf::Union({finger, palm, knuckles, thumb, ring});
}

Sdf Snowflake() {
    const V c(64, 62);
    std::vector<Sdf> parts = {sdf::Circle(c, 10)};
    for (int i = 0; i < 6; ++i) {
        // The -90 makes the first arm point up, since y grows downwards. For i = 0, dir is (0, -1)
        // and side is (1, 0), so the tip is (64, 12), the branches start at (64, 32) and they end
        // at (76, 20) and (52, 20).
        const float a = (i * 60.0f - 90.0f) * std::numbers::pi_v<float> / 180.0f;
        const V dir(std::cos(a), std::sin(a));
        const V side(-dir.y, dir.x);
        const V tip = c + dir * 50.0f;
        const V branch = c + dir * 30.0f;
        parts.push_back(sdf::Segment(c, tip, 6));
        parts.push_back(sdf::Segment(branch, branch + (dir + side) * 12.0f, 5));
        parts.push_back(sdf::Segment(branch, branch + (dir - side) * 12.0f, 5));
    }
    return sdf::Union(std::move(parts));
}

// The repair wrench beside the car on the continue screen.
Sdf Wrench() {
    const V head(84, 44);
    // The notch is cut from the head before the handle is joined, so it cannot bite into the
    // handle. The head's centre, both handle ends and the small hole all lie on the diagonal x + y
    // = 128.
    const Sdf jaw = sdf::Subtract(sdf::Circle(head, 25), sdf::Rotate(sdf::RoundBox(head + V(0, -20), {9, 20}, 3), head, 45));
    const Sdf handle = sdf::Segment({30, 98}, {74, 54}, 11);
    return sdf::Subtract(sdf::Union(jaw, handle), sdf::Circle({32, 96}, 4));
}

Sdf Heart() {
    // At y = 58 the lobes reach out to about x = 22 and 106, close to the triangle's upper corners
    // at 23 and 105, so the sides run on without a step.
    const Sdf lobes = sdf::Union(sdf::Circle({45, 50}, 24), sdf::Circle({83, 50}, 24));
    return sdf::Offset(sdf::Union(lobes, sdf::Polygon({{23, 58}, {105, 58}, {64, 100}})), 2);
}

// A circle of arrow turning clockwise, its head at the top.
Sdf Restart() {
    // The arc is centred on 120 degrees and reaches 150 each way, from -30 round to 270, which is
    // the top. There the ring passes through (64, 30), level with the tip of the arrowhead, and
    // the open 60 degrees lie ahead of it.
    const Sdf ring = sdf::Arc({64, 66}, 36, 10, 120, 150);
    const Sdf head = sdf::Offset(sdf::Polygon({{62, 12}, {62, 48}, {88, 30}}), 3);
    return sdf::Union(ring, head);
}

// A car seen from above, nose up, for the steering hints.
Sdf CarTop() {
    const Sdf body = sdf::RoundRect({42, 12}, {86, 116}, 18);
    const Sdf windscreen = sdf::Offset(sdf::Polygon({{50, 44}, {78, 44}, {74, 60}, {54, 60}}), 2);
    const Sdf rear = sdf::RoundRect({53, 90}, {75, 100}, 4);
    // The wheels overlap the body by 4 pixels and stand out by 8 on each side.
    const Sdf wheels = sdf::Union({sdf::RoundRect({34, 26}, {46, 48}, 4), sdf::RoundRect({82, 26}, {94, 48}, 4),
                                   sdf::RoundRect({34, 82}, {46, 104}, 4), sdf::RoundRect({82, 82}, {94, 104}, 4)});
    return sdf::Union(sdf::Subtract(body, sdf::Union(windscreen, rear)), wheels);
}

// The shape function is called when the sprite is painted, not when the list is built. The lambda
// holds a copy of the function pointer, so the recipe can outlive this call.
SpriteRecipe Glyph(const char* name, Sdf (*shape)()) {
    return {std::string("icon_") + name, kSize, kSize, {0, 0, 0, 0}, [shape](Raster& r) { PaintGlyph(r, shape()); }};
}

}  // namespace

// The sprite name comes from the string and need not match the function: "tap" is drawn by Hand
// and "settings" by Gear.
std::vector<SpriteRecipe> IconSprites() {
    return {
        Glyph("settings", Gear),   Glyph("home", Home),          Glyph("pause", Pause),
        Glyph("play", Play),       Glyph("video", Video),        Glyph("car", Car),
        Glyph("close", Close),     Glyph("sound_on", SoundOn),   Glyph("sound_off", SoundOff),
        Glyph("music_on", MusicOn), Glyph("music_off", MusicOff), Glyph("vibration", Vibration),
        Glyph("arrow", Arrow),     Glyph("back", Back),          Glyph("check", Check),
        Glyph("plus", Plus),       Glyph("tap", Hand),           Glyph("snowflake", Snowflake),
        Glyph("wrench", Wrench),   Glyph("heart", Heart),        Glyph("restart", Restart),
        Glyph("car_top", CarTop),
    };
}

}  // namespace uiart
