#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayThrough.h"

namespace {

using nlohmann::json;

struct WindowSize {
    int width;
    int height;
};

// The smallest and largest windows of both shapes, one between, and shapes unlike the game's own.
const std::vector<WindowSize> kWindows = {{360, 640}, {640, 360}, {1280, 720}, {2560, 1440},
                                          {1440, 2560}, {1024, 768}, {360, 800}};

// [x, y, width, height] in window pixels, as the driver reports them.
struct Box {
    float x, y, w, h;
    explicit Box(const json& r) : x(r[0]), y(r[1]), w(r[2]), h(r[3]) {}
    bool Inside(const WindowSize& window) const {
        constexpr float slack = 0.5f;  // the screen's place in the window is rounded to whole pixels
        return x >= -slack && y >= -slack && x + w <= window.width + slack && y + h <= window.height + slack;
    }
    // More than a pixel each way: anti-aliased edges of neighbours may share one.
    bool Overlaps(const Box& o) const {
        return std::min(x + w, o.x + o.w) - std::max(x, o.x) > 1.0f && std::min(y + h, o.y + o.h) - std::max(y, o.y) > 1.0f;
    }
    bool Covers(float width, float height) const { return w >= width - 1.0f && h >= height - 1.0f; }
};

std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/')); }
// The screen or HUD an element belongs to: "Canvas/MainMenu", "Canvas/CoinsHud", "DebugButton".
std::string Panel(const std::string& path) {
    const auto first = path.find('/');
    return path.substr(0, first == std::string::npos ? path.size() : path.find('/', first + 1));
}
// A label drawn twice, the copy under it offset as its shadow.
bool ShadowPair(const json& a, const json& b) { return a["text"] == b["text"] && Parent(a["path"]) == Parent(b["path"]); }

// Every screen a player meets, checked in each window it may be played in, the window resized while the
// screen shows: everything clickable and every label lies wholly in the window, no button lies on another
// nor a label on another, and no other screen's or HUD's picture is drawn over a label (a veil over the
// whole screen aside).
class ScreensFit : public PlayThrough {
protected:
    void ExpectFits(const std::string& screen) {
        ASSERT_EQ(Screen(), screen);
        for (const WindowSize& window : kWindows) {
            const json answer = game->Send({{"cmd", "window"}, {"width", window.width}, {"height", window.height}});
            ASSERT_TRUE(answer["ok"]) << answer.dump();
            game->Frames(1);
            SCOPED_TRACE(screen + " in " + std::to_string(window.width) + "x" + std::to_string(window.height));
            const json state = State();
            ExpectWhole(state["ui"], window);
            ExpectApart(state["ui"], state["device"]["screen"]);
            ExpectUncovered(state["ui"], state["device"]["screen"]);
        }
        game->Send({{"cmd", "window"}, {"width", 540}, {"height", 960}});
    }

    static void ExpectWhole(const json& ui, const WindowSize& window) {
        for (std::size_t i = 0; i < ui["clickable"].size(); ++i) {
            EXPECT_TRUE(Box(ui["clickableRects"][i]).Inside(window)) << ui["clickable"][i] << " " << ui["clickableRects"][i];
        }
        const json& labels = ui["labels"];
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box label(labels[i]["rect"]);
            EXPECT_TRUE(label.Inside(window)) << labels[i];
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(label.Overlaps(Box(labels[j]["rect"])) && !ShadowPair(labels[i], labels[j]))
                    << labels[i] << " on " << labels[j];
            }
        }
    }

    // No button lies on another, bar one that takes taps anywhere on the screen (the main menu's).
    static void ExpectApart(const json& ui, const json& screen) {
        const json& rects = ui["clickableRects"];
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Box a(rects[i]), b(rects[j]);
                EXPECT_FALSE(a.Overlaps(b) && !a.Covers(screen["width"], screen["height"]) &&
                             !b.Covers(screen["width"], screen["height"]))
                    << ui["clickable"][i] << " " << rects[i] << " on " << ui["clickable"][j] << " " << rects[j];
            }
        }
    }

    static void ExpectUncovered(const json& ui, const json& screen) {
        const json& visible = ui["visible"];
        const json& rects = ui["visibleRects"];
        for (const json& label : ui["labels"]) {
            const std::string path = label["path"];
            const auto drawn = std::find(visible.begin(), visible.end(), label["path"]);
            for (auto later = drawn + 1; later < visible.end(); ++later) {
                const Box over(rects[later - visible.begin()]);
                EXPECT_FALSE(Panel(*later) != Panel(path) && !over.Covers(screen["width"], screen["height"]) &&
                             over.Overlaps(Box(label["rect"])))
                    << label << " under " << *later << " " << rects[later - visible.begin()];
            }
        }
    }

    // Waits for `screen` and lets its show animation end.
    void Await(const std::string& screen, double limit = 12.0) {
        for (double t = 0.0; t < limit && Screen() != screen; t += 0.1) {
            Seconds(0.1);
        }
        Seconds(1.5);
    }
    void Visit(const std::string& path, const std::string& screen) {
        ASSERT_TRUE(ClickWhenReady(path)) << path;
        Await(screen);
        ExpectFits(screen);
    }
    static Prefs Claimed(Prefs prefs) {
        prefs["DAILY_REWARD"] = R"({"totalRewardsClaimed":1,"lastClaimTimestamp":2100000000})";
        return prefs;
    }
};

