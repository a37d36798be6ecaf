/*
 * Plays the start of the game from a script, in its own process, and checks the loading bar on the
 * saved screenshots. The process has to exit before the pictures are read. Shot then looks at one
 * row of pixels through the bar and tells the warm fill from the white track by colour, so
 * comparing two pictures shows the progress.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

// One picture of the window, read back from its PNG.
class Shot {
public:
    // Asks for three channels whatever the PNG holds, which the stride of 3 in At relies on. A
    // failed load leaves pixels_ null, so ok() must be checked before At or the measuring methods.
    explicit Shot(const std::filesystem::path& file) {
        pixels_ = stbi_load(file.string().c_str(), &width_, &height_, &channels_, 3);
    }
    ~Shot() { stbi_image_free(pixels_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool ok() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    const unsigned char* At(int x, int yFromTop) const { return pixels_ + (static_cast<std::size_t>(yFromTop) * width_ + x) * 3; }

    // The warm fill of the bar, along the row through its middle: [first, last] columns, or none.
    std::pair<int, int> FillRun() const {
        int first = -1, last = -1;
        for (int x = 0; x < width_; ++x) {
            const unsigned char* p = At(x, BarRow());
            // White fails the green and blue limits, so the track never counts as fill. Only the
            // outermost matches are kept; a gap between them does not end the run.
            if (p[0] > 220 && p[1] > 90 && p[1] < 230 && p[2] < 130) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {first, last};
    }
    int TrackPixels() const {
        int n = 0;
        for (int x = 0; x < width_; ++x) {
            const unsigned char* p = At(x, BarRow());
            n += p[0] > 240 && p[1] > 240 && p[2] > 240 ? 1 : 0;
        }
        return n;
    }
    // The bar's centre sits at 28% of the height from the bottom.
    int BarRow() const { return static_cast<int>(height_ * 0.72f); }

private:
    int width_ = 0, height_ = 0, channels_ = 0;
    unsigned char* pixels_ = nullptr;
};

TEST(LoadingBar, FillsFromTheLeftOfItsTrackAndGoesWithTheLoadingScene) {
    ScratchFolder data;
    const auto early = data.Path() / "early.png";
    const auto later = data.Path() / "later.png";
    const auto game = data.Path() / "game.png";
    const auto script = data.Path() / "script.jsonl";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << R"({"cmd":"frames","n":2})" "\n"
                          << R"({"cmd":"screenshot","path":")" << early.string() << R"("})" "\n"
                          << R"({"cmd":"seconds","s":0.3})" "\n"
                          << R"({"cmd":"screenshot","path":")" << later.string() << R"("})" "\n"
                          << R"({"cmd":"seconds","s":1.5})" "\n"
                          << R"({"cmd":"screenshot","path":")" << game.string() << R"("})" "\n"
                          << R"({"cmd":"quit"})" "\n";
    std::string log;
    ASSERT_EQ(GameProcess::RunToExit({"--script", script.string(), "--data-dir", data.Path().string()}, &log), 0) << log;

    const Shot first(early), second(later), third(game);
    ASSERT_TRUE(first.ok() && second.ok() && third.ok()) << log;
    const int width = first.width();
    EXPECT_GT(first.TrackPixels(), width / 3) << "a white track across most of the screen";
    const auto [startEarly, endEarly] = first.FillRun();
    const auto [startLater, endLater] = second.FillRun();
    // FillRun gives -1 when there is no fill, which would pass the check against width / 4 below,
    // so that case is ruled out first.
    ASSERT_GE(startEarly, 0) << "some progress shows from the start";
    ASSERT_GE(startLater, 0);
    EXPECT_LT(startEarly, width / 4) << "the fill starts at the left end of the track";
    EXPECT_NEAR(startLater, startEarly, 2);
    EXPECT_GT(endLater, endEarly + width / 10) << "and grows to the right";
    EXPECT_EQ(third.FillRun().first, -1) << "the game scene shows no bar";
}

}  // namespace
