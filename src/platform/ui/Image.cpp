/*
 * Turns a sprite or a plain colour into quads and triangles for the canvas mesh. Populate sets the
 * texture first, then hands over to the builder method for the image type; sliced and filled
 * images fall back to the simple quad when there is no border or the fill is complete. Without a
 * sprite the shared white one is used, so the colour alone shows. Rectangles are local, with the
 * pivot at the origin and +y up.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMeshBuilder.h"

namespace engine {
namespace {

// Canvas units per sprite pixel: a sprite of 100 pixels per unit draws one pixel per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Texture coordinates at a point of `drawn`, spreading the sprite over it.
glm::vec2 UvFor(const Sprite* sprite, const Rect& drawn, const glm::vec2& p) {
    // The minimum corner maps to 0 and the maximum to 1; the lower bound on the size prevents a
    // division by zero.
    return sprite->UvAt((p - drawn.min) / glm::max(drawn.size(), glm::vec2(1e-6f)));
}

// The start direction of a radial fill, as an angle in radians (0 = right, counter-clockwise).
float RadialStart(int origin) {
    constexpr std::array<float, 4> kAngles = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
    // Origins outside 0..3 are clamped: 7 starts at the left like 3.
    return kAngles[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
}

// Where a ray from the centre of `r` at `angle` leaves it.
glm::vec2 OnBorder(const Rect& r, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const glm::vec2 half = r.size() * 0.5f;
    // Distance along the ray to a vertical side, and below to a horizontal one; the nearer is
    // where it leaves. The huge value stands for a side the ray runs parallel to. With half size
    // (50, 20) and angle 0 the result is 50 to the right of the centre.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.center() + d * std::min(tx, ty);
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    // A sprite 200 pixels wide at 50 pixels per unit becomes 400 units wide.
    RectTransform::Ensure(gameObject()).sizeDelta = sprite->size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
}

Rect Image::DrawnRect(const Rect& rect) const {
    // The height checks protect the two aspect divisions below. Sliced images keep the full
    // rectangle, as their corners must reach its edges.
    if (!preserveAspect || !sprite || sprite->size().y <= 0.0f || rect.empty() || type == ImageType::Sliced) {
        return rect;
    }
    const float spriteAspect = sprite->size().x / sprite->size().y;
    glm::vec2 size = rect.size();
    if (size.x / size.y > spriteAspect) {
        size.x = size.y * spriteAspect;
    } else {
        size.y = size.x / spriteAspect;
    }
    // Shrinks towards the pivot, which sits at the local origin.
    const glm::vec2 pivot = -rect.min / rect.size();
    // A 2:1 sprite in a 100 by 100 rectangle with pivot (0.5, 0) shrinks to 100 by 50 and runs
    // from (-50, 0) to (50, 50).
    const glm::vec2 min = -pivot * size;
    return {min, min + size};
}

void Image::Populate(UiMeshBuilder& builder, const Rect& rect) const {
    if (rect.empty()) {
        return;
    }
    builder.SetTexture((sprite ? *sprite : *Sprite::White()).texture());
    switch (type) {
        case ImageType::Simple:
            PopulateSimple(builder, rect);
            break;
        case ImageType::Sliced:
            PopulateSliced(builder, rect);
            break;
        case ImageType::Filled:
            PopulateFilled(builder, rect);
            break;
    }
}

void Image::PopulateSimple(UiMeshBuilder& builder, const Rect& rect) const {
    const Rect drawn = DrawnRect(rect);
    builder.AddQuad(drawn, (sprite ? *sprite : *Sprite::White()).uv(), color);
}

void Image::PopulateSliced(UiMeshBuilder& builder, const Rect& rect) const {
    if (!sprite || sprite->border() == glm::vec4(0.0f)) {
        PopulateSimple(builder, rect);
        return;
    }
    // The border's x, y, z and w are the left, bottom, right and top widths in sprite pixels.
    const glm::vec4 pixels = sprite->border();
    glm::vec4 units = pixels * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
    // Borders wider than the rectangle shrink together, so the corners never cross.
    const float fitX = units.x + units.z > rect.width() ? rect.width() / (units.x + units.z) : 1.0f;
    const float fitY = units.y + units.w > rect.height() ? rect.height() / (units.y + units.w) : 1.0f;
    // Each axis shrinks by its own factor: two borders of 30 in a width of 40 become 20 each,
    // which leaves the middle column empty.
    units *= glm::vec4(fitX, fitY, fitX, fitY);
    const std::array<float, 4> xs = {rect.min.x, rect.min.x + units.x, rect.max.x - units.z, rect.max.x};
    const std::array<float, 4> ys = {rect.min.y, rect.min.y + units.y, rect.max.y - units.w, rect.max.y};
    const glm::vec2 size = sprite->size();
    // Texture cuts use the unscaled pixel borders, so a shrunken corner still shows its whole
    // piece of the sprite.
    const std::array<float, 4> us = {0.0f, pixels.x / size.x, 1.0f - pixels.z / size.x, 1.0f};
    const std::array<float, 4> vs = {0.0f, pixels.y / size.y, 1.0f - pixels.w / size.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // Skips cells without area, such as those of a side whose border is 0.
            if (part.empty()) {
                continue;
            }
            const Rect uv{sprite->UvAt({us[column], vs[row]}), sprite->UvAt({us[column + 1], vs[row + 1]})};
            builder.AddQuad(part, uv, color);
        }
    }
}

void Image::PopulateFilled(UiMeshBuilder& builder, const Rect& rect) const {
    const Rect drawn = DrawnRect(rect);
    if (fillAmount_ <= 0.0f) {
        return;
    }
    if (fillAmount_ >= 1.0f) {
        PopulateSimple(builder, rect);
        return;
    }
    const Sprite* s = sprite ? sprite.get() : Sprite::White().get();
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = drawn;
        // At a fill of 0.25, a width from 0 to 200 gives 50 units: 0 to 50 from origin 0,
        // otherwise 150 to 200.
        const float length = drawn.size()[axis] * fillAmount_;
        if (fillOrigin == 0) {
            part.max[axis] = drawn.min[axis] + length;
        } else {
            part.min[axis] = drawn.max[axis] - length;
        }
        // Coordinates are relative to the whole drawn area, so the fill uncovers the sprite
        // instead of squeezing it into the part.
        builder.AddQuad(part, {UvFor(s, drawn, part.min), UvFor(s, drawn, part.max)}, color);
        return;
    }
    // A fan from the centre along the border, through every corner the sweep passes.
    const float start = RadialStart(fillOrigin);
    // Angles grow counter-clockwise, so a clockwise sweep counts down.
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * glm::two_pi<float>();
    std::vector<float> angles = {start};
    const glm::vec2 half = drawn.size() * 0.5f;
    // Angle of the top-right corner; symmetry gives the other three. They depend on the aspect and
    // are multiples of 45 degrees only for a square.
    const float cornerAngle = std::atan2(half.y, half.x);
    const std::array<float, 4> corners = {cornerAngle, glm::pi<float>() - cornerAngle, glm::pi<float>() + cornerAngle,
                                          glm::two_pi<float>() - cornerAngle};
    std::vector<float> crossed;
    // Two full turns are added because fmod keeps the sign of its input. From the bottom (-90
    // degrees) clockwise, a square's bottom-left corner at 225 gives -315 + 720 = 405, so it lies
    // 45 degrees along.
    for (float corner : corners) {
        // How far along the sweep the corner lies.
        float along = std::fmod((corner - start) * direction + 2.0f * glm::two_pi<float>(), glm::two_pi<float>());
        if (along > 0.0f && along < sweep) {
            crossed.push_back(along);
        }
    }
    // The corners were tested in counter-clockwise order, but the fan needs them in the order the
    // sweep meets them.
    std::sort(crossed.begin(), crossed.end());
    for (float along : crossed) {
        angles.push_back(start + direction * along);
    }
    angles.push_back(start + direction * sweep);
    const glm::vec2 centre = drawn.center();
    // Neighbouring angles have no corner between them, so both points lie on one side and the
    // triangle's outer edge follows the border. A quarter fill from the bottom of a square passes
    // one corner and gives two triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = OnBorder(drawn, angles[i]);
        const glm::vec2 b = OnBorder(drawn, angles[i + 1]);
        const std::array<UiVertex, 3> triangle = {{{centre, UvFor(s, drawn, centre), color},
                                                   {a, UvFor(s, drawn, a), color},
                                                   {b, UvFor(s, drawn, b), color}}};
        builder.AddPolygon(triangle);
    }
}

}  // namespace engine
