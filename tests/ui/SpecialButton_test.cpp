/*
 * Checks how the main menu's challenge button shows and acts on the stored challenge state. A test
 * writes counter, lives and time of death with Store, has the menu or the button refresh, then
 * reads the active look, the pulse tween, the texts or the popup that a press opened. The
 * preferences are the state shared between test and button, so each Store is followed by the call
 * that reads it.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SpecialButton.h"
#include "ui/UITextTimer.h"

namespace {

// The main menu's challenge button with the default goal 5, lives 3 and lock of 20 s.
class SpecialButtonTest : public MenuRig {
protected:
    void SetUp() override {
        MenuRig::SetUp();
        Build(4);
    }
    // `diedAgo` < 0: the lives never ran out.
    static void Store(int counter, int lives, int diedAgo) {
        // The stamp is an absolute time: diedAgo 10 is stored as kStart - 10, and 0 stands for no
        // death.
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_COUNTER, counter);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_STAGE_LIVES, lives);
        engine::Prefs().SetInt(PersistentData::DATA_SPECIAL_LEVEL_DIESTAMP,
                               diedAgo < 0 ? 0 : static_cast<int>(kStart - diedAgo));
    }
    SpecialButton& button() const { return *menu().SpecialLevelButton->GetComponent<SpecialButton>(); }
    std::string Look() const {
        // The first active look in this order is the answer; the ones after it are not checked.
        for (engine::GameObject* look : {button().StateAvailable, button().StateUnavailable, button().StateDead}) {
            if (look->activeSelf()) {
                return look->name();
            }
        }
        return "";
    }
    bool Pulsing() const { return engine::Tweens().IsTweening(&button().transform()); }
    void Press() {
        menu().OnSpecialLevelButton();
        Frames(1);
    }
};

// A counter of 3 is short of the goal 5. At 5 with no lives the button is locked 10 s after the
// death and open after 25 s, past the lock of 20 s. With 2 lives left, a death stamp only 5 s old
// does not lock it.
TEST_F(SpecialButtonTest, TheLookFollowsTheChallengeState) {
    struct Case {
        int counter, lives, diedAgo;
        const char* look;
        bool pulse;
    } cases[] = {{3, 3, -1, "StateUnavailable", false}, {5, 0, 10, "StateDead", false}, {5, 0, 25, "StateAvailable", true},
                 {5, 2, 5, "StateAvailable", true}};
    for (const Case& c : cases) {
        Store(c.counter, c.lives, c.diedAgo);
        menu().UpdateSpecialStageButton(false);
        EXPECT_EQ(Look(), c.look) << c.counter << " " << c.lives << " " << c.diedAgo;
        EXPECT_EQ(Pulsing(), c.pulse) << c.look;
        for (const engine::Text* title : button().titles) {
            EXPECT_EQ(title->text, "挑战 1");
        }
    }
    Store(3, 3, -1);
    menu().UpdateSpecialStageButton(false);
    EXPECT_EQ(button().progressText->text, "3/5");
    EXPECT_FLOAT_EQ(button().progressFill->fillAmount(), 0.6f);
    Store(5, 0, 10);
    menu().UpdateSpecialStageButton(false);
    // The countdown label is read after a frame: 20 s of lock less 10 s gone leaves 00:10.
    Frames(1);
    EXPECT_EQ(button().timer->label->text, "00:10");
}

// Ready, then not ready once the challenge is done, then ready again: one pulse each time it is ready.
TEST_F(SpecialButtonTest, ThePulseRunsOnceInEveryReadyLook) {
    Store(5, 3, -1);
    button().UpdateData(false);
    button().UpdateData(false);
    // KillByTarget returns how many tweens it ended, so 1 after two updates means the second did
    // not stack a pulse on the first. The next update then has to start a new pulse, or the
    // not-ready step would have nothing to stop.
    EXPECT_EQ(engine::Tweens().KillByTarget(&button().transform()), 1) << "restarted, not doubled";
    button().UpdateData(false);
    Store(0, 5, -1);
    button().UpdateData(false);
    EXPECT_FALSE(Pulsing());
    EXPECT_EQ(button().transform().localScale(), glm::vec3(1.0f));
    Store(5, 3, -1);
    button().UpdateData(false);
    EXPECT_TRUE(Pulsing());
}

// A death exactly 20 s ago counts as past the lock: the start popup opens and the lives go from 0
// back to 3. With 1 life left the same popup opens and the 1 stays.
TEST_F(SpecialButtonTest, APressOpensThePopupOfTheState) {
    struct Case {
        int counter, lives, diedAgo;
        const char* screen;
        int livesAfter;
    } cases[] = {{3, 3, -1, "challengeGoalPopup", 3},
                 {5, 0, 10, "outOfLivesPopup", 0},
                 {5, 0, 20, "challengeStartPopup", 3},
                 {5, 1, -1, "challengeStartPopup", 1}};
    for (const Case& c : cases) {
        Store(c.counter, c.lives, c.diedAgo);
        // Returning to the main menu first keeps the popup of the previous case from being taken
        // for this one's.
        director->EnterMainMenu(false);
        Press();
        EXPECT_EQ(ScreenShown(), c.screen) << c.counter << " " << c.lives << " " << c.diedAgo;
        EXPECT_EQ(PersistentData::LoadSpecialLevelLives(), c.livesAfter);
    }
}

}  // namespace
