/*
 * This test pauses and resumes the game around a running animation and checks the time scale, the
 * audio and the animation itself.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace {

class PauseMenuTest : public MenuRig {};

TEST_F(PauseMenuTest, PausingFreezesGameTimeAndSilencesTheGameUntilItCloses) {
    Build(4);
    PauseMenu& pause = *director->pause;
    float value = 0.0f;
    // This tween runs from 0 to 1 on game time and serves as the probe for the freeze.
    engine::Tweens().To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f).SetTarget(&value);
    Seconds(0.2f);
    const float before = value;

    pause.Show(true);
    EXPECT_EQ(pause.group().alpha(), 1.0f) << "at once whatever the flag";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioSystem::paused());
    EXPECT_EQ(engine::AudioSystem::masterVolume(), 0.0f);
    // About 0.8 seconds of the tween remain, so it would finish in this wait if game time still
    // ran.
    Seconds(2.0f);
    EXPECT_EQ(value, before) << "game-time animations stand still";

    pause.OnClose();
    EXPECT_FALSE(pause.IsVisible()) << "closed at once";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioSystem::paused());
    EXPECT_EQ(engine::AudioSystem::masterVolume(), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
