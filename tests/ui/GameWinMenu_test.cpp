/*
 * Plays wins and checks what the win screen offers: an upgrade for a video, a new car, a
 * challenge, or just the way on. A test usually sets the remote values, the cars and the advert
 * answer, then calls Win, then runs time forward, because buttons and ribbons come in by timed
 * steps. What a win shows depends on those settings and on stored flags, so they have to be in
 * place first.
 */
#include <gtest/gtest.h>

#include "WinRig.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/UIProgressStars.h"

namespace {

class GameWinMenuTest : public WinRig {
protected:
    engine::CanvasGroup& NoThanks() {
        return *win().UpgradeView->gameObject().transform().Find("NoThanks")->gameObject().GetComponent<engine::CanvasGroup>();
    }
    // Being visible is not enough for a tap to count: the link must be active, fully opaque and
    // open to touches, and the view around it must take input as well.
    bool NoThanksClickable() {
        engine::CanvasGroup& link = NoThanks();
        return Active(&link) && link.blocksRaycasts() && link.alpha() == 1.0f && TakesInput(win().UpgradeView);
    }
    engine::Transform& Ribbon(const char* child) {
        return *win().SpecialStageRibbon->gameObject().transform().Find(child);
    }
    std::string RibbonText() { return Ribbon("ProgressBar/Text").gameObject().GetComponent<engine::Text>()->text; }
    float RibbonFill() { return Ribbon("ProgressBar/Fill").gameObject().GetComponent<engine::Image>()->fillAmount(); }
    // Stores the count the ribbon last showed and the count reached now; the ribbon moves from the
    // first to the second.
    static void StoreChallenge(int last, int counter) {
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_COUNTER_LAST, last);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_COUNTER, counter);
    }
};

// With the default upgrade_available_from_level 3 the third level is the first to offer upgrades.
TEST_F(GameWinMenuTest, TheUpgradeIsOfferedFromTheThirdLevelForAnUpgradableCarWithAVideo) {
    struct Case {
        int index;
        bool video;
        int tier;
        bool upgrade;
    } cases[] = {{1, true, 1, false}, {2, true, 1, true}, {2, false, 1, false}, {2, true, 3, false}, {5, true, 2, true}};
    // Indexes count from 0, so index 2 is the third level. Compared with the offered case there,
    // each refusal changes one thing: index 1 comes too early, the video is missing, or tier 3
    // leaves nothing to upgrade to.
    for (const Case& c : cases) {
        Cars(3, c.tier);
        Ads().SetRewardedAnswer(c.video ? engine::RewardedAnswer::Watched : engine::RewardedAnswer::Unavailable);
        Win(c.index);
        EXPECT_EQ(Active(win().UpgradeView), c.upgrade) << c.index << " " << c.video << " " << c.tier;
        EXPECT_EQ(Active(win().NextButton), !c.upgrade) << c.index << " " << c.video << " " << c.tier;
        EXPECT_FALSE(Active(win().GetNewCarButtonGroup));
    }
}

TEST_F(GameWinMenuTest, TheNoThanksLinkBecomesClickableAfterItsDelay) {
    struct Case {
        float delay;
        float clickableAt;
    } cases[] = {{3.0f, 5.7f}, {0.0f, 2.7f}};
    for (const Case& c : cases) {
        SetRemote({{"upgrade_no_thanks_delay", c.delay}});
        Cars(3, 1);
        Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
        Build(3);
        Win(2);
        // The link needs 2.7 seconds of its own on top of the delay: 3.0 + 2.7 = 5.7. If it did
        // not become clickable, the wait would end near 10 and fail the check too.
        const float took = SecondsUntil([this] { return NoThanksClickable(); }, 10.0f);
        EXPECT_NEAR(took, c.clickableAt, 2.5f * kFrame) << c.delay;
        Unbuild();
    }
}

