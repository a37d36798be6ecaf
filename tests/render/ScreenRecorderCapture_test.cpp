/*
 * Captures a small scene through a ScreenRecorder and checks the result, as a file from
 * SaveScreenshot or as a texture from CaptureScreenTexture. SetUp builds a 4 x 2 recorder with a
 * top-down camera; a test may then add boxes, a listener or a format before it captures and reads
 * the bytes or pixels back. Where nothing is in view a pixel has the sky colour, which tells an
 * empty view from a drawn box.
 */
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "platform/render/Texture.h"
#include "support/ScratchFolder.h"
#include "util/ScreenRecorder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty result, not an error; the polling loop of the
// background test relies on this.
Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenRecorderCapture : public rendertest::GlRenderFixture {
protected:
    void SetUp() override {
        GlRenderFixture::SetUp();
        auto& object = scene.CreateObject("Recorder");
        recorder = &object.AddComponent<ScreenRecorder>();
        recorder->camera = &TopDown(5.0f);
        recorder->resolution = {4, 2};
    }
    const std::string header = "P6\n4 2\n255\n";
    ScratchFolder folder;
    ScreenRecorder* recorder = nullptr;
};

TEST_F(ScreenRecorderCapture, AFourByTwoCaptureIsAPpmWithTwentyFourBytesOfTheCamerasPicture) {
    const auto file = folder.Path() / "frame.ppm";
    ASSERT_TRUE(recorder->SaveScreenshot(file.string(), false));
    const Bytes written = ReadAll(file);
    // 4 x 2 pixels at 3 bytes each make 24, after a header of 11 bytes: 35 in all.
    ASSERT_EQ(written.size(), header.size() + 24);
    EXPECT_EQ(std::string(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
    for (std::size_t i = header.size(); i < written.size(); i += 3) {
        EXPECT_EQ(glm::ivec3(written[i], written[i + 1], written[i + 2]), Rgb(kSky)) << i;
    }
    EXPECT_EQ(recorder->rect, glm::ivec4(0, 0, 4, 2));
    EXPECT_EQ(recorder->camera->targetTexture()->width(), 64) << "the camera keeps its own target";
}

TEST_F(ScreenRecorderCapture, TheHiddenObjectIsLeftOutAndModifiersChangeThePixelsBeforeTheWrite) {
    engine::GameObject& redBox = Box({0, 0, 0}, {20, 1, 20}, Unlit({1, 0, 0, 1})).gameObject();
    recorder->objectToHide = &redBox;
    // Only the first pixel's red byte is changed, so the second pixel can still show whether the
    // box was hidden.
    recorder->modifiers.Subscribe([](engine::CapturedImage& image) { image.rgb[0] = 7; });
    const auto file = folder.Path() / "frame.ppm";
    ASSERT_TRUE(recorder->SaveScreenshot(file.string(), false));
    const Bytes written = ReadAll(file);
    ASSERT_EQ(written.size(), header.size() + 24);
    EXPECT_EQ(written[header.size()], 7) << "the listener's change is what gets written";
    EXPECT_EQ(glm::ivec3(written[header.size() + 3], written[header.size() + 4], written[header.size() + 5]), Rgb(kSky))
        << "the red box was switched off for the capture";
    EXPECT_TRUE(redBox.activeSelf()) << "and on again afterwards";
}

TEST_F(ScreenRecorderCapture, TheFirstCaptureFixesTheSizeAndTheTextureIsReusedForEveryCapture) {
    const std::shared_ptr<engine::Texture> first = recorder->CaptureScreenTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->height(), 2);
    EXPECT_NEAR(first->GetPixel(3, 1).b, kSky.b, 0.01f);
    recorder->resolution = {8, 8};
    Box({0, 0, 0}, {20, 1, 20}, Unlit({0, 1, 0, 1}));
    // Read before the second capture: both pointers name one texture, so first->version() would
    // have moved on by the time of the comparison.
    const std::uint64_t version = first->version();
    const std::shared_ptr<engine::Texture> second = recorder->CaptureScreenTexture();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->width(), 4) << "a later resolution has no effect";
    EXPECT_GT(second->version(), version) << "uploaded again";
    EXPECT_NEAR(second->GetPixel(0, 0).g, 1.0f, 0.01f);
}

TEST_F(ScreenRecorderCapture, ABackgroundWriteArrivesWhileTheGameGoesOn) {
    recorder->format = ScreenRecorder::Format::PNG;
    const auto file = folder.Path() / "frame.png";
    ASSERT_TRUE(recorder->SaveScreenshot(file.string(), true));
    Bytes written;
    // Polls for up to 400 x 5 ms, about two seconds, until the 8 bytes of a PNG signature are
    // there; the file may not exist yet when SaveScreenshot returns.
    for (int i = 0; i < 400 && written.size() < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        written = ReadAll(file);
    }
    ASSERT_GE(written.size(), 8u);
    // Byte 0 of the signature is not a letter; bytes 1 to 3 spell the name.
    EXPECT_EQ(std::string(written.begin() + 1, written.begin() + 4), "PNG");
}

}  // namespace
