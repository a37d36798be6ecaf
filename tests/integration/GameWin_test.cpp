/*
 * Plays levels to their end and checks what the win screen offers next: an upgrade for a video,
 * the next level, the way home or a new car, and whether an advert is asked for on leaving. A test
 * starts the game with chosen stored values, a rewarded-video outcome and, where needed,
 * configuration overrides, then clears the level, since the buttons are only looked for after
 * that. Results come from the buttons themselves, the state snapshot and the stored values.
 */
#include <string>

#include <gtest/gtest.h>

#include "PlayThrough.h"

namespace {

constexpr const char* UPGRADE = "UpgradeButtonRoot/UpgradeButton";
constexpr const char* NEXT = "NextButtonGroup/NextButton";
constexpr const char* HOME = "NextButtonGroup/SimpleView/HomeButton";

// The collection with Bean, the starting car, driven at `tier` of its 4.
std::string BeanAt(int tier) {
    // Uses the one number for both the owned and the selected tier, so the car driven is at the
    // highest tier owned: BeanAt(3) leaves exactly one upgrade before maxTier 4.
    return R"({"unlocks":[{"name":"Bean","tier":)" + std::to_string(tier) + R"(,"maxTier":4,"selected":true,"selectedTier":)" +
           std::to_string(tier) + "}]}";
}

class GameWinInGame : public PlayThrough {};

// With upgrade_available_from_level 3 the second level never offers the upgrade, the third one only with a video.
TEST_F(GameWinInGame, TheUpgradeIsOfferedFromTheThirdLevelWhenAVideoIsThere) {
    // LEVEL_NUMBER counts from zero, so 1 is the second level and 2 the third. Only the third
    // level with a video available gets the upgrade.
    struct Case {
        int levelNumber;
        const char* rewarded;
        bool upgrade;
    } cases[] = {{1, "watched", false}, {1, "unavailable", false}, {2, "watched", true}, {2, "unavailable", false}};
    for (const Case& c : cases) {
        Start({{"LEVEL_NUMBER", c.levelNumber}}, c.rewarded);
        ASSERT_TRUE(ClearLevel()) << c.levelNumber;
        Seconds(3.0);
        EXPECT_EQ(Clickable(UPGRADE), c.upgrade) << c.levelNumber << " " << c.rewarded;
        // Upgrade and next button exclude each other, so a player without an upgrade offer still
        // has a way on.
        EXPECT_EQ(Clickable(NEXT), !c.upgrade) << c.levelNumber << " " << c.rewarded;
        // Drops this case's game before the next Start brings one up with different stored values.
        game.reset();
    }
}

TEST_F(GameWinInGame, TheNoThanksLinkCanBeTappedFiveAndAHalfSecondsAfterTheScreenCame) {
    Start({{"LEVEL_NUMBER", 3}}, "watched");
    ASSERT_TRUE(ClearLevel());
    const double shown = State()["time"];
    double at = -1.0;
    // Polls for up to 10 s of game time. If the link never becomes clickable, the time stays at -1
    // and fails the range check below, which accepts 5.6 to 5.8 s.
    for (int i = 0; i < 200 && at < 0.0; ++i) {
        Seconds(0.05);
        if (Clickable("UpgradeView/NoThanks")) {
            at = State()["time"].get<double>() - shown;
        }
    }
    EXPECT_NEAR(at, 5.7, 0.1);
    ASSERT_TRUE(Click("UpgradeView/NoThanks")["ok"]);
    Seconds(1.0);
    EXPECT_FALSE(Clickable(UPGRADE));
    EXPECT_TRUE(Clickable(HOME)) << "only the way on is left";
}

TEST_F(GameWinInGame, AWatchedUpgradeRebuildsTheCarOneTierUpAndTheTopTierBringsANewCarOffer) {
    Start({{"LEVEL_NUMBER", 3}, {"", BeanAt(3)}}, "watched");
    ASSERT_TRUE(ClearLevel());
    // Read before the upgrade, as the rebuilt car replaces these values and the later comparison
    // needs the old one.
    const double acceleration = State()["car"]["car"]["acceleration"];
    ASSERT_TRUE(ClickWhenReady(UPGRADE));
    Seconds(2.5);
    const nlohmann::json state = State();
    EXPECT_EQ(state["cars"]["selectedTier"], 4);
    EXPECT_EQ(state["cars"]["unlocks"][0]["tier"], 4);
    EXPECT_EQ(state["prefs"]["SHOW_GET_NEW_CAR"], 1);
    // An effect that was never shown has no entry; the default of 0 turns that into a failed
    // comparison.
    EXPECT_EQ(state["effects"]["shown"].value("CarBeforeUpgrade", 0), 1);
    EXPECT_EQ(state["effects"]["shown"].value("UpgradeCarEffect", 0), 1);
    EXPECT_GT(state["car"]["car"]["acceleration"].get<double>(), acceleration) << "rebuilt from its new tier";
    EXPECT_TRUE(state["car"]["car"]["finished"].get<bool>()) << "the rebuilt car stays on its podium";
    EXPECT_TRUE(HasLabel("CAR UPGRADED!"));
    ASSERT_TRUE(ClickWhenReady(HOME));
    Seconds(1.0);
    EXPECT_EQ(Screen(), "mainMenu");

    // Carries on in the same game, because the new car offer raised by reaching tier 4 has to last
    // until the next win screen, which then clears the flag from 1 to 0.
    ASSERT_TRUE(ClearLevel());
    Seconds(3.2);
    EXPECT_TRUE(Clickable("GetNewCarButtonGroup/GetNewCarButton")) << "waiting since the top tier, with no coins";
    EXPECT_EQ(Stored("SHOW_GET_NEW_CAR", -1), 0);
}

// With interstitial_enabled_from_level 3 adverts start when the level that comes next has index 2.
TEST_F(GameWinInGame, LeavingHomeAsksForAnAdvertFromTheConfiguredLevel) {
    Start({{"LEVEL_NUMBER", 0}}, "unavailable", {{"interstitial_enabled_from_level", 3}});
    const char* placement = "ad_interstitial_level_completed";
    ASSERT_TRUE(ClearLevel());
    ASSERT_TRUE(ClickWhenReady(HOME));
    // Index 1 is the second level, still short of the configured 3, so this departure asks for
    // nothing; the single advert counted further down therefore belongs to the second departure.
    EXPECT_EQ(State()["level"]["index"], 1);
    EXPECT_EQ(Adverts(placement), 0);
    Seconds(1.0);
    ASSERT_TRUE(ClearLevel());
    ASSERT_TRUE(ClickWhenReady(HOME));
    EXPECT_EQ(State()["level"]["index"], 2);
    EXPECT_EQ(Adverts(placement), 1);
}

// The main menu stores the rate popup shown as it opens; the advert must not come over the popup all the same.
TEST_F(GameWinInGame, TheNextButtonAtTheRateLevelLeavesTheAdvertToTheRatePopup) {
    const char* placement = "ad_interstitial_level_completed";
    // Both cases move from index 1 to 2, where the rate popup is due and adverts are already
    // allowed. Only the stored flag differs: 0 brings the popup and no advert, 1 brings the advert
    // and the plain menu.
    struct Case {
        int rateShown;
        int adverts;
        const char* screen;
    } cases[] = {{0, 0, "androidRatePopup"}, {1, 1, "mainMenu"}};
    for (const Case& c : cases) {
        Start({{"LEVEL_NUMBER", 1}, {"ANDROID_RATE_SHOWN", c.rateShown}}, "unavailable",
              {{"interstitial_enabled_from_level", 1}, {"rate_us_after_level", 2}});
        ASSERT_TRUE(ClearLevel());
        ASSERT_TRUE(ClickWhenReady(NEXT));
        Seconds(1.0);
        EXPECT_EQ(State()["level"]["index"], 2);
        EXPECT_EQ(Adverts(placement), c.adverts) << c.rateShown;
        EXPECT_EQ(Screen(), c.screen) << c.rateShown;
        // Holds in both cases, since showing the popup stores 1 as well; the flag alone can't tell
        // them apart afterwards, which is why the advert count and screen are checked too.
        EXPECT_EQ(Stored("ANDROID_RATE_SHOWN"), 1);
        game.reset();
    }
}

}  // namespace