TEST_F(GameWinMenuTest, ANewCarIsOfferedWhenOneIsWaitingOrAffordableAndTheFlagIsUsedUp) {
    // The selected car is at the top tier, so no upgrade competes with the new car offer.
    Cars(3, 3);
    engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 1);
    Win(4);
    EXPECT_TRUE(Active(win().GetNewCarButtonGroup));
    EXPECT_FALSE(Active(win().NextButton));
    EXPECT_FALSE(ShowGetNewCar()) << "used up";
    Seconds(3.1f);
    EXPECT_FALSE(Active(win().NextButtonGroup)) << "the way on waits behind the car shop";
    Seconds(2.6f);
    EXPECT_TRUE(Active(win().NextButtonGroup));
    EXPECT_TRUE(TakesInput(win().NextButtonGroup));

    Win(5);  // nothing affordable with no coins, nothing waiting
    EXPECT_FALSE(Active(win().GetNewCarButtonGroup));
    EXPECT_TRUE(Active(win().NextButton));

    // The first win used the flag up, so it is set again. The way on is still held back 3.2
    // seconds in, and leaving at that moment must not keep it hidden in the next win.
    engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 1);
    Win(5);
    Seconds(3.2f);
    win().OnGetNewCarButton();  // before the way on has come back
    Win(6);
    Seconds(3.1f);
    EXPECT_TRUE(Active(win().NextButton)) << "the next win still has its way on";

    Game().coins = 75;  // the locked car of the first page costs 75
    Win(7);
    EXPECT_TRUE(Active(win().GetNewCarButtonGroup));
}

// Each win starts the button's pulse anew; the old one must not keep running beside it.
TEST_F(GameWinMenuTest, RepeatedOffersKeepOnePulsePerButton) {
    Cars(3, 1);
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Win(2);
    Seconds(1.5f);
    Win(3);
    Seconds(1.5f);
    // KillByTarget returns how many tweens it ended, so 1 after two wins means the second pulse
    // replaced the first.
    EXPECT_EQ(engine::Tweens().KillByTarget(&win().UpgradeButton->transform()), 1);
    EXPECT_EQ(win().UpgradeButton->transform().localScale(), glm::vec3(1.0f)) << "a killed pulse lets go";

    Cars(3, 3);
    engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 1);
    Win(4);
    Seconds(3.5f);
    // Set again because the win before used the flag up; without it there would be no second
    // offer.
    engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 1);
    Win(5);
    Seconds(3.5f);
    EXPECT_EQ(engine::Tweens().KillByTarget(&win().GetNewCarButton->transform()), 1);
}

TEST_F(GameWinMenuTest, ADeclinedOrUnwatchedUpgradeLeavesOnlyTheWayOn) {
    CarUnlockSystem& cars = Cars(3, 1);
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Win(2);
    Seconds(3.0f);
    // The answer changes after the win: a video had to be available for the offer to appear, and
    // it is skipped when the button is pressed.
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Skipped);
    win().OnUpgradeButton();
    // Right after the skip neither the offer nor the way on takes input; 0.8 seconds later the
    // fades have swapped them.
    EXPECT_FALSE(TakesInput(win().UpgradeView));
    EXPECT_FALSE(win().NextButtonGroup->interactable());
    Seconds(0.8f);
    EXPECT_EQ(win().UpgradeView->alpha(), 0.0f);
    EXPECT_EQ(win().NextButtonGroup->alpha(), 1.0f);
    EXPECT_TRUE(win().NextButtonGroup->interactable());
    EXPECT_EQ(cars.GetSelectedCarUnlockData().tier, 1);
    EXPECT_FALSE(Active(win().UpgradeRibbonGroup));
}

