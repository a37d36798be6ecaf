// A new player's first minute in the window: the main menu, play, steering, a crash, the continue offer,
// game over, the advert after a restart and the level again. Each screen is saved as a picture in
// <test temp dir>/snowsweep-first-minute to look at.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameLaunch;
using testing_support::GameProcess;

// One picture of the window; rows from the top as in the file.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file) {
        pixels_ = stbi_load(file.string().c_str(), &width_, &height_, nullptr, 3);
    }
    ~Shot() { stbi_image_free(pixels_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool ok() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The share of the pixels in [x0, x1) x [y0, y1) that pass `test`.
    double Share(int x0, int y0, int x1, int y1, const std::function<bool(const unsigned char*)>& test) const {
        int hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                hits += test(pixels_ + (static_cast<std::size_t>(y) * width_ + x) * 3) ? 1 : 0;
            }
        }
        return static_cast<double>(hits) / ((x1 - x0) * (y1 - y0));
    }

private:
    int width_ = 0, height_ = 0;
    unsigned char* pixels_ = nullptr;
};

// Brighter than anything the veil leaves of the game behind it.
bool Bright(const unsigned char* p) { return std::max({p[0], p[1], p[2]}) >= 200; }
// The gold of the countdown ring.
bool Gold(const unsigned char* p) { return p[0] > 230 && p[1] > 180 && p[1] < 235 && p[2] < 130; }

class FirstMinute : public ::testing::Test {
protected:
    void SetUp() override {
        shots = std::filesystem::path(testing::TempDir()) / "snowsweep-first-minute";
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        // A continue on the very first level, and the game-over advert from the first level on, so the
        // minute meets every screen.
        const auto config = data.Path() / "remote.json";
        std::ofstream(config) << R"({"level1_super_tutorial": 0, "min_level_for_continue": 1,)"
                              << R"( "interstitial_enabled_from_level": 1, "daily_reward_enabled": 0})";
        GameLaunch launch;
        launch.window = true;
        launch.stderrFile = data.Path() / "stderr.txt";
        game = std::make_unique<GameProcess>(data.Path() / "data",
                                             std::vector<std::string>{"--remote-config", config.string()}, launch);
    }

    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    void Key(const char* key, const char* state) { game->Send({{"cmd", "key"}, {"key", key}, {"state", state}}); }
    bool Click(const std::string& path) { return game->Send({{"cmd", "click"}, {"path", path}})["ok"]; }
    // Saves the window as <name>.png and returns the state at that moment.
    nlohmann::json Picture(const std::string& name) {
        const auto answer = game->Send({{"cmd", "screenshot"}, {"path", (shots / (name + ".png")).string()}});
        EXPECT_TRUE(answer["ok"]) << name << ": " << answer.dump();
        return game->State();
    }
    // Runs the game until `done` holds for its state, for at most `limit` seconds (a busy machine draws
    // fewer frames, and game time then lags behind).
    template <typename Done>
    bool Until(Done done, double limit) {
        for (double waited = 0.0; waited < limit; waited += 0.2) {
            if (done(game->State())) {
                return true;
            }
            Seconds(0.2);
        }
        return done(game->State());
    }
    static bool HasLabel(const nlohmann::json& state, const std::string& text) {
        const auto& labels = state["ui"]["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l["text"] == text; });
    }
    static bool Clickable(const nlohmann::json& state, const std::string& path) {
        const auto& paths = state["ui"]["clickable"];
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }

    ScratchFolder data;
    std::filesystem::path shots;
    std::unique_ptr<GameProcess> game;
};

TEST_F(FirstMinute, EveryScreenOfTheFirstMinuteShowsAndReadsRight) {
    Seconds(2.5);
    auto state = Picture("menu");
    EXPECT_EQ(state["ui"]["screen"], "mainMenu");
    EXPECT_TRUE(HasLabel(state, "TAP TO PLAY"));

    ASSERT_TRUE(Click("MainMenu/PlayArea"));
    Seconds(1.0);
    state = Picture("hud");
    EXPECT_EQ(state["ui"]["screen"], "gameplayMenu");
    EXPECT_TRUE(HasLabel(state, "LEVEL 1"));
    EXPECT_TRUE(HasLabel(state, "HOLD LEFT OR RIGHT TO STEER"));
    EXPECT_TRUE(Clickable(state, "Canvas/GameplayMenu/HomeButton"));

    Key("LeftArrow", "down");
    Seconds(0.25);
    Key("LeftArrow", "up");
    Seconds(0.6);
    state = Picture("steer");
    EXPECT_TRUE(state["car"]["car"]["started"]);
    EXPECT_FALSE(Clickable(state, "Canvas/GameplayMenu/HomeButton")) << "home goes once the car moves";

    Key("W", "down");
    Seconds(0.1);
    Key("W", "up");
    Seconds(0.4);
    state = Picture("crash");
    EXPECT_TRUE(state["car"]["car"]["dead"]);

    // The offer comes 1.5 s after the crash, "no thanks" 2 s later.
    ASSERT_TRUE(Until([](const nlohmann::json& s) { return HasLabel(s, "NO, THANKS"); }, 15.0));
    Seconds(0.2);
    state = Picture("continue");
    EXPECT_EQ(state["ui"]["screen"], "continueMenu");
    EXPECT_TRUE(HasLabel(state, "NO, THANKS"));
    {
        Shot shot(shots / "continue.png");
        ASSERT_TRUE(shot.ok());
        const int w = shot.width(), h = shot.height();
        EXPECT_GT(shot.Share(w * 35 / 100, h * 45 / 100, w * 65 / 100, h * 55 / 100, Bright), 0.15)
            << "the car stands in the middle of the screen";
        EXPECT_GT(shot.Share(w * 30 / 100, h * 58 / 100, w * 70 / 100, h * 77 / 100, Gold), 0.02)
            << "the countdown ring";
    }

    ASSERT_TRUE(Click("ContinueMenu/NoThanks"));
    ASSERT_TRUE(
        Until([](const nlohmann::json& s) { return Clickable(s, "Canvas/GameOverMenu/SimpleView/HomeButton"); }, 10.0));
    Seconds(0.6);
    state = Picture("gameover");
    EXPECT_EQ(state["ui"]["screen"], "gameOverMenu");
    EXPECT_TRUE(HasLabel(state, "TAP TO RESTART"));

    ASSERT_TRUE(Click("GameOverMenu/SimpleView/RestartButton"));
    Seconds(1.0);
    state = Picture("advert");
    EXPECT_TRUE(HasLabel(state, "ADVERTISEMENT"));
    EXPECT_EQ(state["timeScale"], 0.0) << "the game waits behind the advert";
    EXPECT_FALSE(Clickable(state, "Canvas/GameplayMenu/HomeButton")) << "the advert covers the game";

    ASSERT_TRUE(Click("AdvertCanvas/AdvertPlaceholder/Card/Close"));
    Seconds(1.0);
    state = Picture("restart");
    EXPECT_EQ(state["ui"]["screen"], "gameplayMenu");
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_FALSE(state["car"]["car"]["started"]);
    EXPECT_EQ(state["ads"]["adverts"].back()["answer"], "closed");
}

}  // namespace
