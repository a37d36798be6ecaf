/*
 * Turns a label's string and style into glyph quads and answers size questions about it. Every
 * path goes through the same steps: pick a font, settle the size (best fit or fixed), pack the
 * fields into TextSettings, then let TextLayout measure or place the glyphs. Measuring and
 * Layout() read the rectangle and scale from the label's own object, while Populate takes them
 * from its caller and the builder. Nothing is cached here, so a changed field takes effect on the
 * next call.
 */
#include "platform/ui/Text.h"

#include <array>
#include <limits>
#include <optional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMeshBuilder.h"

namespace engine {

Font* Text::ResolvedFont() const { return font ? font.get() : Font::Default().get(); }

TextSettings Text::SettingsFor(int size, float pixelsPerUnit) const {
    TextSettings s;
    s.fontSize = size;
    s.style = fontStyle;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

Rect Text::OwnRect() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->rect() : Rect{};
}

// Without a RectTransform or a root canvas the scale falls back to 1, one pixel per unit.
float Text::OwnPixelsPerUnit() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

int Text::DrawnFontSize(Font& f, const Rect& rect, float pixelsPerUnit) const {
    if (!resizeTextForBestFit) {
        return fontSize;
    }
    return TextLayout::BestFitSize(f, text, SettingsFor(fontSize, pixelsPerUnit), rect, resizeTextMinSize,
                                   resizeTextMaxSize);
}

int Text::DrawnFontSize() const {
    Font* f = ResolvedFont();
    return f ? DrawnFontSize(*f, OwnRect(), OwnPixelsPerUnit()) : fontSize;
}

float Text::preferredWidth() const {
    Font* f = ResolvedFont();
    if (!f) {
        return 0.0f;
    }
    // The size is settled first, with the label's own wrap mode and rectangle; only then is
    // wrapping turned off. With best fit on, this is therefore the unwrapped width at the fitted
    // size, not at fontSize.
    TextSettings s = SettingsFor(DrawnFontSize(), OwnPixelsPerUnit());
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextLayout::Measure(*f, text, s, std::numeric_limits<float>::max()).x;
}

float Text::preferredHeight() const {
    Font* f = ResolvedFont();
    return f ? TextLayout::Measure(*f, text, SettingsFor(DrawnFontSize(), OwnPixelsPerUnit()), OwnRect().width()).y
             : 0.0f;
}

TextLayout Text::Layout() const {
    Font* f = ResolvedFont();
    if (!f) {
        return {};
    }
    const Rect rect = OwnRect();
    const float ppu = OwnPixelsPerUnit();
    return TextLayout::Build(*f, text, SettingsFor(DrawnFontSize(*f, rect, ppu), ppu), rect);
}

void Text::Populate(UiMeshBuilder& builder, const Rect& rect) const {
    Font* f = ResolvedFont();
    if (!f || text.empty()) {
        return;
    }
    const float ppu = builder.pixelsPerUnit();
    const TextLayout layout = TextLayout::Build(*f, text, SettingsFor(DrawnFontSize(*f, rect, ppu), ppu), rect);
    // The effect keeps its own colour but fades with the text: an effect alpha of 0.5 on text of
    // alpha 0.5 draws at 0.25.
    const glm::vec4 effectTint(glm::vec3(effectColor), effectColor.a * color.a);
    if (effect == TextEffect::Shadow) {
        AddGlyphs(builder, layout, effectDistance, effectTint);
    } else if (effect == TextEffect::Outline) {
        // The absolute value makes the signs of effectDistance irrelevant here: (2, -2) gives
        // copies at (2, 2), (-2, 2), (2, -2) and (-2, -2).
        const std::array<glm::vec2, 4> directions = {{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
        for (const glm::vec2& d : directions) {
            AddGlyphs(builder, layout, glm::abs(effectDistance) * d, effectTint);
        }
    }
    // Added last so that the text lies over its effect.
    AddGlyphs(builder, layout, glm::vec2(0.0f), color);
}

// bearing.y reaches from the baseline up to the glyph's top, so subtracting the height gives the
// bottom edge. With origin (100, 50), bearing (1, 9), size (10, 12), 0.5 units per pixel and no
// offset, the quad runs from (100.5, 48.5) to (105.5, 54.5).
Rect Text::GlyphQuad(const TextLayout::PlacedGlyph& placed, float unitsPerPixel, const glm::vec2& offset) {
    const Glyph& g = *placed.glyph;
    const glm::vec2 min = placed.origin + offset + glm::vec2(g.bearing.x, g.bearing.y - g.size.y) * unitsPerPixel;
    return {min, min + g.size * unitsPerPixel};
}

Rect Text::InkRect() const {
    const TextLayout layout = Layout();
    // The first quad starts the union by itself, so a default rectangle never stretches the
    // result.
    std::optional<Rect> ink;
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
        if (placed.glyph->page) {
            const Rect quad = GlyphQuad(placed, layout.unitsPerPixel(), glm::vec2(0.0f));
            ink = ink ? ink->Union(quad) : quad;
        }
    }
    return ink.value_or(Rect{});
}

void Text::AddGlyphs(UiMeshBuilder& builder, const TextLayout& layout, const glm::vec2& offset,
                     const glm::vec4& tint) const {
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
        const Glyph& g = *placed.glyph;
        // A glyph without a page has no picture to draw. Its neighbours stay put, as the layout
        // has already fixed every origin.
        if (!g.page) {
            continue;
        }
        builder.SetTexture(g.page);
        builder.AddQuad(GlyphQuad(placed, layout.unitsPerPixel(), offset), g.uv, tint);
    }
}

}  // namespace engine
