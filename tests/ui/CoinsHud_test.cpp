/*
 * Runs a level with the coin display built over it and checks when the display appears, how its
 * number follows the balance and when its icon pulses. Coins are added and removed through the
 * game, so the tests cover the way from the balance to the display. The number changes at once,
 * while the pulse plays over the following frames.
 */
#include <gtest/gtest.h>

#include "HudRig.h"
#include "platform/ui/Image.h"
#include "ui/CoinsHud.h"

namespace {

class CoinsHudTest : public HudRig {
protected:
    void Start(int level) {
        Game();
        PlayLevel(level, 2);
        Build(level);
    }
    CoinsHud& Coins() { return *director->coinsHud; }
    glm::vec3 IconScale() { return Coins().icon->transform().localScale(); }
};

TEST_F(CoinsHudTest, HiddenOnTheFirstLevelShownFromTheSecondAndNeverHiddenAgain) {
    Start(0);
    EXPECT_FALSE(Coins().gameObject().activeSelf());
    director->SetLevelNumber(0);
    EXPECT_FALSE(Coins().gameObject().activeSelf());
    director->SetLevelNumber(1);
    EXPECT_TRUE(Coins().gameObject().activeSelf());
    // Once shown, the display stays, even when the level number goes back to the first level.
    director->SetLevelNumber(0);
    EXPECT_TRUE(Coins().gameObject().activeSelf());
}

TEST_F(CoinsHudTest, TheNumberFollowsTheBalanceAndOnlyGainsPulseOnceAtATime) {
    // The balance is stored before the start, so 40 is what the display finds when it is built.
    PersistentData::SaveCurrency(40);
    Start(3);
    EXPECT_EQ(TextOf(Coins().amountText), "40");

    Game().RemoveCoins(15);
    // The text is checked before a frame passes: 40 - 15 = 25 must show immediately.
    EXPECT_EQ(TextOf(Coins().amountText), "25");
    Frames(2);
    EXPECT_EQ(IconScale(), glm::vec3(1.0f)) << "losing coins does not pulse";

    Game().AddCoins(5);
    Frames(3);
    EXPECT_NE(IconScale(), glm::vec3(1.0f));
    Game().AddCoins(5);  // 0.05 s after the first gain: the running pulse is not restarted
    EXPECT_EQ(TextOf(Coins().amountText), "35");
    // The second gain still counts towards the number, 25 + 5 + 5 = 35, but the pulse must end at
    // the time set by the first gain.
    Frames(5);  // 0.13 s after the first gain
    EXPECT_EQ(IconScale(), glm::vec3(1.0f));
    Game().AddCoins(1);
    Frames(2);
    EXPECT_NE(IconScale(), glm::vec3(1.0f)) << "a finished pulse plays again";
}

TEST_F(CoinsHudTest, TheCoinSitsWhereTheFlyingCoinsHeadOnATallScreen) {
    Start(3);
    const glm::vec2 point = Coins().IconViewportPoint();
    // Viewport points run from 0 to 1, so the icon's centre may be off by half a percent of the
    // screen each way.
    EXPECT_NEAR(point.x, 0.92f, 0.005f);
    EXPECT_NEAR(point.y, 0.96f, 0.005f);
}

}  // namespace
