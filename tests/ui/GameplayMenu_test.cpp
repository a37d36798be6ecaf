/*
 * These tests drive the in-play screen through the director and then read alphas, active flags,
 * labels and marker colours after simulated time. Each test puts a level in play before it builds
 * the canvas, and remote or stored values are set before that too. A later PlayLevel only swaps
 * the current level, and the screen picks it up at the next EnterGameplay. Timed checks come in
 * pairs, one shortly before a change is due and one after it, so lengthening a fade or a wait in
 * the menu can break them.
 */
#include <gtest/gtest.h>

#include "HudRig.h"
#include "persistence/PersistentData.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "ui/GameplayMenu.h"
#include "ui/ProgressBar.h"

namespace {

class GameplayMenuTest : public HudRig {
protected:
    GameplayMenu& Hud() { return *director->gameplayMenu; }

    // The player's car drives from now on: the player object asks every frame.
    void Drive(float seconds) {
        // Adding a half before the cast rounds to the nearest frame. A quotient that floating
        // point leaves at 35.9999 gives 36 frames, where plain truncation would drop one.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The request is repeated before every frame, so the menu has to tolerate repeats. A
            // fade that started over on each call would not reach its end, and the exact alpha
            // checks after a drive would fail.
            director->HideHomeButtonInGameplay();
            Frames(1);
        }
    }

    // Controls is repointed between the big and the ordinary hint, so the name of the object
    // behind it tells which one is in use.
    std::string HintName() { return Hud().Controls->gameObject().name(); }
};

TEST_F(GameplayMenuTest, OnTheFirstLevelTheBigHintStaysAndNoPauseButtonReplacesHome) {
    SetRemote({{"big_tutorial_controls", 1}, {"controls_always_visible_level1", 1}});
    PlayLevel(0, 2);
    Build(0);
    director->EnterGameplay(false);
    EXPECT_EQ(HintName(), GameplayMenu::BIG_CONTROLS);
    EXPECT_TRUE(TakesInput(Hud().HomeButton));
    // Three seconds is longer than the 2.6 seconds in which the hint leaves on the second level,
    // so a hint that was going to fade would be gone by now.
    Drive(3.0f);
    EXPECT_EQ(Alpha(Hud().HomeButton), 0.0f);
    EXPECT_FALSE(Hud().HomeButton->interactable());
    EXPECT_EQ(Alpha(Hud().PauseButton), 0.0f);
    EXPECT_FALSE(TakesInput(Hud().PauseButton));
    EXPECT_EQ(Alpha(Hud().Controls), 1.0f) << "the hint stays on the first level";
}

TEST_F(GameplayMenuTest, FromTheSecondLevelThePauseButtonComesAndTheHintGoesTwoSecondsLater) {
    SetRemote({{"big_tutorial_controls", 1}, {"controls_always_visible_level1", 1}});
    PlayLevel(0, 2);
    Build(0);
    director->EnterGameplay(false);
    // The canvas is not built again for the second level, so EnterGameplay itself has to swap the
    // hints and switch the big one off.
    PlayLevel(1, 2);
    director->EnterGameplay(false);
    EXPECT_EQ(HintName(), GameplayMenu::CONTROLS) << "the big hint was for the first level";
    EXPECT_FALSE(Hud().transform().Find(GameplayMenu::BIG_CONTROLS)->gameObject().activeSelf());

    Drive(0.6f);
    EXPECT_EQ(Alpha(Hud().PauseButton), 1.0f);
    EXPECT_TRUE(TakesInput(Hud().PauseButton));
    // The drive now adds up to 0.6 + 1.3 = 1.9 seconds, just short of the hint's two. The next 0.7
    // brings it to 2.6, which leaves about 0.6 for the fade.
    Drive(1.3f);
    EXPECT_EQ(Alpha(Hud().Controls), 1.0f) << "two seconds after the car set off";
    Drive(0.7f);
    EXPECT_EQ(Alpha(Hud().Controls), 0.0f);

    director->EnterGameplay(false);
    EXPECT_TRUE(TakesInput(Hud().HomeButton)) << "a new attempt offers home again";
    EXPECT_EQ(Alpha(Hud().PauseButton), 0.0f);
    EXPECT_EQ(Alpha(Hud().Controls), 1.0f);
}

TEST_F(GameplayMenuTest, OneStageHidesTheMarkersAndPlaysNoFinalStageBanner) {
    struct Case {
        int stages;
        bool markers;
        bool banner;
    } cases[] = {{1, false, false}, {3, true, true}};
    PlayLevel(2, 1);
    Build(2);
    // Both cases use the same canvas, so this reference stays good through the loop.
    engine::GameObject& banner = Hud().FinalLevelAnimator->gameObject();
    for (const Case& c : cases) {
        PlayLevel(2, c.stages);
        director->EnterGameplay(false);
        EXPECT_EQ(Hud().LevelProgress->gameObject().activeSelf(), c.markers) << c.stages;
        Hud().PlayFinalLevelAnimation();
        EXPECT_EQ(banner.activeSelf(), c.banner) << c.stages;
        if (c.banner) {
            EXPECT_EQ(Hud().FinalLevelAnimator->currentState(), GameplayMenu::FINAL_STAGE_STATE);
            // The clip has to end within these three seconds of game time for the banner to be off
            // again.
            Seconds(3.0f);
            EXPECT_FALSE(banner.activeSelf()) << "the banner switches itself off at its clip's end";
        }
    }
}

