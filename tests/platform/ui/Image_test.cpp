/*
 * Lets images build their meshes without a canvas and measures the triangles. Build runs Populate
 * into a UiMeshBuilder and joins the batches into one Built, whose area, centroid and bounds
 * describe the shape however it was cut into triangles. The tests cover radial and bar fills,
 * sliced borders and aspect fitting. The last two use UiMeshBuilder directly, for clipping and for
 * merging batches.
 */
#include "UiFixture.h"

#include "platform/ui/UiMeshBuilder.h"

namespace {

using engine::Image;
using engine::ImageType;
using engine::Rect;
using engine::UiMeshBuilder;
using engine::UiVertex;

// What an image builds for `rect`, in its own units (identity placement).
struct Built {
    std::vector<UiVertex> vertices;
    // Three per triangle, counted from the start of the joined vertex list.
    std::vector<std::uint32_t> indices;

    // Adds up half the absolute cross product of two sides per triangle, so the winding does not
    // matter. Overlapping triangles count twice, which makes an overlap show up as too large an
    // area.
    float Area() const {
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec2 a = vertices[indices[i]].position;
            const glm::vec2 b = vertices[indices[i + 1]].position;
            const glm::vec2 c = vertices[indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    glm::vec2 Centroid() const {
        glm::vec2 sum(0.0f);
        float area = 0.0f;
        // Comparing i + 2 with the size keeps the loop from running on an empty list, where size()
        // - 2 would wrap round.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec2 a = vertices[indices[i]].position;
            const glm::vec2 b = vertices[indices[i + 1]].position;
            const glm::vec2 c = vertices[indices[i + 2]].position;
            const float t = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            // A triangle's centre is the mean of its corners. Weighting it by area keeps many
            // small triangles from pulling the result towards them.
            sum += (a + b + c) / 3.0f * t;
            area += t;
        }
        // With no area there is nothing to divide by, so the origin is returned.
        return area > 0.0f ? sum / area : glm::vec2(0.0f);
    }
    // Needs at least one vertex: at(0) throws on an empty mesh. Starting from a vertex and not
    // from zero keeps the origin out of the bounds.
    Rect Bounds() const {
        Rect r{vertices.at(0).position, vertices.at(0).position};
        for (const UiVertex& v : vertices) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }
};

Built Build(const Image& image, const Rect& rect) {
    UiMeshBuilder builder;
    image.Populate(builder, rect);
    Built built;
    for (const auto& batch : builder.batches()) {
        // Each batch numbers its vertices from 0, so its indices are shifted by what is already
        // there: after 4 vertices, index 2 becomes 6. The count must be taken before the insert.
        const auto base = static_cast<std::uint32_t>(built.vertices.size());
        built.vertices.insert(built.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        for (std::uint32_t i : batch.indices) {
            built.indices.push_back(base + i);
        }
    }
    return built;
}

// An area of 10000 centred on the origin, so the sign of a coordinate tells the side.
const Rect kSquare{{-50, -50}, {50, 50}};

// Each coordinate of both corners may differ by less than 0.001.
bool Near(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(1e-3f))) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(1e-3f)));
}

TEST(ImageFill, RadialFillsSweepFromTheirOriginInTheirDirection) {
    struct Case {
        int origin;
        bool clockwise;
        // Holds signs, not a position. The origins 0 to 3 are bottom, right, top and left;
        // clockwise from the bottom goes left first, hence {-1, -1}.
        glm::vec2 quarterAt;  // where the first quarter lies
    } cases[] = {
        {0, true, {-1, -1}}, {0, false, {1, -1}}, {1, true, {1, -1}}, {2, true, {1, 1}}, {3, true, {-1, 1}}, {3, false, {-1, -1}},
    };
    for (const Case& c : cases) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = engine::FillMethod::Radial360;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        // Steps of 45 degrees cut a square into equal triangles of 1250, so at these amounts the
        // area is in proportion to the fill. At angles between them it would not be.
        for (int eighths = 1; eighths <= 7; ++eighths) {
            image.SetFillAmount(static_cast<float>(eighths) / 8.0f);
            EXPECT_NEAR(Build(image, kSquare).Area(), 10000.0f * static_cast<float>(eighths) / 8.0f, 0.5f)
                << "origin " << c.origin << " eighths " << eighths;
        }
        image.SetFillAmount(0.25f);
        const glm::vec2 centroid = Build(image, kSquare).Centroid();
        // The right quarter has its centroid 25 from the middle on both axes, so the product is
        // about 25; on the wrong side it would be negative.
        EXPECT_GT(centroid.x * c.quarterAt.x, 10.0f) << "origin " << c.origin << " clockwise " << c.clockwise;
        EXPECT_GT(centroid.y * c.quarterAt.y, 10.0f) << "origin " << c.origin << " clockwise " << c.clockwise;
    }
}