TEST_F(GameWinMenuTest, AWatchedUpgradeRaisesTheTierAndMarksANewCarAtTheTop) {
    struct Case {
        int tier;
        bool top;
    } cases[] = {{1, false}, {2, true}};
    // From tier 1 the car reaches 2 and no new car is marked; from tier 2 it reaches 3, the top,
    // and the flag is set. It is cleared before the win so that its value comes from this upgrade.
    for (const Case& c : cases) {
        CarUnlockSystem& cars = Cars(3, c.tier);
        engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 0);
        Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
        Win(2 + c.tier);
        Seconds(3.0f);
        win().OnUpgradeButton();
        // The new tier is in memory and in storage as soon as the video is done, before the show
        // has run; the ribbon follows within 2.3 seconds.
        EXPECT_EQ(cars.GetSelectedCarUnlockData().tier, c.tier + 1);
        EXPECT_EQ(PersistentData::LoadUnlocks()->front().tier, c.tier + 1) << "stored";
        EXPECT_EQ(ShowGetNewCar(), c.top);
        EXPECT_FALSE(Active(win().UpgradeView));
        EXPECT_FALSE(Active(win().RibbonGroup));
        Seconds(2.3f);
        EXPECT_TRUE(Active(win().UpgradeRibbonGroup));
        EXPECT_EQ(win().UpgradeRibbonGroup->alpha(), 1.0f);
        EXPECT_TRUE(win().NextButtonGroup->interactable());
        EXPECT_EQ(win().upgradeData->levelLabel->text, UIProgressStars::TierText(cars.GetSelectedCarUnlockData()));
    }
}

// The car must not be rebuilt and set turning once the game has moved on to the next level.
TEST_F(GameWinMenuTest, LeavingDuringTheUpgradeShowEndsIt) {
    Cars(3, 1);
    Ads().SetRewardedAnswer(engine::RewardedAnswer::Watched);
    Win(3);
    Seconds(3.0f);
    win().OnUpgradeButton();
    Seconds(0.5f);
    win().OnHomeButton();
    // Together with the 0.5 before, this goes past the 2.3 seconds in which a finished upgrade
    // brings up its ribbon.
    Seconds(2.0f);
    EXPECT_FALSE(win().UpgradeRibbonGroup->gameObject().activeSelf());
    EXPECT_EQ(engine::Tweens().KillByTag(GameWinMenu::CAR_SHAKE_TAG), 0);
}

TEST_F(GameWinMenuTest, TheTextsChangeOnlyWhileTheScreenIsNotFullyShown) {
    Build(5);
    director->SetLevelNumber(4);
    EXPECT_EQ(win().LevelText->text, "关卡 5");
    EXPECT_EQ(win().RibbonText->text, "关卡 5\n完成!");
    Win(4);
    // One second lets the screen come fully in, after which new numbers are held back. Before
    // that, number 4 became level 5 at once, as titles count from one.
    Seconds(1.0f);
    director->SetLevelNumber(5);
    EXPECT_EQ(win().RibbonText->text, "关卡 5\n完成!") << "the completed level stays while the next one loads";
    director->SetSpecialLevelNumber(0);
    EXPECT_EQ(win().SpecialRibbonText->text, "关卡 5\n完成!");
}

TEST_F(GameWinMenuTest, TheChallengeRibbonMovesFromTheLastCountToTheNewOne) {
    SetRemote({{"special_level_counter_enabled", 1}});
    struct Case {
        int last, counter;
        const char* before;
        float fillBefore;
        const char* after;
        float fillAfter;
    } cases[] = {{2, 3, "2/5", 0.4f, "3/5", 0.6f}, {4, 5, "4/5", 0.8f, "challenge_ready", 1.0f},
                 {5, 5, "challenge_ready", 1.0f, "challenge_ready", 1.0f}};
    // Three seconds in, the ribbon still shows the old count, 2 of 5 with a fill of 0.4; by five
    // seconds it has moved to 3 of 5 and 0.6. A full count shows the ready text in place of a
    // fraction.
    for (const Case& c : cases) {
        StoreChallenge(c.last, c.counter);
        LogCapture log;
        Win(3);
        EXPECT_TRUE(Active(win().SpecialStageRibbon));
        EXPECT_TRUE(log.Contains(std::to_string(c.last) + " : " + std::to_string(c.counter)));
        Seconds(3.0f);
        EXPECT_EQ(RibbonText(), c.before) << c.last;
        EXPECT_FLOAT_EQ(RibbonFill(), c.fillBefore) << c.last;
        Seconds(2.0f);
        EXPECT_EQ(RibbonText(), c.after) << c.last;
        EXPECT_FLOAT_EQ(RibbonFill(), c.fillAfter) << c.last;
        EXPECT_EQ(win().specialLevelGoal->text, "reach_special_level");
    }
}

