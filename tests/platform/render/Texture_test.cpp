/*
 * Checks textures made from raw bytes, loaded from image files and generated as soft discs. A
 * failed creation gives a null pointer and an error text naming the size or the path, so the tests
 * look at both. Image files are first written to a scratch folder and then loaded back. One test
 * flips a static switch that stops decoding, and has to set it back for the tests that run after
 * it.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/render/Texture.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Texture;

TEST(Texture, FromPixelsChecksTheSizeAndLoadReportsAMissingFile) {
    std::string error;
    // A 2x2 picture with 4 bytes a pixel takes 2 * 2 * 4 = 16 bytes, so 15 is one short and 16
    // fits.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15), error), nullptr);
    EXPECT_NE(error.find("2x2"), std::string::npos) << error;
    EXPECT_NE(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16), error), nullptr);
    EXPECT_EQ(Texture::Load("/nonexistent/tuft.png", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/tuft.png"), std::string::npos) << error;
}

TEST(Texture, APngLoadsWithItsBottomRowFirst) {
    ScratchFolder folder;
    const auto path = folder.Path() / "two_rows.png";
    // Top row red, bottom row blue, as an image file stores them.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 255, 128};
    ASSERT_TRUE(stbi_write_png(path.string().c_str(), 2, 2, 4, rgba, 8));
    std::string error;
    const auto texture = Texture::Load(path, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->width(), 2);
    // Row 0 of the texture is the last row of the file, so (1, 0) is blue, and its alpha byte 128
    // comes back as 128 / 255, about 0.502.
    EXPECT_EQ(texture->GetPixel(1, 0), glm::vec4(0, 0, 1, 128.0f / 255.0f));
    EXPECT_EQ(texture->GetPixel(0, 1), glm::vec4(1, 0, 0, 1));
}

TEST(Texture, WhereNothingIsDrawnAnImageIsCheckedButNotDecoded) {
    ScratchFolder folder;
    const auto good = folder.Path() / "wide.png";
    const std::vector<std::uint8_t> rgba(3 * 2 * 4, 200);
    ASSERT_TRUE(stbi_write_png(good.string().c_str(), 3, 2, 4, rgba.data(), 12));
    const auto bad = folder.Write("bad.png", "not a picture");
    Texture::SetDecodesImages(false);
    std::string error;
    const auto texture = Texture::Load(good, error);
    const auto refused = Texture::Load(bad, error);
    const auto missing = Texture::Load(folder.Path() / "gone.png", error);
    // Set back before the first ASSERT, which would leave the test at once and keep decoding off
    // for later tests.
    Texture::SetDecodesImages(true);

    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_TRUE(texture->pixels().empty());
    EXPECT_EQ(refused, nullptr) << "a file that is no picture is still refused";
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
}

TEST(Texture, TheSoftDiscIsOpaqueInTheMiddleAndClearAtTheCorners) {
    const auto disc = Texture::SoftDisc(32);
    EXPECT_EQ(disc->GetPixel(16, 16).a, 1.0f);
    EXPECT_EQ(disc->GetPixel(0, 0).a, 0.0f);
    // 12 texels above the middle of a disc that reaches 16 texels out: within the faded rim.
    const float halfway = disc->GetPixel(16, 28).a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
}

// Every soft particle system and blob shadow shows the disc: one texture (and one GPU copy) for them all.
TEST(Texture, SoftDiscsOfOneSizeAreOneTextureWhileHeld) {
    const auto first = Texture::SoftDisc(16);
    EXPECT_EQ(Texture::SoftDisc(16), first);
    EXPECT_NE(Texture::SoftDisc(8), first);
    const std::weak_ptr<Texture> held = first;
    const std::shared_ptr<Texture> again = Texture::SoftDisc(16);
    EXPECT_EQ(again, held.lock());
}

}  // namespace