TEST(ImageFill, EmptyAndFullFillsAndBars) {
    Image image;
    image.type = ImageType::Filled;
    // Amounts are clamped to 0..1: this becomes 0 and builds nothing, and the 7 below becomes 1.
    image.SetFillAmount(-3.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_TRUE(Build(image, kSquare).vertices.empty());
    image.SetFillAmount(7.0f);
    EXPECT_EQ(Build(image, kSquare).Area(), 10000.0f);

    // The fill method has not been set yet, so this shows the default bar: 30 of 100 units from x
    // -50 gives -50..-20.
    image.SetFillAmount(0.3f);
    EXPECT_TRUE(Near(Build(image, kSquare).Bounds(), Rect{{-50, -50}, {-20, 50}})) << "horizontal from the left";
    image.fillOrigin = 1;
    EXPECT_TRUE(Near(Build(image, kSquare).Bounds(), Rect{{20, -50}, {50, 50}}));
    // The origin is still 1, which means the right for a horizontal bar and the top for a vertical
    // one.
    image.fillMethod = engine::FillMethod::Vertical;
    EXPECT_TRUE(Near(Build(image, kSquare).Bounds(), Rect{{-50, 20}, {50, 50}})) << "vertical from the top";
    // Texture coordinates follow the cut, so the bar shows the left part of its sprite.
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillOrigin = 0;
    // 2 by 2 pixels of 4 bytes each make the 16 bytes.
    image.sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(2, 2, std::vector<std::uint8_t>(16, 255)));
    float maxU = 0.0f;
    for (const UiVertex& v : Build(image, kSquare).vertices) {
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_NEAR(maxU, 0.3f, 1e-5f);
}

TEST(ImageSlicing, BordersKeepTheirSizeAndShrinkTogetherWhenTheRectIsSmall) {
    Image image;
    image.type = ImageType::Sliced;
    image.sprite = engine::Sprite::RoundedRect({64, 64}, 16);
    ASSERT_EQ(image.sprite->border(), glm::vec4(16.0f));
    // Collects the distinct x positions of the mesh, sorted. Equality is exact, so two columns
    // count as one only when they coincide.
    const auto columns = [&](const Rect& rect) {
        std::vector<float> xs;
        for (const UiVertex& v : Build(image, rect).vertices) {
            if (std::find(xs.begin(), xs.end(), v.position.x) == xs.end()) {
                xs.push_back(v.position.x);
            }
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    // The borders keep their 16 units: 300 - 16 = 284.
    EXPECT_EQ(columns({{0, 0}, {300, 100}}), (std::vector<float>{0, 16, 284, 300}));
    // Two borders of 16 need 32 units but have 20, so both shrink by 20 / 32 to 10 and meet in the
    // middle.
    EXPECT_EQ(columns({{0, 0}, {20, 100}}), (std::vector<float>{0, 10, 20})) << "the middle column vanishes";
    // The full area shows that the slices leave no gap and do not overlap.
    EXPECT_EQ(Build(image, {{0, 0}, {300, 100}}).Area(), 30000.0f);
}

TEST(ImageAspect, PreserveAspectFitsTheSpriteAroundThePivot) {
    Image image;
    image.sprite = engine::Sprite::FromPixels({64, 32}, std::vector<std::uint8_t>(64 * 32 * 4, 255), glm::vec4(0.0f), "wide");
    image.preserveAspect = true;
    // The sprite is twice as wide as high, so a width of 100 allows a height of 50. The pivot is
    // the origin of the rectangle's coordinates, here its middle, which gives -25..25.
    EXPECT_EQ(image.DrawnRect({{-50, -50}, {50, 50}}), (Rect{{-50, -25}, {50, 25}}));
    EXPECT_EQ(image.DrawnRect({{0, 0}, {100, 100}}), (Rect{{0, 0}, {100, 50}})) << "the pivot at the corner stays put";
    image.preserveAspect = false;
    EXPECT_EQ(image.DrawnRect({{0, 0}, {100, 100}}), (Rect{{0, 0}, {100, 100}}));
}

TEST(UiMeshBuilder, ClipsToTheMaskAndInterpolatesTextureCoordinates) {
    UiMeshBuilder builder;
    builder.SetPlacement(glm::mat4(1.0f), 1.0f, Rect{{0, 0}, {50, 100}});
    builder.AddQuad({{-50, 0}, {150, 100}}, {{0, 0}, {1, 1}}, glm::vec4(1.0f));
    ASSERT_EQ(builder.batches().size(), 1u);
    // Starting values outside the range of the mesh, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minU = 1e9f, maxU = -1e9f;
    for (const UiVertex& v : builder.batches()[0].vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 50.0f);
    // The quad is 200 wide and starts at -50. The mask's edges at 0 and 50 lie 50 and 100 units
    // in, which are 0.25 and 0.5 of the texture.
    EXPECT_FLOAT_EQ(minU, 0.25f);
    EXPECT_FLOAT_EQ(maxU, 0.5f);
    builder.AddQuad({{60, 0}, {100, 100}}, {{0, 0}, {1, 1}}, glm::vec4(1.0f));
    // Six indices are the two triangles of the first quad.
    EXPECT_EQ(builder.batches()[0].indices.size(), 6u) << "wholly outside the mask adds nothing";
}

TEST(UiMeshBuilder, AShapeJoinsAnEarlierBatchOfItsTextureOnlyIfNothingBetweenOverlapsIt) {
    const auto a = std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    // The same pixels as the first texture but a separate object, and the batches have to keep the
    // two apart.
    const auto b = std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    const Rect unit{{0, 0}, {1, 1}};
    UiMeshBuilder builder;
    const auto add = [&](const std::shared_ptr<engine::Texture>& t, const Rect& r) {
        builder.SetTexture(t);
        builder.AddQuad(r, unit, glm::vec4(1.0f));
    };
    add(a, {{0, 0}, {10, 10}});
    add(b, {{5, 5}, {15, 15}});
    add(a, {{20, 0}, {30, 10}});  // clear of b: joins the first batch
    EXPECT_EQ(builder.batches().size(), 2u);
    // Shares 10..15 on both axes with b's square. Joining the first batch would draw it below b,
    // so it needs a third batch.
    add(a, {{10, 10}, {20, 20}});  // over b: must draw after it
    EXPECT_EQ(builder.batches().size(), 3u);
    // Zero opacity for what follows, and no mask.
    builder.SetPlacement(glm::mat4(1.0f), 0.0f, std::nullopt);
    add(b, {{40, 40}, {50, 50}});
    EXPECT_EQ(builder.batches().size(), 3u) << "invisible shapes are skipped";
}

}  // namespace