TEST_F(GameWinMenuTest, TheChallengeRibbonStaysHiddenWhileTheCounterIsOff) {
    // There are two ways to be off: the counter's own switch, or challenges as a whole while the
    // counter is on.
    for (const nlohmann::json& remote : {nlohmann::json{{"special_level_counter_enabled", 0}},
                                         nlohmann::json{{"special_level_counter_enabled", 1}, {"special_level_enabled", 0}}}) {
        SetRemote(remote);
        Win(3);
        Seconds(3.5f);
        EXPECT_FALSE(Active(win().SpecialStageRibbon)) << remote.dump();
    }
}

// The index read on leaving is the level that comes next; there is no level move without a controller.
TEST_F(GameWinMenuTest, LeavingAsksForAnAdvertFromTheConfiguredLevelUnlessTheRatePopupComesFirst) {
    SetRemote({{"interstitial_enabled_from_level", 3}, {"rate_us_after_level", 2}});
    const nlohmann::json advert = {{"kind", "interstitial"}, {"placement", "ad_interstitial_level_completed"}};
    struct Case {
        int nextIndex;
        bool rateShown;
        void (GameWinMenu::*leave)();
        bool advert;
    } cases[] = {{1, false, &GameWinMenu::OnHomeButton, false},   {2, false, &GameWinMenu::OnHomeButton, true},
                 {2, false, &GameWinMenu::OnNextButton, false},   {2, true, &GameWinMenu::OnNextButton, true},
                 {3, false, &GameWinMenu::OnNextButton, true},    {2, false, &GameWinMenu::OnGetNewCarButton, true}};
    Build(1);
    // Adverts start at index 2, the third level, so index 1 has none. At index 2 the rate popup
    // comes first on Next unless it was shown already, while Home and the car shop still bring the
    // advert. Index 3 is past the popup's level.
    for (const Case& c : cases) {
        PersistentData::SaveAndroidRateShown(c.rateShown);
        PlayLevel(c.nextIndex, 2);
        const std::size_t before = Shown().size();
        (win().*c.leave)();
        const nlohmann::json shown = Shown();
        // Adverts of earlier cases stay in the list, so the last entry alone would not prove that
        // this exit asked for one.
        EXPECT_EQ(shown.size() > before && shown.back() == advert, c.advert) << c.nextIndex << " " << c.rateShown;
    }
}

TEST_F(GameWinMenuTest, TheWinScreenStartsOnlyAReadyChallengeWithLivesLeft) {
    Build(6);
    struct Case {
        int counter, lives;
        bool starts;
    } cases[] = {{4, 3, false}, {5, 0, false}, {5, 2, true}};
    // A challenge is ready at a count of 5, so 4 is refused, and so is 5 with no lives. The
    // pending offer is stored anew for each case; it survives a refusal and is used up by a start.
    for (const Case& c : cases) {
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_COUNTER, c.counter);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_LIVES, c.lives);
        PersistentData::SaveSpecialShow(true);
        director->EnterGameWin(false);
        win().OnEnterSpecialLevel();
        EXPECT_EQ(ScreenShown(), c.starts ? "challengeStartPopup" : "gameWinMenu") << c.counter << " " << c.lives;
        EXPECT_EQ(PersistentData::LoadSpecialShow(), !c.starts);
    }
}

TEST_F(GameWinMenuTest, TheChallengeViewPaysItsRewardAndNamesTheChallengeJustDone) {
    SetRemote({{"special_level_coin_amount", 300}});
    // Creates the game controller before the win so that there is a coin balance for the 300 to go
    // to.
    Game();
    Win(3, true);
    EXPECT_TRUE(Active(win().SpecialView));
    EXPECT_FALSE(Active(win().SimpleView));
    EXPECT_EQ(Game().coins, 300) << "paid at once without a coin spawner to fly them";
    EXPECT_EQ(win().SpecialView->transform().Find("SpecialRibbonGroup/Card/RewardLabel")->gameObject().GetComponent<engine::Text>()->text,
              "+300");
    EXPECT_EQ(win().RibbonText->text, "挑战 1\n完成!");
    EXPECT_FALSE(TakesInput(win().SpecialNextButton));
    Seconds(2.6f);
    EXPECT_TRUE(TakesInput(win().SpecialNextButton));
}

}  // namespace
