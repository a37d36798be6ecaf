/*
 * Runs the whole game from a script that presses Z, then checks the one picture left in a
 * screenshots folder next to the data folder: its name, its log line and its size.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

TEST(SimpleScreenshot, TheZKeySavesTheWindowBesideTheDataFolder) {
    ScratchFolder folder;
    const auto dataDir = folder.Path() / "data";
    const auto script = folder.Path() / "script.jsonl";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts. Z stays down for two frames, which must still give one picture.
    std::ofstream(script) << R"({"cmd":"seconds","s":1.5})" "\n"
                          << R"({"cmd":"key","key":"Z","state":"down"})" "\n"
                          << R"({"cmd":"frames","n":2})" "\n"
                          << R"({"cmd":"key","key":"Z","state":"up"})" "\n"
                          << R"({"cmd":"frames","n":1})" "\n"
                          << R"({"cmd":"quit"})" "\n";
    std::string log;
    ASSERT_EQ(GameProcess::RunToExit({"--script", script.string(), "--data-dir", dataDir.string()}, &log), 0) << log;

    const auto shots = folder.Path() / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(shots)) << log;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u) << "one press, one picture";
    const std::string name = files[0].filename().string();
    EXPECT_EQ(name.rfind("Screenshot_", 0), 0u) << name;
    // Only the length is compared, 11 + 19 + 4 = 34 characters, since the time in the name changes
    // from run to run.
    EXPECT_EQ(name.size(), std::string("Screenshot_dd-MM-yyyy-HH-mm-ss.png").size()) << name;
    EXPECT_NE(log.find("Took screenshot: "), std::string::npos) << log;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(files[0].string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    stbi_image_free(pixels);
}

}  // namespace