TEST_F(ScreensFit, TheDailyRewardTheMenusAndTheShop) {
    Start({{"LEVEL_NUMBER", 3}, {"DAILY_REWARD", R"({"totalRewardsClaimed":1,"lastClaimTimestamp":0})"}}, "unavailable",
          {{"daily_reward_enabled", 1}});
    Await("dailyRewardPopup");
    ExpectFits("dailyRewardPopup");
    Visit("DailyRewardPopup/Card/Buttons/ButtonClaim", "mainMenu");
    Visit("MainMenu/Settings", "settingsMenu");
    Visit("SettingsMenu/Card/Back", "mainMenu");
    Visit("MainMenu/Customize", "customizeMenu");
}

TEST_F(ScreensFit, TheDriveThePauseTheContinueOfferGameOverAndTheWin) {
    Start(Claimed({{"LEVEL_NUMBER", 3}}), "watched");  // a continue is offered only with a video to watch
    Visit("MainMenu/PlayArea", "gameplayMenu");
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 270}, {"y", 300}, {"phase", "down"}});
    Seconds(1.5);
    Visit("GameplayMenu/PauseButton", "gameplayMenu");
    ASSERT_TRUE(ClickWhenReady("PauseMenu/Card/Resume"));
    game->Send({{"cmd", "touch"}, {"finger", 0}, {"x", 270}, {"y", 300}, {"phase", "up"}});
    Press("W");
    Await("continueMenu");
    for (double t = 0.0; t < 6.0 && !Clickable("ContinueMenu/NoThanks"); t += 0.1) {
        Seconds(0.1);
    }
    ExpectFits("continueMenu");
    ASSERT_TRUE(ClickWhenReady("ContinueMenu/NoThanks")) << Ui()["clickable"];
    Await("gameOverMenu");
    ExpectFits("gameOverMenu");
    Visit("GameOverMenu/SimpleView/RestartButton", "gameplayMenu");
    ASSERT_TRUE(ClearLevel());
    Seconds(6.0);
    ExpectFits("gameWinMenu");
}

TEST_F(ScreensFit, TheRatePopupAndTheChallengeFromItsInvitationToItsLostLives) {
    Start(Claimed({{"LEVEL_NUMBER", 2}}), "unavailable", {{"rate_us_after_level", 2}});
    Await("androidRatePopup");
    ExpectFits("androidRatePopup");

    Start(Claimed({{"LEVEL_NUMBER", 5}, {"DATA_SPECIAL_SHOW", 1}, {"DATA_SPECIAL_STAGE_COUNTER", 5},
                   {"DATA_SPECIAL_STAGE_LIVES", 1}}));
    Await("challengeBeginPopup");
    ExpectFits("challengeBeginPopup");
    Visit("ChallengeBeginPopup/Card/Close", "mainMenu");
    Visit("MainMenu/SpecialLevelButton/Face", "challengeStartPopup");
    Visit("ChallengeStartPopup/Card/StartButton", "gameplayMenu");
    Press("W");
    Await("gameOverMenu");
    ExpectFits("gameOverMenu");
    Visit("GameOverMenu/SpecialView/GiveUpButton", "mainMenu");
    Visit("MainMenu/SpecialLevelButton/Face", "outOfLivesPopup");
}

TEST_F(ScreensFit, TheChallengeGoalBeforeEnoughLevelsAreWon) {
    Start(Claimed({{"LEVEL_NUMBER", 4}, {"DATA_SPECIAL_STAGE_COUNTER", 1}}));
    Visit("MainMenu/SpecialLevelButton/Face", "challengeGoalPopup");
}

// A finger or the mouse on a button hits it in every window, bars beside or above the game included.
TEST_F(ScreensFit, ATouchAtAButtonsPlaceInTheWindowPressesIt) {
    Start(Claimed({{"LEVEL_NUMBER", 3}}));
    for (const WindowSize& window : kWindows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        game->Send({{"cmd", "window"}, {"width", window.width}, {"height", window.height}});
        Await("mainMenu");
        const json ui = Ui();
        const auto at = std::find(ui["clickable"].begin(), ui["clickable"].end(), "Canvas/MainMenu/Settings");
        ASSERT_NE(at, ui["clickable"].end());
        const Box button(ui["clickableRects"][at - ui["clickable"].begin()]);
        for (const char* phase : {"down", "up"}) {
            game->Send({{"cmd", "touch"}, {"x", button.x + button.w / 2}, {"y", button.y + button.h / 2}, {"phase", phase}});
            game->Frames(1);
        }
        Await("settingsMenu");
        ASSERT_EQ(Screen(), "settingsMenu");
        ASSERT_TRUE(ClickWhenReady("SettingsMenu/Card/Back"));
    }
}

}  // namespace
