#pragma once
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace engine {

enum class TextEffect { None, Shadow, Outline };

// A UTF-8 label. With best fit on, the size shrinks from `resizeTextMaxSize` down to `resizeTextMinSize`
// until the text fits the rectangle. The effect draws under the text in `effectColor`, offset by
// `effectDistance` (the outline in all four diagonal directions).
class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    std::shared_ptr<Font> font;  // null: Font::Default()
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    TextEffect effect = TextEffect::None;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{2.0f, -2.0f};

    Text() { raycastTarget = false; }

    // The size the text is drawn at in its rectangle (best fit applied).
    int DrawnFontSize() const;
    // The width of the unwrapped text and the height of the text wrapped to the rectangle, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The text laid out in its rectangle as it is drawn.
    TextLayout Layout() const;
    // What the glyphs cover in own units (the effect left out); empty without glyphs.
    Rect InkRect() const;

    void Populate(UiMeshBuilder& builder, const Rect& rect) const override;

private:
    Font* ResolvedFont() const;
    TextSettings SettingsFor(int size, float pixelsPerUnit) const;
    int DrawnFontSize(Font& font, const Rect& rect, float pixelsPerUnit) const;
    // This label's rectangle and screen pixels per unit, from its place on the canvas.
    Rect OwnRect() const;
    float OwnPixelsPerUnit() const;
    void AddGlyphs(UiMeshBuilder& builder, const TextLayout& layout, const glm::vec2& offset,
                   const glm::vec4& tint) const;
    // The quad one glyph is drawn in.
    static Rect GlyphQuad(const TextLayout::PlacedGlyph& placed, float unitsPerPixel, const glm::vec2& offset);
};

}  // namespace engine
