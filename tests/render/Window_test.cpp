/*
 * Starts the game with a script that waits 1.5 seconds, takes a screenshot and quits, then looks
 * in the picture for sky near the bottom edge and a red car in the middle.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

TEST(Window, OpensAPortraitWindowShowingTheCarAndTheDriverCapturesIt) {
    ScratchFolder data;
    const auto shot = data.Path() / "shot.png";
    const auto script = data.Path() / "script.jsonl";
    std::ofstream(script) << R"({"cmd":"seconds","s":1.5})" "\n"
                          << R"({"cmd":"screenshot","path":")" << shot.string() << R"("})" "\n"
                          << R"({"cmd":"quit"})" "\n";
    std::string log;
    ASSERT_EQ(GameProcess::RunToExit({"--script", script.string(), "--data-dir", data.Path().string()}, &log), 0) << log;
    EXPECT_NE(log.find("scene \"SampleScene\" loaded"), std::string::npos) << log;

    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no screenshot at " << shot;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Three bytes per pixel, rows from the top: (270, 958) starts at byte (958 * 540 + 270) * 3.
    auto pixel = [&](int x, int yFromTop) { return pixels + (static_cast<std::size_t>(yFromTop) * w + x) * 3; };
    const unsigned char* sky = pixel(w / 2, h - 2);
    EXPECT_GT(sky[2], sky[0]) << "below the arena's near edge the sky shows";
    // Searches x 210..329 and y 400..559 and stops at the first clearly red pixel, so small shifts
    // of the car or its shading don't matter.
    bool carRed = false;
    for (int y = h / 2 - 80; y < h / 2 + 80 && !carRed; ++y) {
        for (int x = w / 2 - 60; x < w / 2 + 60 && !carRed; ++x) {
            const unsigned char* p = pixel(x, y);
            carRed = p[0] > 180 && p[1] < 120 && p[2] < 120;
        }
    }
    EXPECT_TRUE(carRed) << "the red car waits at the spawn point in the middle of the picture";
    stbi_image_free(pixels);
}

}  // namespace