TEST_F(GameplayMenuTest, AClearedStageAnnouncesItselfAndARestartRecoloursTheMarkersAtOnce) {
    PlayLevel(3, 3);
    Build(3);
    director->EnterGameplay(false);
    // The second argument is the stage index counted from zero. Moving on to index 1 therefore
    // announces "阶段 1", the stage just cleared.
    director->SetLevelProgress(3, 0);
    Seconds(0.3f);
    const std::vector<engine::GameObject*>& markers = Hud().LevelProgress->ElementList;
    ASSERT_EQ(markers.size(), 3u);
    // The colour is fetched anew on each call because the same markers are checked before and
    // after they are recoloured.
    auto color = [&](int i) { return markers[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color; };
    const ProgressBar& bar = *Hud().LevelProgress;
    EXPECT_EQ(color(0), bar.currentColor);
    EXPECT_EQ(color(1), bar.nextColor);

    // One driving request and three seconds give the hint time to leave, so its full alpha at the
    // end of the test shows a return.
    director->HideHomeButtonInGameplay();
    Seconds(3.0f);
    // Counted from this call, the label is set at once, the banner is opaque at 0.6 seconds, the
    // first marker is done at 1.2 and the banner is gone at 2.7.
    director->SetLevelProgress(3, 1);
    engine::Transform* text = Hud().StageCleared->transform().Find("Text");
    EXPECT_EQ(TextOf(text->gameObject().GetComponent<engine::Text>()), "阶段 1");
    EXPECT_EQ(color(0), bar.currentColor) << "the markers change once the banner is up";
    Seconds(0.6f);
    EXPECT_EQ(Alpha(Hud().StageCleared), 1.0f);
    Seconds(0.6f);
    EXPECT_EQ(color(0), bar.completedColor);
    Seconds(1.5f);
    EXPECT_EQ(Alpha(Hud().StageCleared), 0.0f);
    director->SetLevelProgress(3, 2);
    Seconds(3.0f);

    // Falling back from index 2 to 0 is what makes this a restart. The markers then recolour
    // within 0.3 seconds instead of waiting for a banner.
    director->SetLevelProgress(3, 0);
    EXPECT_EQ(Alpha(Hud().StageCleared), 0.0f) << "a restart announces nothing";
    Seconds(0.3f);
    EXPECT_EQ(color(0), bar.currentColor);
    EXPECT_EQ(color(1), bar.nextColor);
    EXPECT_EQ(Alpha(Hud().Controls), 1.0f) << "the hint comes back for the new attempt";
    EXPECT_TRUE(Hud().controlsActive);
}

TEST_F(GameplayMenuTest, TheFullScreenTutorialShowsOnceAndLetsGoOnlyAfterAWhile) {
    SetRemote({{"fullscreen_tutorial_enabled", 1}});
    PlayLevel(0, 2);
    Build(0);
    director->EnterGameplay(false);
    engine::CanvasGroup& tutorial = *Hud().SuperTutorial;
    ASSERT_TRUE(tutorial.gameObject().activeSelf());
    auto* exit = tutorial.transform().Find("exitButton")->gameObject().GetComponent<engine::CanvasGroup>();
    // The tutorial is fully visible but takes no input at 7.0 seconds. At 7.0 + 1.1 = 8.1 both the
    // panel and its exit button have opened up.
    Seconds(7.0f);
    EXPECT_EQ(Alpha(&tutorial), 1.0f);
    EXPECT_TRUE(tutorial.gameObject().GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(tutorial.interactable());
    EXPECT_EQ(Alpha(exit), 0.0f);
    Seconds(1.1f);
    EXPECT_TRUE(tutorial.interactable());
    EXPECT_EQ(Alpha(exit), 1.0f);

    // The stored flag is read right after the close with no frame in between, so saving it must
    // not wait for the fade.
    Hud().OnCloseSuperTutorial();
    EXPECT_TRUE(PersistentData::LoadFullScreenTutorialShown());
    Seconds(0.6f);
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    director->EnterGameplay(false);
    EXPECT_FALSE(tutorial.gameObject().activeSelf()) << "never again once closed";
}

TEST_F(GameplayMenuTest, TheChallengeBannerShowsOnlyOnEntryThroughTheStartPopupAndGoesAfterThreeSeconds) {
    SetRemote({{"special_level_coin_amount", 400}});
    // The stored number counts from zero, so 2 is shown as "挑战 3".
    PersistentData::SaveSpecialLevelNumber(2);
    PlayLevel(4, 2, true);
    Build(4);
    engine::CanvasGroup& quest = *Hud().ChallengeQuest;
    director->EnterGameplay(false);
    EXPECT_FALSE(quest.gameObject().activeSelf());

    // The flag is a request for one entry. The entry above ran without it and showed no banner,
    // and the next one shows the banner and clears the flag.
    Hud().showChallengeQuest = true;
    director->EnterGameplay(false);
    EXPECT_FALSE(Hud().SimpleView->activeSelf());
    EXPECT_TRUE(Hud().SpecialView->activeSelf());
    EXPECT_TRUE(quest.gameObject().activeSelf());
    EXPECT_FALSE(Hud().showChallengeQuest);
    for (const engine::Text* label : {Hud().ChallengeLabelT, Hud().ChallengeLabelS}) {
        EXPECT_EQ(TextOf(label), "挑战 3");
    }
    EXPECT_EQ(TextOf(Hud().RewardLabelS), "奖励:");
    EXPECT_EQ(TextOf(Hud().RewardAmountLabelT), "400");
    // The banner is still active at 3.2 seconds and off by 3.7, so its way out falls between the
    // two checks.
    Seconds(3.2f);
    EXPECT_TRUE(quest.gameObject().activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(quest.gameObject().activeSelf());
    EXPECT_EQ(Alpha(&quest), 1.0f) << "left whole for the next time";
}

}  // namespace
