#include "platform/ui/TextureAtlas.h"

#include <gtest/gtest.h>

namespace {

using engine::TextureAtlas;

// Pictures are written straight into the page's texture: each one must reach the GPU copy, which is
// uploaded again only when the texture's version moves.
TEST(TextureAtlas, APictureLandsInItsPageWithItsEdgeAndMarksThePageForUpload) {
    TextureAtlas atlas(64);
    const std::uint8_t red[] = {255, 0, 0, 255, 255, 0, 0, 255};
    const TextureAtlas::Slot first = atlas.Add({2, 1}, red);
    ASSERT_NE(first.page, nullptr);
    const std::uint64_t before = first.page->version();
    const std::uint8_t blue[] = {0, 0, 255, 255};
    const TextureAtlas::Slot second = atlas.Add({1, 1}, blue);
    ASSERT_EQ(second.page, first.page) << "one page holds both";
    EXPECT_GT(first.page->version(), before);

    const glm::ivec2 at(second.pixels.min);
    EXPECT_EQ(first.page->GetPixel(at.x, at.y), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(first.page->GetPixel(at.x - 1, at.y - 1), glm::vec4(0, 0, 1, 1)) << "the edge repeats it";
    const glm::ivec2 red0(first.pixels.min);
    EXPECT_EQ(first.page->GetPixel(red0.x + 1, red0.y), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(atlas.Add({40, 40}, nullptr).page, nullptr) << "more than a quarter page is refused";
}

}  // namespace
