/*
 * Checks how UI elements become draw batches: how few are needed for a full page, and what colour
 * and position their vertices get. The tests build elements under the fixture's canvas, call Build
 * on a UiRenderer and inspect the returned batches without drawing anything. Batches are told
 * apart by texture, so sharing one texture among shapes and glyphs is what keeps their number low.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace {

class UiRendererTest : public uitest::UiFixture {
protected:
    engine::Image& Picture(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                           std::shared_ptr<engine::Sprite> sprite) {
        // Box has to return an object that already carries an Image, as the result is dereferenced
        // unchecked. The sprite may be null, which leaves a plain coloured rectangle.
        auto& image = *Box(parent, name, at, size).GetComponent<engine::Image>();
        image.sprite = std::move(sprite);
        return image;
    }
    engine::Text& Label(engine::GameObject& parent, const std::string& name, glm::vec2 at, const std::string& text) {
        auto& o = Element(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), at, {280, 60});
        auto& label = o.AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = 36;
        return label;
    }
};

TEST_F(UiRendererTest, ACarPageOfNineTilesAndTheHudStayAtAFewDraws) {
    const auto tile = engine::Sprite::RoundedRect({96, 96}, 24);
    const auto coin = engine::Sprite::Circle(48);
    auto& page = Element(*canvasObject, "Page", {0, 0}, {1, 1}, glm::vec2(0.5f), {0, 0}, {0, -400});
    page.AddComponent<engine::RectMask>();
    auto& grid = page.AddComponent<engine::GridLayoutGroup>();
    // Three columns of 300 with two gaps of 30 take 960 units; three rows of 350 with two gaps
    // take 1110.
    grid.cellSize = {300, 350};
    grid.spacing = {30, 30};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // Keeps the textures alive and lets the batches be matched against them below. Each is 4 by 4
    // pixels of four bytes, hence the 64 bytes.
    std::vector<std::shared_ptr<engine::Texture>> previews;
    for (int i = 0; i < 9; ++i) {
        auto& car = Element(page, "Car" + std::to_string(i), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {1, 1});
        car.AddComponent<engine::Image>().sprite = tile;
        car.GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
        // Each car shows its own preview picture, a texture of its own.
        previews.push_back(std::make_shared<engine::Texture>(4, 4, std::vector<std::uint8_t>(64, 200)));
        Picture(car, "Preview", {0, 30}, {240, 200}, engine::Sprite::FromTexture(previews.back()));
        Picture(car, "Coin", {-100, -130}, {48, 48}, coin);
        Label(car, "Price", {40, -130}, "1200");
    }
    auto& hud = Element(*canvasObject, "Hud", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    Picture(hud, "Back", {0, 0}, {1080, 200}, tile).type = engine::ImageType::Sliced;
    Picture(hud, "CoinIcon", {-400, 0}, {80, 80}, coin);
    Label(hud, "Coins", {-200, 0}, "12345");
    // The bytes are UTF-8 for characters outside ASCII, so such glyphs count towards the limit
    // too. The space ends the last hex escape; digits right after it would be read as part of it.
    Label(hud, "Level", {200, 0}, "\xE5\x85\xB3\xE5\x8D\xA1 12");

    engine::UiRenderer renderer;
    // Drawing strictly in hierarchy order would need a shared-page draw before, between and after
    // the nine previews, 19 in all. The limit of 12 holds only if elements that do not overlap are
    // merged across cars.
    const auto batches = renderer.Build();
    // The atlas shapes and glyphs share one page: one draw under the previews and one over them at most.
    EXPECT_LE(batches.size(), 12u);
    int previewDraws = 0;
    for (const auto& batch : batches) {
        previewDraws += std::find(previews.begin(), previews.end(), batch.texture) != previews.end() ? 1 : 0;
    }
    EXPECT_EQ(previewDraws, 9);

    // A hidden page (alpha 0) costs nothing.
    page.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    // Only the HUD is left to draw, built again by the same renderer.
    EXPECT_LE(renderer.Build().size(), 2u);
}

TEST_F(UiRendererTest, GroupAlphaAndColourMultiplyIntoTheVertices) {
    // The element's alpha 0.5 times the group's 0.5 gives 0.25, while red stays 1: alpha is not
    // multiplied into the colour channels. The group sits on the canvas object, so the factor has
    // to come down from the parent.
    auto& image = Picture(*canvasObject, "Faded", {0, 0}, {100, 100}, nullptr);
    image.color = {1, 0, 0, 0.5f};
    canvasObject->AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    engine::UiRenderer renderer;
    const auto batches = renderer.Build();
    ASSERT_EQ(batches.size(), 1u);
    for (const auto& v : batches[0].vertices) {
        EXPECT_FLOAT_EQ(v.color.a, 0.25f);
        EXPECT_FLOAT_EQ(v.color.r, 1.0f);
    }
    // In screen pixels: the 100-unit box sits in the middle of the 540 × 960 screen.
    EXPECT_EQ(batches[0].bounds, (engine::Rect{{245, 455}, {295, 505}}));
}

}  // namespace
