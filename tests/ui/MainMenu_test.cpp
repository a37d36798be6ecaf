/*
 * Checks when the main menu shows, hides and takes input as the director switches screens, and
 * what it shows for a given level and set of remote values. EnterMainMenu(true) is a delayed show,
 * so its tests look at the menu on both sides of that delay. Stored flags that the menu uses as it
 * comes up are set before Build.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameplayMenu.h"

namespace {

class MainMenuTest : public MenuRig {};

TEST_F(MainMenuTest, PlayDuringTheDelayedShowDoesNothingAndWorksOnceTheMenuShows) {
    Build(3);
    director->EnterGameplay(false);
    director->EnterMainMenu(true);
    // 0.1 seconds is inside the delay and 0.3 in total is past it, so the same press is first
    // ignored and then starts the game.
    Seconds(0.1f);
    menu().OnPlayButton();
    EXPECT_EQ(ScreenShown(), "mainMenu");
    EXPECT_FALSE(director->gameplayMenu->group().interactable()) << "still on its way out";
    Seconds(0.2f);
    menu().OnPlayButton();
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
}

TEST_F(MainMenuTest, AHideDuringTheDelayCancelsTheShow) {
    Build(3);
    director->EnterGameplay(false);
    director->EnterMainMenu(true);
    Seconds(0.1f);
    director->EnterGameplay(false);
    // Long enough for the cancelled show to have come through if it were still pending.
    Seconds(1.0f);
    EXPECT_FALSE(menu().IsVisible());
}

TEST_F(MainMenuTest, AShowDuringItsHideFadeKeepsTheMenuUpAndHidden) {
    Build(3);
    director->EnterGameplay(true);
    Seconds(0.4f);
    director->EnterMainMenu(true);
    // Both are under way here: the old hide fade could still switch the menu off, and the delay of
    // the new show has not run out.
    Seconds(0.2f);
    EXPECT_TRUE(menu().IsVisible()) << "the old fade does not finish the menu off";
    EXPECT_EQ(menu().group().alpha(), 0.0f) << "nothing shows before the delayed show";
    Seconds(0.6f);
    EXPECT_EQ(menu().group().alpha(), 1.0f);
}

TEST_F(MainMenuTest, BeforeTheFirstLevelIsDoneOnlyTheHintAndThePlayAreaShow) {
    struct Case {
        int level;
        bool rest;
    } cases[] = {{0, false}, {4, true}};
    for (const Case& c : cases) {
        Build(c.level);
        EXPECT_EQ(menu().clearAllSnow->gameObject().activeSelf(), !c.rest) << c.level;
        EXPECT_EQ(menu().Logo->activeSelf(), c.rest) << c.level;
        EXPECT_EQ(menu().LevelText->gameObject().activeSelf(), c.rest) << c.level;
        EXPECT_EQ(menu().Settings->activeSelf(), c.rest) << c.level;
        EXPECT_EQ(menu().Customize->gameObject().activeSelf(), c.rest) << c.level;
        Unbuild();
    }
}

TEST_F(MainMenuTest, TheCarShopMakesRoomForTheChallengeButtonOnlyWhenChallengesAreOn) {
    SetRemote({{"special_level_enabled", 0}});
    Build(4);
    EXPECT_EQ(menu().Customize->anchoredPosition.x, 0.0f);
    SetRemote({{"special_level_enabled", 1}});
    // The menu was built with challenges off, so it has to be told to read the changed setting.
    menu().UpdateSpecialStageButton(false);
    EXPECT_EQ(menu().Customize->anchoredPosition.x, MainMenu::CUSTOMIZE_X_WITH_CHALLENGE);
}

TEST_F(MainMenuTest, TheRatePopupComesOnceAtItsLevelEvenWhenLeftWithoutRating) {
    SetRemote({{"rate_us_after_level", 2}});
    Build(2);
    EXPECT_EQ(ScreenShown(), "androidRatePopup");
    // The flag is saved when the popup opens, not when a rating is given, so going back to the
    // menu does not bring it up again.
    EXPECT_TRUE(PersistentData::LoadAndroidRateShown());
    EXPECT_EQ(Ads().StateJson()["shown"], (nlohmann::json{{{"kind", "rate_app"}, {"placement", ""}}}));
    director->EnterMainMenu(false);
    EXPECT_EQ(ScreenShown(), "mainMenu");
    EXPECT_EQ(Ads().StateJson()["shown"].size(), 1u);
}

TEST_F(MainMenuTest, AChallengeOfferShowsTheReadyPopupOnceWhenItsPopupIsOn) {
    PersistentData::SaveSpecialShow(true);
    Build(4);
    EXPECT_EQ(ScreenShown(), "challengeBeginPopup");
    EXPECT_FALSE(PersistentData::LoadSpecialShow()) << "the offer is used up";
}

TEST_F(MainMenuTest, TheLevelTitleNamesTheLevelOrTheChallengeCountingFromOne) {
    Build(4);
    director->SetLevelNumber(4);
    EXPECT_EQ(menu().LevelText->text, "关卡 5");
    director->SetSpecialLevelNumber(0);
    EXPECT_EQ(menu().LevelText->text, "挑战 1");
}

}  // namespace
