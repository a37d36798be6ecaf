/*
 * Drives the continue screen frame by frame through the HUD rig and checks what its ten-second
 * countdown does: when the refusal button becomes usable, when game over follows, and what a
 * challenge loses. Start builds a level, EnterContinue opens the screen, and simulated seconds
 * then move the countdown on.
 */
#include <gtest/gtest.h>

#include "HudRig.h"
#include "persistence/PersistentData.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "ui/ContinueMenu.h"
#include "ui/GameOverMenu.h"
#include "ui/UIElementFill.h"

namespace {

class ContinueMenuTest : public HudRig {
protected:
    void Start(bool special = false) {
        PlayLevel(3, 2, special);
        Build(3);
    }
    ContinueMenu& Continue() { return *director->continueMenu; }
    bool OnGameOver() { return ScreenShown() == "gameOverMenu"; }
};

class ContinueCountdown : public ContinueMenuTest, public ::testing::WithParamInterface<float> {};

TEST_P(ContinueCountdown, NoThanksComesAfterItsDelayAndGameOverAtTheFirstFrameAfterTenSeconds) {
    const float delay = GetParam();
    SetRemote({{"continue_no_thanks_delay", delay}});
    Start();
    director->EnterContinue(false);
    EXPECT_FALSE(Continue().noThanks->interactable());
    // The limit of 11 seconds lies past the whole countdown, so a button that never comes on fails
    // the bounds below. With a delay of 0 it is still off on entering and must come on within a
    // frame and a half.
    const float usable = SecondsUntil([&] { return Continue().noThanks->interactable(); }, 11.0f);
    EXPECT_GE(usable, delay);
    EXPECT_LT(usable, delay + 1.5f * kFrame);
    EXPECT_TRUE(Continue().noThanks->blocksRaycasts());
    // SecondsUntil measures from its own call, so the time already spent is added to get the time
    // since the screen opened.
    const float over = usable + SecondsUntil([&] { return OnGameOver(); }, 11.0f);
    EXPECT_GT(over, Continue().timeTotal);
    EXPECT_LT(over, Continue().timeTotal + 1.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Delays, ContinueCountdown, ::testing::Values(2.0f, 0.0f));

TEST_F(ContinueMenuTest, TheRingEmptiesWithTheCountdown) {
    Start();
    director->EnterContinue(false);
    Seconds(2.5f);
    // 2.5 of 10 seconds are gone, which leaves three quarters of the ring.
    EXPECT_NEAR(Continue().timer->fillAmount(), 0.75f, 0.01f);
}

// Chosen late, the screen's fade outlasts the countdown: the choice stands.
TEST_F(ContinueMenuTest, AContinueChosenJustBeforeTheEndIsNotOverruledByTheClock) {
    Start();
    director->EnterContinue(false);
    Seconds(9.8f);
    Continue().OnContinue();
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
    // 9.8 and 1.0 seconds together pass the ten-second end, where an uncancelled countdown would
    // show game over.
    Seconds(1.0f);
    EXPECT_EQ(ScreenShown(), "gameplayMenu");
    EXPECT_FALSE(Continue().IsVisible());
    EXPECT_EQ(Continue().timePassed, 0.0f) << "ready for the next death";
}

struct LivesCase {
    int lives;
    int left;
    bool locked;
};

class ChallengeCountdown : public ContinueMenuTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(ChallengeCountdown, RunningOutTakesALifeAndTheLastOneLocksTheChallenge) {
    const LivesCase c = GetParam();
    PersistentData::SaveSpecialLevelLives(c.lives);
    PersistentData::SaveSpecialLevelDiestamp();  // an old moment
    // Moving the device clock on makes the saved stamp differ from now, so the two are equal at
    // the end only if running out wrote a new stamp.
    engine::Clock::ShiftDevice(100);
    Start(true);
    director->EnterContinue(false);
    EXPECT_TRUE(Continue().SpecialView->activeSelf());
    EXPECT_FALSE(Continue().SimpleView->activeSelf());
    EXPECT_EQ(Continue().filledLives->elements.size(), 3u);
    Seconds(10.1f);
    EXPECT_TRUE(OnGameOver());
    EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), c.left);
    const bool stamped =
        PersistentData::LoadSpecialLevelDiestamp() == engine::Clock::DeviceNow();
    EXPECT_EQ(stamped, c.locked);
}

INSTANTIATE_TEST_SUITE_P(Lives, ChallengeCountdown, ::testing::Values(LivesCase{1, 0, true}, LivesCase{3, 2, false}));

TEST_F(ContinueMenuTest, TheCarCopyIsPlacedByTheSelectedCar) {
    // The empty name expects the same placement as Sedan.
    struct Case {
        const char* car;
        float scale;
        float y;
    } cases[] = {{"Bean", 170, -67.1f}, {"Beatle", 155, -67.1f},        {"Farmer", 130, -132},  {"Swat", 120, -116},
                 {"Hotdog", 120, -116}, {"ConcreteMixer", 120, -67.1f}, {"Sedan", 150, -67.1f}, {"", 150, -67.1f}};
    for (const Case& c : cases) {
        const ContinueMenu::CarPlacement placement = ContinueMenu::PlacementFor(c.car);
        EXPECT_EQ(placement.scale, c.scale) << c.car;
        EXPECT_EQ(placement.position, glm::vec3(0.0f, c.y, -202.0f)) << c.car;
    }
}

}  // namespace
