// A new player's first levels in the window, with a picture of every screen on the way: the first launch,
// the tutorial drive, the magnet, the win screens of levels 1 to 3 with the upgrade offer, a crash with
// the continue offer and the game-over screen, the car shop, a daily reward after a day has passed, and a
// challenge once enough levels are won; the main screens also in a landscape and in the smallest window.
// The autoplay bot drives; the menus are clicked where the bot does not press them; stages are finished
// with the development key E once the bot has driven a while, so the run takes minutes. `tools/soak.sh
// --gallery` runs it under Xvfb with SNOWSWEEP_GALLERY_DIR=docs/gallery, where it keeps the pictures and
// their list (README.md); otherwise they go to a scratch folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/SoakScreens.h"

namespace {

using testing_support::GameLaunch;
using testing_support::GameProcess;
using testing_support::SoakScreens;
using Json = nlohmann::json;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The main screens are pictured again in a landscape window and in the smallest portrait one.
struct OtherWindow {
    int width;
    int height;
    const char* name;
    const char* caption;
};
constexpr OtherWindow kOtherWindows[] = {{1280, 720, "landscape", "in a landscape window (1280 x 720)"},
                                         {360, 640, "smallest", "in the smallest window (360 x 640)"}};
// Clock moves are whole seconds: the driver refuses 86400.0.
constexpr std::int64_t kOneDay = 86400;

// How much a picture varies: the standard deviation of its grey levels (a blank window gives 0).
double GreySpread(const std::filesystem::path& file, int& width, int& height) {
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, nullptr, 3);
    if (!pixels) {
        return -1.0;
    }
    double sum = 0.0, squares = 0.0;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) {
        const double grey = (pixels[3 * i] + pixels[3 * i + 1] + pixels[3 * i + 2]) / 3.0;
        sum += grey;
        squares += grey * grey;
    }
    stbi_image_free(pixels);
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// Whether an advert is on show (in the window it covers everything until it is closed).
bool AdvertOnShow(const Json& state) {
    const auto& adverts = state["ads"]["adverts"];
    return std::any_of(adverts.begin(), adverts.end(), [](const Json& a) { return a["answer"] == "pending"; });
}

