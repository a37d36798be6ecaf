/*
 * Checks the recorder's image encodings, its direct and background file writes, a capture that
 * yields no picture, and the screenshot file name. The encoding tests feed a tiny image with known
 * bytes through EncodeHeader and EncodeData, whose results joined together make up a file. The
 * background tests cannot wait on the writer, so they poll the log or the file for a limited time.
 * Files go into a scratch folder made by each test.
 */
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "util/ScreenRecorder.h"
#include "util/SimpleScreenshot.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Format = ScreenRecorder::Format;

// Four pixels wide, two high, every byte telling its place.
engine::CapturedImage FourByTwo() {
    // 4 x 2 pixels of three bytes each make 24 bytes.
    engine::CapturedImage image{4, 2, Bytes(24)};
    for (std::size_t i = 0; i < image.rgb.size(); ++i) {
        // The values run from 10 to 33 without a repeat, so a swapped channel, row or pixel shows
        // up in a comparison.
        image.rgb[i] = static_cast<std::uint8_t>(10 + i);
    }
    return image;
}

// A file that cannot be opened reads as empty, which lets a polling caller try before the file
// exists.
Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes Joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ScreenRecorderFormats, APpmOfFourByTwoHasItsTextHeaderAndTwentyFourBytesOfPixels) {
    const engine::CapturedImage image = FourByTwo();
    const Bytes file = Joined(ScreenRecorder::EncodeHeader(Format::PPM, {0, 0, 4, 2}),
                              ScreenRecorder::EncodeData(Format::PPM, image));
    const std::string header = "P6\n4 2\n255\n";
    ASSERT_EQ(file.size(), header.size() + 24);
    EXPECT_EQ(std::string(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
    EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(header.size()), file.end()), image.rgb);
    // 7 is not among the named formats, so this takes the fallback path.
    EXPECT_EQ(ScreenRecorder::EncodeHeader(static_cast<Format>(7), {0, 0, 4, 2}), Bytes(header.begin(), header.end()))
        << "an unknown format is written as PPM";
}

TEST(ScreenRecorderFormats, RawIsThePixelsAloneAndPngAndJpegAreRealImageFiles) {
    const engine::CapturedImage image = FourByTwo();
    EXPECT_TRUE(ScreenRecorder::EncodeHeader(Format::RAW, {0, 0, 4, 2}).empty());
    EXPECT_EQ(ScreenRecorder::EncodeData(Format::RAW, image), image.rgb);
    for (const Format format : {Format::PNG, Format::JPG}) {
        // PNG and JPEG data already holds a complete file, so anything put in front would make it
        // unreadable.
        EXPECT_TRUE(ScreenRecorder::EncodeHeader(format, {0, 0, 4, 2}).empty());
        const Bytes data = ScreenRecorder::EncodeData(format, image);
        int w = 0, h = 0, channels = 0;
        // Asking for three channels fixes the decoded size at 24 bytes, whatever the file itself
        // stores.
        stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 3);
        ASSERT_NE(pixels, nullptr) << static_cast<int>(format);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 2);
        // JPEG loses detail, so only its size can be compared; PNG must return each byte
        // unchanged.
        if (format == Format::PNG) {
            EXPECT_EQ(Bytes(pixels, pixels + 24), image.rgb) << "lossless";
        }
        // The decoder allocated this buffer, and the caller has to release it.
        stbi_image_free(pixels);
    }
}

TEST(ScreenRecorderFiles, WriteDataReplacesTheFileWithHeaderThenData) {
    ScratchFolder folder;
    // The old content is longer than the new, so bytes left over from it would show at the end.
    const auto file = folder.Write("frame.raw", "an older and much longer file");
    ScreenRecorder::WriteData(file.string(), {'H', 'D'}, {1, 2, 3});
    EXPECT_EQ(ReadAll(file), (Bytes{'H', 'D', 1, 2, 3}));
    ScreenRecorder::WriteData(file.string(), {}, {9});
    EXPECT_EQ(ReadAll(file), Bytes{9});
}

