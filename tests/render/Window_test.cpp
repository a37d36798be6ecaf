#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

TEST(Window, OpensAPortraitWindowAndTheDriverCapturesItsPicture) {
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
    const unsigned char* centre = pixels + (static_cast<std::size_t>(h / 2) * w + w / 2) * 3;
    EXPECT_GT(centre[2], centre[0]) << "the sky is blue";
    EXPECT_GT(centre[2], 180);
    stbi_image_free(pixels);
}

}  // namespace