class NewPlayerGallery : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("SNOWSWEEP_GALLERY_DIR");
        gallery = dir && *dir ? std::filesystem::path(dir) : scratch.Path() / "gallery";
        std::filesystem::create_directories(gallery);
        game = std::make_unique<GameProcess>(scratch.Path() / "data", std::vector<std::string>{"--seed", "3"},
                                             GameLaunch{true, scratch.Path() / "stderr.log"});
    }

    void TearDown() override {
        if (const char* dir = std::getenv("SNOWSWEEP_GALLERY_DIR"); dir && *dir) {
            WritePage(gallery / "README.md");
        }
        game->Send({{"cmd", "quit"}});
        EXPECT_EQ(game->Wait(), 0);
    }

    const Json& Look() { return state = game->State(); }
    std::string Screen() const { return state["ui"].value("screen", std::string()); }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    void Autoplay(bool on) { game->Send({{"cmd", "autoplay"}, {"on", on}}); }
    void Ads(const char* answer) { game->Send({{"cmd", "ads"}, {"rewarded", answer}}); }
    void Key(const char* key) {
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
        game->Send({{"cmd", "frames"}, {"n", 2}});
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
    }

    // Waits up to `seconds` of play for `test` to hold.
    bool WaitFor(const std::function<bool(const Json&)>& test, double seconds) {
        for (double waited = 0.0; waited <= seconds; waited += 0.25) {
            if (test(Look())) {
                return true;
            }
            Seconds(0.25);
        }
        return false;
    }
    bool WaitForScreen(const std::string& screen, double seconds = 15.0) {
        if (!WaitFor([&](const Json& s) { return s["ui"]["screen"] == screen && !s["ui"]["panels"].empty(); },
                     seconds)) {
            ADD_FAILURE() << "no " << screen << " but " << Screen() << ": " << state["ui"]["clickable"].dump();
            return false;
        }
        return true;
    }

    // Clicks the element whose path ends with `ends` ("A|B": either) once it can be clicked.
    bool Click(const std::string& ends, double patience = 15.0) {
        std::optional<std::string> path;
        // An advert on show covers the window and takes the click, though the menus under it list their buttons.
        if (!WaitFor([&](const Json& s) {
                return !AdvertOnShow(s) && (path = SoakScreens::Find(s["ui"]["clickable"], ends)).has_value();
            }, patience)) {
            ADD_FAILURE() << "nothing ends with " << ends << " on " << state["ui"].dump();
            return false;
        }
        return game->Send({{"cmd", "click"}, {"path", *path}}).value("ok", false);
    }

    // The bot drives for `seconds`, then E clears what is left of the stage.
    void DriveThenClear(double seconds) {
        Autoplay(true);
        Seconds(seconds);
        Key("E");
    }

    // The bot crashes now and then: the level starts again, past the continue offer and its video.
    bool CarryOnAfterACrash(bool& crashed) {
        Seconds(0.5);
        crashed = Look()["ui"]["screen"] == "continueMenu" || Screen() == "gameOverMenu";
        if (Screen() == "continueMenu") {
            Autoplay(false);
            if (!Click("NoThanks") || !WaitForScreen("gameOverMenu")) {
                return false;
            }
        }
        if (Screen() == "gameOverMenu") {
            Autoplay(false);
            return Click("RestartButton|TryAgainButton") && WaitForScreen("gameplayMenu");
        }
        return true;
    }

    // Drives every stage of the level in play to the win screen.
    bool FinishLevel(double driveEachStage = 3.0) {
        double drive = driveEachStage;
        for (int stages = 0; stages < 20; ++stages) {
            DriveThenClear(drive);
            bool crashed = false;
            if (!CarryOnAfterACrash(crashed)) {
                return false;
            }
            // A stage the bot crashes on early gets cleared sooner on the next try, so the level goes on.
            drive = crashed ? 0.5 : driveEachStage;
            // The level reads complete during the magnet ride onto its last stage too: the win has no ride.
            if (WaitFor([](const Json& s) { return s["level"].value("complete", false) && s["transition"].is_null(); },
                        1.0)) {
                Autoplay(false);
                if (!WaitForScreen("gameWinMenu")) {
                    ADD_FAILURE() << "no win screen after the level: " << state["ui"].dump();
                    return false;
                }
                return true;
            }
            WaitFor([](const Json& s) { return s["transition"].is_null(); }, 15.0);
        }
        ADD_FAILURE() << "the level did not end: " << Look()["level"].dump() << " on " << Screen();
        return false;
    }

    // Takes the next picture of the window as NN-`name`.png and checks that it shows something.
    void Take(const std::string& name, const std::string& caption) {
        const std::string number = std::to_string(pictures.size() + 1);
        const auto file = gallery / ((number.size() < 2 ? "0" : "") + number + "-" + name + ".png");
        const auto answer = game->Send({{"cmd", "screenshot"}, {"path", file.string()}});
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        int width = 0, height = 0;
        const double spread = GreySpread(file, width, height);
        EXPECT_EQ(width, window.x) << name;
        EXPECT_EQ(height, window.y) << name;
        EXPECT_GT(spread, 10.0) << name << " is nearly one colour";
        pictures.push_back({file.filename().string(), caption});
    }

    // The picture in the usual window, then in each other window, the window resized on the screen shown.
    void TakeInEveryWindow(const std::string& name, const std::string& caption) {
        Take(name, caption);
        for (const OtherWindow& other : kOtherWindows) {
            Resize({other.width, other.height});
            Take(name + "-" + other.name, caption + ", " + other.caption);
        }
        Resize({kWidth, kHeight});
    }
    void Resize(const glm::ivec2& size) {
        const auto answer = game->Send({{"cmd", "window"}, {"width", size.x}, {"height", size.y}});
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        window = size;
        game->Send({{"cmd", "frames"}, {"n", 2}});
    }

    // The list of the pictures in the order taken, one line each, next to them.
    void WritePage(const std::filesystem::path& page) const {
        std::ofstream out(page);
        out << "# Gallery: a new player's first levels\n\n"
               "Pictures of the window (540 x 960) taken by `tools/soak.sh --gallery` under Xvfb: the autoplay\n"
               "bot drives, the menus are clicked through the automation driver, and stages end with the\n"
               "development key E once the bot has driven a while. The main screens are pictured again in a\n"
               "landscape window (1280 x 720) and in the smallest portrait one (360 x 640), the window resized\n"
               "while the screen shows (docs/window.md).\n\n";
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            out << "## " << i + 1 << ". " << pictures[i].caption << "\n\n![" << pictures[i].caption << "]("
                << pictures[i].file << ")\n\n";
        }
    }

    // Waits for the daily reward over the main menu, pictures it and claims it back to the menu.
    void ClaimDailyReward(const std::string& name, const std::string& caption) {
        ASSERT_TRUE(WaitForScreen("dailyRewardPopup"));
        Seconds(1.5);
        TakeInEveryWindow(name, caption);
        const int coins = Look()["coins"].get<int>();
        ASSERT_TRUE(Click("ButtonClaim"));
        ASSERT_TRUE(WaitFor([&](const Json& s) { return s["coins"].get<int>() > coins; }, 10.0)) << "the reward pays";
        ASSERT_TRUE(WaitForScreen("mainMenu"));
    }

    // From the win screen back to the main menu.
    bool NextToMenu() { return Click(SoakScreens::kWinWayOn) && WaitForScreen("mainMenu"); }

    ScratchFolder scratch;
    std::filesystem::path gallery;
    std::unique_ptr<GameProcess> game;
    Json state;
    struct Picture {
        std::string file;
        std::string caption;
    };
    std::vector<Picture> pictures;
    glm::ivec2 window{kWidth, kHeight};
};