TEST(ScreenRecorderFiles, AFailedWriteNamesTheFileToTheCallerOrInTheLogWhenInTheBackground) {
    ScratchFolder folder;
    // The folder `missing` is never created, so opening a file inside it fails.
    const std::string nowhere = (folder.Path() / "missing" / "frame.ppm").string();
    try {
        ScreenRecorder::WriteData(nowhere, {}, {1});
        // Reaching this line means no exception came, which would otherwise pass unnoticed.
        ADD_FAILURE() << "the write should have failed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(nowhere), std::string::npos) << e.what();
    }
    // The background thread logs, so the sink guards what it collects.
    std::mutex lock;
    std::string logged;
    const int sink = engine::Log::AddSink([&](engine::LogKind, std::string_view text) {
        const std::lock_guard guard(lock);
        logged += text;
    });
    auto seen = [&] {
        const std::lock_guard guard(lock);
        return logged.find(nowhere) != std::string::npos;
    };
    ScreenRecorder::WriteDataAsync(nowhere, {}, {1});
    // Waits at most 200 x 5 ms, about a second, and stops as soon as the message is there.
    for (int i = 0; i < 200 && !seen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The sink refers to this test's local variables, so it must be gone before they are.
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(seen());
}

// Several writes may be under way at once, each filled with its own byte value, so a shared or
// reused buffer would mix up their contents.
TEST(ScreenRecorderFiles, BackgroundWritesEachKeepTheirOwnBytes) {
    ScratchFolder folder;
    for (int i = 0; i < 4; ++i) {
        ScreenRecorder::WriteDataAsync((folder.Path() / ("f" + std::to_string(i))).string(), {'P'},
                                       Bytes(1000, static_cast<std::uint8_t>(i)));
    }
    for (int i = 0; i < 4; ++i) {
        const auto file = folder.Path() / ("f" + std::to_string(i));
        Bytes expected = Joined({'P'}, Bytes(1000, static_cast<std::uint8_t>(i)));
        Bytes written;
        // A file read halfway through its writing simply does not match yet and is read again, for
        // up to about two seconds.
        for (int tries = 0; tries < 400 && written != expected; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            written = ReadAll(file);
        }
        EXPECT_EQ(written, expected) << file;
    }
}

TEST(ScreenRecorderCapture, WithoutPicturesNothingIsWrittenAndTheHiddenObjectComesBack) {
    engine::Renderer renderer(std::make_unique<engine::NullRenderBackend>());
    engine::Scene scene("capture");
    scene.Activate();
    auto& recorder = scene.CreateObject("Recorder").AddComponent<ScreenRecorder>();
    recorder.camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
    recorder.objectToHide = &scene.CreateObject("Watermark");
    ScratchFolder folder;
    LogCapture log;
    // A failed capture must report false, leave no empty file behind and show the hidden object
    // again.
    EXPECT_FALSE(recorder.SaveScreenshot((folder.Path() / "shot.ppm").string(), false));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.ppm"));
    EXPECT_TRUE(recorder.objectToHide->activeSelf());
    EXPECT_TRUE(log.Contains("capture failed")) << "headless mode draws nothing";
    EXPECT_EQ(recorder.CaptureScreenTexture(), nullptr);
}

TEST(SimpleScreenshotName, DayMonthYearThenTheTwentyFourHourTime) {
    std::tm local{};
    // std::tm counts months from 0 and years from 1900, but days from 1; the name must correct for
    // the first two.
    local.tm_mday = 7;
    local.tm_mon = 2;  // March
    local.tm_year = 2026 - 1900;
    local.tm_hour = 21;
    local.tm_min = 4;
    local.tm_sec = 9;
    EXPECT_EQ(SimpleScreenshot::FileName(local), "Screenshot_07-03-2026-21-04-09.png");
    // A path ending in a separator has an empty last part, so the folder's own name is found one
    // step up, through parent_path.
    EXPECT_EQ(SimpleScreenshot::Folder().filename(), "") << "a folder path ending in a separator";
    EXPECT_EQ(SimpleScreenshot::Folder().parent_path().filename(), "screenshots");
}

}  // namespace
