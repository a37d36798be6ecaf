/*
 * These tests open the settings from the main menu and check the switches, the back key and the
 * consent button. The switches take their first look from the stored values, so those are saved
 * before Build. A tap changes the store at once and the picture follows as an animation.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace {

class SettingsMenuTest : public MenuRig {
protected:
    void OpenSettings() {
        // The menu must be built first. The frame after the tap lets the settings screen update
        // before it is examined.
        menu().OnSettingsButton();
        Frames(1);
    }
    engine::Transform& Display(engine::GameObject* button) { return *button->transform().Find("Display"); }
    engine::Graphic& Part(engine::GameObject* button, const char* name) {
        return *Display(button).Find(name)->gameObject().GetComponent<engine::Graphic>();
    }
    SettingsMenu& settings() { return *director->settingsMenu; }
};

TEST_F(SettingsMenuTest, SwitchesStartAtTheStoredValuesWithOnlyTheirLabelShowingInItsOwnColour) {
    PersistentData::SaveSoundState(true);
    PersistentData::SaveMusicState(false);
    Build(4);
    OpenSettings();
    struct Case {
        engine::GameObject* button;
        bool on;
    } cases[] = {{settings().SoundButton, true}, {settings().MusicButton, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Display(c.button).gameObject().GetComponent<engine::Image>()->color,
                  c.on ? settings().BackgroundON : settings().BackgroundOFF);
        EXPECT_EQ(Display(c.button).Find("Bubble")->localPosition().x, c.on ? 65.0f : -65.0f);
        // Both labels are white and lie in place together, so only their alpha decides which one
        // is seen.
        EXPECT_EQ(Part(c.button, "TextOn").color, glm::vec4(glm::vec3(1.0f), c.on ? 1.0f : 0.0f));
        EXPECT_EQ(Part(c.button, "TextOff").color, glm::vec4(glm::vec3(1.0f), c.on ? 0.0f : 1.0f));
    }
}

TEST_F(SettingsMenuTest, ATapTogglesTheStoreAndSlidesTheKnobBeforeTheNewLabelAppears) {
    PersistentData::SaveMusicState(false);
    Build(4);
    OpenSettings();
    settings().OnMusicButton();
    EXPECT_TRUE(PersistentData::LoadMusicState());
    // At 0.25 seconds the change is half way: the knob has left -65, the old label is fading and
    // the new one is still at zero. By 0.6 seconds the knob is at 65 and the labels have swapped.
    Seconds(0.25f);
    EXPECT_GT(Display(settings().MusicButton).Find("Bubble")->localPosition().x, -65.0f);
    EXPECT_EQ(Part(settings().MusicButton, "TextOn").color.a, 0.0f) << "waits for the knob";
    EXPECT_LT(Part(settings().MusicButton, "TextOff").color.a, 1.0f) << "leaves at once";
    Seconds(0.35f);
    EXPECT_EQ(Display(settings().MusicButton).Find("Bubble")->localPosition().x, 65.0f);
    EXPECT_EQ(Part(settings().MusicButton, "TextOn").color.a, 1.0f);
    EXPECT_EQ(Part(settings().MusicButton, "TextOff").color.a, 0.0f);
}

TEST_F(SettingsMenuTest, TheBackKeyRunsTheLeaveActionBackToTheMainMenu) {
    Build(4);
    OpenSettings();
    ASSERT_EQ(ScreenShown(), "settingsMenu");
    // A queued key is only seen by the next frame, so the screen is checked after it.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

TEST_F(SettingsMenuTest, VibrationIsNeverOfferedAndConsentOnlyWhereItsRulesApply) {
    Build(4);
    OpenSettings();
    EXPECT_FALSE(settings().HapticButton->activeSelf());
    EXPECT_TRUE(settings().WithdrawConsent->activeSelf()) << "the fake service says the rules apply";
    // Withdrawing has to reach the ad service itself, so the test asks the service and not the
    // button.
    settings().OnWithdrawConsentButton();
    EXPECT_FALSE(Ads().IsConsentApplicable()) << "revoked";
}

}  // namespace