TEST_F(NewPlayerGallery, TheFirstLevelsTheShopADailyRewardAndAChallenge) {
    ASSERT_TRUE(WaitForScreen("mainMenu", 20.0));
    Seconds(1.0);
    Take("first-launch", "The first launch: level 1 waits behind the main menu");

    ASSERT_TRUE(Click("PlayArea"));
    Autoplay(true);
    Seconds(3.0);
    TakeInEveryWindow("tutorial", "Level 1, the tutorial: hold a side of the screen to steer");
    Key("E");
    // The magnet holds the car from step 4 (attached) to step 7 (lifted out of sight): a frame at a time,
    // since quarter seconds would step past it.
    bool held = false;
    for (int frames = 0; frames < 600 && !held; frames += 2) {
        held = Look()["transition"].is_number() && state["transition"].get<int>() >= 4;
        if (!held) {
            game->Send({{"cmd", "frames"}, {"n", 2}});
        }
    }
    ASSERT_TRUE(held) << "no magnet after the stage: " << state["transition"].dump();
    Take("magnet", "Stage 1 cleared: the magnet picks the car up to carry it to the next stage");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["transition"].is_null(); }, 15.0));
    Seconds(4.0);
    Take("second-stage", "The second stage of level 1");
    ASSERT_TRUE(FinishLevel(1.0));
    Seconds(3.5);
    Take("level-1-complete", "Level 1 complete: the car on its podium");

    ASSERT_TRUE(Click(SoakScreens::kWinWayOn));
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward("daily-reward-first", "Back on the main menu: the first daily reward"));
    Seconds(1.5);
    TakeInEveryWindow("main-menu-level-2", "The main menu, level 2 behind it");
    ASSERT_TRUE(Click("PlayArea"));
    Autoplay(true);
    Seconds(4.0);
    Key("W");
    ASSERT_TRUE(WaitForScreen("continueMenu"));
    Autoplay(false);
    Seconds(1.5);
    TakeInEveryWindow("continue-offer", "A crash: the continue offer and its countdown");
    ASSERT_TRUE(Click("NoThanks"));
    ASSERT_TRUE(WaitForScreen("gameOverMenu"));
    Seconds(1.5);
    TakeInEveryWindow("game-over", "No thanks: the game-over screen");
    ASSERT_TRUE(Click("RestartButton"));
    ASSERT_TRUE(FinishLevel());
    Seconds(3.5);
    TakeInEveryWindow("level-2-complete", "Level 2 complete");

    // No advert between levels while the rate popup is still to come.
    ASSERT_TRUE(Click(SoakScreens::kWinWayOn));
    ASSERT_TRUE(WaitForScreen("androidRatePopup"));
    EXPECT_FALSE(AdvertOnShow(Look())) << "an advert over the rate popup";
    Seconds(1.0);
    Take("rate-popup", "After level 2 the main menu asks for a rating once");
    ASSERT_TRUE(Click("Close"));
    ASSERT_TRUE(WaitForScreen("mainMenu"));
    ASSERT_TRUE(Click("PlayArea"));
    Seconds(1.0);
    Take("level-3", "Level 3 on the car's first tier");
    ASSERT_TRUE(FinishLevel());
    ASSERT_TRUE(Click("UpgradeButton")) << "from level 3 the win screen offers an upgrade for a video";
    Seconds(1.0);
    Take("rewarded-video", "The upgrade's rewarded video (the local advert placeholder)");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["ui"]["screen"] == "gameWinMenu" && s["cars"]["selectedTier"] == 2; },
                        40.0));
    Seconds(2.5);
    Take("upgraded", "Upgraded: the car one tier up");

    ASSERT_TRUE(NextToMenu());
    // A burst of coins to shop with; they fly to the balance one by one, so it is read once they are in.
    const int before = Look()["coins"].get<int>();
    Key("B");
    ASSERT_TRUE(WaitFor([&](const Json& s) { return s["coins"].get<int>() >= before + 250; }, 10.0)) << "the burst pays";
    ASSERT_TRUE(Click("Customize"));
    ASSERT_TRUE(WaitForScreen("customizeMenu"));
    Seconds(1.5);
    TakeInEveryWindow("car-shop", "The car shop: the first car, the others locked, a random car for coins");
    const int coins = Look()["coins"].get<int>();
    const Json page = state["cars"]["pages"][0];
    ASSERT_TRUE(Click("UnlockRandom"));
    Seconds(5.0);
    EXPECT_EQ(Look()["coins"].get<int>(), coins - page["price"].get<int>()) << "the random car is paid for";
    EXPECT_EQ(state["cars"]["pages"][0]["locked"].get<int>(), page["locked"].get<int>() - 1) << "a car unlocked";
    Take("car-bought", "A random car bought for coins");

    // A day later the main menu offers the daily reward as it shows.
    const auto moved = game->Send({{"cmd", "clock"}, {"device", kOneDay}, {"server", kOneDay}});
    ASSERT_TRUE(moved.value("ok", false)) << moved.dump();
    ASSERT_TRUE(Click("Back"));
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward("daily-reward-next-day", "A day later: the second day's reward"));

    // Two more wins reach the challenge's goal; the menu then invites to it.
    for (int level = 4; level <= 5; ++level) {
        ASSERT_TRUE(Click("PlayArea"));
        ASSERT_TRUE(FinishLevel()) << "level " << level;
        ASSERT_TRUE(Click(SoakScreens::kWinWayOn)) << "level " << level;
    }
    // The invitation is the screen the menu enters as it shows, under the advert between levels at first.
    ASSERT_TRUE(WaitForScreen("challengeBeginPopup"));
    ASSERT_TRUE(WaitFor([](const Json& s) { return !AdvertOnShow(s); }, 15.0));
    Seconds(1.5);
    TakeInEveryWindow("challenge-invitation", "Five levels won: the challenge level opens");
    ASSERT_TRUE(Click("StartButton"));
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["level"].value("special", false); }, 10.0));
    Autoplay(true);
    Seconds(3.0);
    Take("challenge", "The challenge level, with its lives");
    ASSERT_TRUE(FinishLevel());
    Seconds(3.5);
    Take("challenge-won", "The challenge won");
}

}  // namespace
