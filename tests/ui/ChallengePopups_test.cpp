/*
 * Enters the three challenge popups through the director and checks their texts, when their
 * buttons begin to work and which screen follows. The challenge number and the stage count come
 * from the preference store, the reward from the remote values, so both are set before the popup
 * that shows them is entered. The start popup also decides whether the gameplay menu is to show
 * the challenge's quest, and passes that on as a flag.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeBeginPopup.h"
#include "ui/ChallengeGoalPopup.h"
#include "ui/ChallengeStartPopup.h"
#include "ui/GameplayMenu.h"

namespace {

class ChallengePopupsTest : public MenuRig {
protected:
    void SetUp() override {
        MenuRig::SetUp();
        // The stored number counts from 0, so a 2 is shown as challenge 3 in the titles.
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_NUMBER, 2);
        Build(7);
    }
    // Press and release are queued with a frame between them, so that each is seen as a change of
    // its own.
    void BackKey() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    ChallengeBeginPopup& begin() const { return *director->challengeBeginPopup; }
    ChallengeGoalPopup& goal() const { return *director->challengeGoalPopup; }
    ChallengeStartPopup& start() const { return *director->challengeStartPopup; }
};

TEST_F(ChallengePopupsTest, TheBeginPopupNamesTheChallengeAndItsCloseButtonComesLate) {
    SetRemote({{"special_level_coin_amount", 400}});
    director->EnterChallengesBeginPopup(true);
    EXPECT_EQ(begin().title->text, "挑战 3");
    EXPECT_EQ(begin().reward->text, "400");
    EXPECT_EQ(begin().rewardLabel->text, "奖励:");
    // The button is still off after 2.4 s and on after 2.6 s, which places the end of its delay
    // and fade between the two.
    Seconds(2.4f);
    EXPECT_FALSE(begin().closeButton->interactable());
    Seconds(0.2f);
    EXPECT_TRUE(begin().closeButton->interactable());

    director->EnterChallengesBeginPopup(false);
    EXPECT_FALSE(begin().closeButton->interactable());
    // Killing the fade stands for anything that stops it early. If the button were freed just by
    // the fade running to its end, it would stay dead and the player could not close the popup
    // with it.
    engine::Tweens().KillByTarget(begin().closeButton);
    EXPECT_TRUE(begin().closeButton->interactable()) << "a cut-short fade still frees the button";
    BackKey();
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(ChallengePopupsTest, TheGoalPopupShowsTheLevelsDoneOfTheGoal) {
    engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_COUNTER, 3);
    director->EnterChallengesGoalPopup(false);
    // Three stages done out of five fill 3 / 5 = 0.6 of the bar.
    EXPECT_FLOAT_EQ(goal().progressBar->fillAmount(), 0.6f);
    EXPECT_EQ(goal().progressLabel->text, "3/5");
    EXPECT_EQ(goal().title->text, "挑战 3");
    EXPECT_EQ(goal().infoLabel->text, "挑战信息") << "the fake service's text has no {0}";
    BackKey();
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(ChallengePopupsTest, TheStartPopupPlaysOnlyOnceItsCardHasArrived) {
    SetRemote({{"special_level_coin_amount", 400}});
    director->EnterChallengesStartPopup(true);
    // Each text exists twice, under a name ending in T and one ending in S, and the two must read
    // the same or they would not match on screen.
    for (auto pair : {std::pair{start().ChallengeLabelT, start().ChallengeLabelS}, std::pair{start().RewardLabelT, start().RewardLabelS},
                      std::pair{start().RewardAmountLabelT, start().RewardAmountLabelS}}) {
        EXPECT_EQ(pair.first->text, pair.second->text);
    }
    EXPECT_EQ(start().ChallengeLabelT->text, "挑战 3");
    EXPECT_EQ(start().RewardLabelT->text, "奖励:");
    EXPECT_EQ(start().RewardAmountLabelT->text, "400");
    // Both calls come before any time has passed and must be ignored; a tap that got through would
    // leave the popup while it is still arriving.
    start().OnStartButton();
    start().OnCloseButton();
    EXPECT_EQ(ScreenShown(), "challengeStartPopup") << "the card is still popping in";
    Seconds(0.5f);
    // The back key leads into the level with the quest flag set, whereas the close button enters
    // the same screen with the flag off.
    BackKey();
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
    EXPECT_TRUE(director->gameplayMenu->showChallengeQuest) << "a plain level shows no quest, so the flag waits";
}

TEST_F(ChallengePopupsTest, TheStartPopupsCloseSkipsTheQuestAndHomeGoesBack) {
    director->EnterChallengesStartPopup(false);
    Seconds(0.5f);
    start().OnCloseButton();
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
    EXPECT_FALSE(director->gameplayMenu->showChallengeQuest);
    director->EnterChallengesStartPopup(false);
    // Home is pressed right after entering, without the wait that the close button was given
    // above.
    start().OnHomeButton();
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

}  // namespace
