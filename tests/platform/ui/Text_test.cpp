/*
 * Checks UTF-8 decoding, then text measuring, line breaking, truncation, alignment and best-fit
 * sizing with a real font. The layout tests call TextLayout directly with a font, settings and a
 * rectangle, while the label tests go through a Text component on the fixture's canvas. Expected
 * values are mostly relations between measurements, such as one width against another, so they do
 * not depend on the font's exact metrics.
 */
#include "UiFixture.h"

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;

// Each byte of a broken sequence becomes its own U+FFFD: the two bytes left of a cut-off character
// give two, and a three-byte surrogate gives three. The literal after \xFF is split because a hex
// escape would otherwise swallow the following a as another digit.
TEST(Utf8, DecodesCharactersAndReplacesBrokenSequences) {
    struct Case {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"ab", U"ab"},
        {"\xE5\x85\xB3\xE5\x8D\xA1", U"\u5173\u5361"},  // 关卡
        {"\xC3\xA9", U"\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF" "a", U"\uFFFD" "a"},
        {"a\xE5\x85", U"a\uFFFD\uFFFD"},                 // cut off at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                   // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},         // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf8::Decode(c.text), c.expected) << c.text;
    }
}

class TextTest : public uitest::UiFixture {
protected:
    // The base set-up must run first, as it creates the canvas that Label uses. A failed assertion
    // here keeps the test body from running, so the tests can dereference font without checking
    // it.
    void SetUp() override {
        UiFixture::SetUp();
        font = engine::Font::Default();
        ASSERT_NE(font, nullptr) << "the DejaVu font (fonts-dejavu-core) is needed";
    }
    static TextSettings Settings(int size, TextAnchor alignment = TextAnchor::UpperLeft) {
        TextSettings s;
        s.fontSize = size;
        s.alignment = alignment;
        return s;
    }
    engine::Text& Label(const std::string& text, glm::vec2 size) {
        auto& o = Element(*canvasObject, "Label", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, size);
        auto& label = o.AddComponent<engine::Text>();
        label.text = text;
        return label;
    }

    std::shared_ptr<engine::Font> font;
};

TEST_F(TextTest, WidthGrowsWithTheTextAndTheSize) {
    // A limit of a million units keeps the text on one line, so x is its natural width.
    const float one = TextLayout::Measure(*font, "W", Settings(40), 1e6f).x;
    EXPECT_GT(one, 20.0f);
    EXPECT_NEAR(TextLayout::Measure(*font, "WWWW", Settings(40), 1e6f).x, 4 * one, 1.0f);
    EXPECT_NEAR(TextLayout::Measure(*font, "W", Settings(80), 1e6f).x, 2 * one, 2.0f);
    EXPECT_EQ(TextLayout::Measure(*font, "", Settings(40), 1e6f).x, 0.0f);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenChineseCharactersWithinTheWidth) {
    const Rect narrow{{0, 0}, {200, 1000}};
    // The second text is eight Chinese characters without a space, so its breaks can only fall
    // between characters. The rectangle is 1000 high to leave room for every line.
    for (const char* text : {"one two three four five six", "\xE5\x85\xB3\xE5\x8D\xA1\xE6\x8C\x91\xE6\x88\x98\xE9\x98\xB6\xE6\xAE\xB5\xE5\xA5\x96\xE5\x8A\xB1"}) {
        const TextLayout layout = TextLayout::Build(*font, text, Settings(40), narrow);
        EXPECT_GT(layout.lineCount(), 1) << text;
        EXPECT_LE(layout.size().x, narrow.width() + 1e-3f) << text;
        EXPECT_FALSE(layout.overflows()) << text;
    }
    EXPECT_TRUE(font->HasGlyph(U'\u5173')) << "a CJK face backs the latin one (fonts-droid-fallback)";
    // A word longer than the line is cut, never lost.
    const TextLayout cut = TextLayout::Build(*font, "Supercalifragilistic", Settings(40), narrow);
    EXPECT_GT(cut.lineCount(), 1);
    // One glyph for each of the 20 letters: the cut neither drops a letter nor adds a hyphen.
    EXPECT_EQ(cut.glyphs().size(), 20u);
    // Explicit breaks always break.
    EXPECT_EQ(TextLayout::Build(*font, "a\nb\n\nc", Settings(40), narrow).lineCount(), 4);
}

TEST_F(TextTest, TruncationDropsTheLinesThatDoNotFit) {
    const float line = TextLayout::Measure(*font, "a", Settings(40), 1e6f).y;
    // Two and a half lines of height hold two whole lines, with a margin that keeps rounding from
    // changing the count.
    const Rect twoLines{{0, 0}, {500, line * 2.5f}};
    TextSettings s = Settings(40);
    const TextLayout kept = TextLayout::Build(*font, "1\n2\n3\n4", s, twoLines);
    EXPECT_EQ(kept.lineCount(), 2);
    EXPECT_TRUE(kept.overflows());
    s.verticalOverflow = engine::VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build(*font, "1\n2\n3\n4", s, twoLines).lineCount(), 4);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    const Rect box{{-200, -100}, {200, 100}};
    for (TextAnchor a : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        const TextLayout layout = TextLayout::Build(*font, "Hi", Settings(40, a), box);
        // Must stop the test on failure, since front() below needs a glyph.
        ASSERT_EQ(layout.glyphs().size(), 2u);
        const float left = layout.glyphs().front().origin.x;
        const float right = left + layout.size().x;
        const glm::vec2 f = engine::AnchorFraction(a);
        // The fraction shares out the free width: 0 leaves none of it on the left, 0.5 half and 1
        // all of it.
        EXPECT_NEAR(left - box.min.x, (box.width() - layout.size().x) * f.x, 1e-3f);
        EXPECT_LE(right, box.max.x + 1e-3f);
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    auto& label = Label("Level complete, well done!", {300, 120});
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 10;
    label.resizeTextMaxSize = 120;
    const int size = label.DrawnFontSize();
    // Strictly inside the limits, so a search that merely returned its minimum or maximum would
    // fail.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 120);
    // Measured in the label's own terms: at that size it fits, one larger it does not.
    const float ppu = canvas->scaleFactor();
    TextSettings s = Settings(size);
    // The rebuilt layout has to use the label's pixel scale, 0.5 on this canvas, or it might not
    // break and measure as the label does.
    s.pixelsPerUnit = ppu;
    const Rect rect = label.gameObject().GetComponent<engine::RectTransform>()->rect();
    EXPECT_FALSE(TextLayout::Build(*font, label.text, s, rect).overflows());
    s.fontSize = size + 1;
    EXPECT_TRUE(TextLayout::Build(*font, label.text, s, rect).overflows());
    // Text too long for the smallest size stays at the smallest size.
    label.text = std::string(400, 'x');
    EXPECT_EQ(label.DrawnFontSize(), 10);
    label.resizeTextForBestFit = false;
    EXPECT_EQ(label.DrawnFontSize(), label.fontSize);
}

TEST_F(TextTest, PreferredSizesFollowTheLabel) {
    auto& label = Label("Play", {1000, 200});
    label.fontSize = 60;
    const float wide = label.preferredWidth();
    EXPECT_GT(wide, 60.0f);
    label.text = "Play Play";
    // Two words and the space between them are wider than twice one word; it also shows that the
    // width follows the new text.
    EXPECT_GT(label.preferredWidth(), 2 * wide);
    EXPECT_GT(label.preferredHeight(), 60.0f * 0.9f);
}

}  // namespace
