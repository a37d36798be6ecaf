/*
 * Checks how the director moves between screens, what it does in its first frame and how it
 * follows the registry of controllers. Build makes the real canvas, and the rig's log records
 * shows and hides in the order they happen, so a test clears it just before the step it wants to
 * see. The last test runs through wiring, clearing and wiring again, with a controller's game-over
 * event as the probe for whether the director still listens.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuRig.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "ui/ProgressBar.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace {

class UIDirectorTest : public MenuRig {};

TEST_F(UIDirectorTest, EnterWithoutAnimationSwitchesWithinTheCall) {
    Build(3);
    log.clear();
    director->EnterSettings({}, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{NameOf(director->settingsMenu)}) << "no frame has run";
    // Only the main menu was up before the call, yet twelve hides are logged: a screen that is
    // already hidden announces its hide as well.
    EXPECT_EQ(log.size(), 13u) << "twelve hides and one show, each announced inside the call";
    EXPECT_EQ(log.back(), NameOf(director->settingsMenu) + "+");
}

TEST_F(UIDirectorTest, TheCarShopShowsAfterTheScreensBeforeItAndTheRatePopup) {
    Build(3);
    log.clear();
    director->EnterCustomize(false);
    // In the set's order: main menu, settings, gameplay, game over, win, continue, car shop, rate popup, ...
    const auto set = director->ScreenSet();
    // The car shop, set[6], is left out and set[7] moved up. Seven hides fill log[0] to log[6],
    // the shop's show is log[7], and the other five screens follow.
    const std::vector<const UIPanel*> first = {set[0], set[1], set[2], set[3], set[4], set[5], set[7]};
    ASSERT_EQ(log.size(), 13u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(log[i], NameOf(first[i]) + "-") << i;
    }
    EXPECT_EQ(log[7], NameOf(set[6]) + "+");
}

TEST_F(UIDirectorTest, AMissingScreenStillClearsTheOthersAwayAndSaysSo) {
    Build(3);
    // Only the director's pointer is cleared; the panel itself stays in the canvas.
    director->androidRatePopup = nullptr;
    log.clear();
    LogCapture capture;
    director->EnterAndroidPopup(false);
    EXPECT_TRUE(Shown().empty()) << "nothing covers the game";
    EXPECT_TRUE(capture.Contains("no androidRatePopup")) << "a warning names the missing screen";
    EXPECT_EQ(director->StateJson()["screen"], "androidRatePopup") << "the driver still sees what was asked for";
}

TEST_F(UIDirectorTest, StartUpHidesThePopupsAndThePauseOwnsTheScreenSetAndEntersTheMainMenu) {
    // Without the first frame the director has not started yet, so the pause can be opened
    // beforehand and start-up has something to undo.
    Build(3, false);
    director->pause->Show(false);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    log.clear();
    Frames(1);
    for (UIPanel* p : director->ScreenSet()) {
        EXPECT_EQ(p->owner, director) << NameOf(p);
    }
    EXPECT_EQ(director->pause->owner, nullptr) << "the pause panel is not one of the screens";
    EXPECT_FALSE(director->pause->IsVisible());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "hiding the pause restores the time";
    EXPECT_EQ(log.front(), NameOf(director->ScreenSet()[7]) + "-") << "the rate popup first";
    EXPECT_NE(std::find(log.begin(), log.end(), NameOf(director->ScreenSet()[6]) + "+"), log.end())
        << "the car shop builds its list once";
    EXPECT_EQ(Shown(), std::vector<std::string>{"MainMenu"});
}

// The screens, and the stage bars on them, read the scene's controllers only from the wiring step; an
// emptied registry leaves the director deaf to the controllers it had, and the next wiring brings the new
// ones to every screen.
TEST_F(UIDirectorTest, EveryScreenHasTheControllersOfTheLatestWiringAndTheDirectorHearsOnlyThose) {
    Build(3);
    auto& first = scene().CreateObject("First").AddComponent<GameController>();
    scene().CreateObject("LevelController").AddComponent<LevelController>().level = 4;
    // Both controllers must be in the scene before this call, as it hands them to the screens and
    // bars.
    StaticHelper::Wire(scene());
    for (UIPanel* p : director->ScreenSet()) {
        EXPECT_EQ(p->context().gameController, &first) << NameOf(p);
    }
    EXPECT_EQ(director->pause->context().gameController, &first);
    const auto bars = canvas->GetComponentsInChildren<ProgressBar>(true);
    ASSERT_GE(bars.size(), 4u);
    for (const ProgressBar* bar : bars) {
        EXPECT_EQ(bar->level.Index(), 4) << "a stage bar shows the level of the screen it sits on";
    }
    first.OnGameOver.Invoke();
    EXPECT_EQ(ScreenShown(), "gameOverMenu");

    // Leaves the game-over screen first; otherwise a game over that was still heard would change
    // nothing and go unnoticed.
    director->EnterMainMenu(false);
    StaticHelper::Clear();
    first.OnGameOver.Invoke();
    EXPECT_EQ(ScreenShown(), "mainMenu") << "the registry went: so did the director's listening";

    // The old controller is destroyed and a frame run before the second is made, so the next
    // wiring finds a single GameController.
    scene().Destroy(first.gameObject());
    Frames(1);
    auto& second = scene().CreateObject("Second").AddComponent<GameController>();
    StaticHelper::Wire(scene());
    for (UIPanel* p : director->ScreenSet()) {
        EXPECT_EQ(p->context().gameController, &second) << NameOf(p);
    }
    second.OnGameOver.Invoke();
    EXPECT_EQ(ScreenShown(), "gameOverMenu");
}

}  // namespace
