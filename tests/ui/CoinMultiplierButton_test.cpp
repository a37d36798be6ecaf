/*
 * Builds a multiplier button by hand and checks which of its looks is shown, what the timer says
 * and when the timer folds away. Setup reads the stored multiplier and the time it was last
 * raised, so the tests write those first. After that the countdown runs on as frames pass, and a
 * later Setup reads the store again.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "persistence/PersistentData.h"
#include "platform/ui/Text.h"
#include "ui/CoinMultiplierButton.h"
#include "ui/UIFactory.h"

namespace {

class CoinMultiplierButtonTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        // The active time of 90 s is one and a half minutes, which makes the rounding of the label
        // visible.
        SetRemote({{"coin_multiplier_active_time", 90}});
        button = &Screen<CoinMultiplierButton>("Multiplier");
        engine::GameObject& root = button->gameObject();
        for (const char* name : {"X1", "X2", "X3"}) {
            // The order matters: the look at index 0 stands for x1 and the one at index 2 for x3.
            button->multiplierViews.push_back(&UIFactory::Element(root, name, {}));
        }
        button->timerField = &UIFactory::Element(root, "TimerField", {});
        button->timerLabel = &UIFactory::Label(*button->timerField, "Text", "", 40, {});
    }
    // Returns the number of the first active look, counted from 1, or 0 when none is active.
    int Shown() const {
        for (std::size_t i = 0; i < button->multiplierViews.size(); ++i) {
            if (button->multiplierViews[i]->activeSelf()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    float FieldHeight() const { return button->timerField->transform().localScale().y; }

    CoinMultiplierButton* button = nullptr;
};

TEST_F(CoinMultiplierButtonTest, WithoutAMultiplierTheFirstLookShowsAndTheTimerStays) {
    button->Setup();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(button->timerLabel->text, "");
    // A second is more than the fold needs, so a timer that was going to fold would have done so.
    Seconds(1.0f);
    EXPECT_EQ(FieldHeight(), 1.0f);
}

TEST_F(CoinMultiplierButtonTest, ARunningMultiplierCountsDownInWholeMinutesAndFoldsTheTimerAway) {
    // Each save raises the multiplier by one, so two saves take it from 1 to 3.
    PersistentData::SaveCoinIncreaseMultiplier();
    PersistentData::SaveCoinIncreaseMultiplier();
    button->Setup();
    EXPECT_EQ(Shown(), 3);
    // A begun minute is not cut off: 90 s reads 2 min, and 59 s, after the next 31, reads 1 min.
    EXPECT_EQ(button->timerLabel->text, "x3: 2 min");
    Seconds(31.0f);
    EXPECT_EQ(button->timerLabel->text, "x3: 1 min");
    // Together with the first 31 s this makes 90.5 s, just past the active time.
    Seconds(59.5f);
    EXPECT_EQ(FieldHeight(), 0.0f);
    EXPECT_EQ(button->timerLabel->text, "x3: 0 min");

    engine::Clock::ShiftDevice(120);  // the stored multiplier has run out as well
    // The timer is unfolded by hand, since a field already at height 0 could not show that it
    // folds a second time.
    button->timerField->transform().SetLocalScale(glm::vec3(1.0f));
    button->Setup();
    EXPECT_EQ(Shown(), 1);
    Seconds(0.6f);
    EXPECT_EQ(FieldHeight(), 0.0f) << "a multiplier was shown before";
}

TEST_F(CoinMultiplierButtonTest, AStoredMultiplierWithoutALookShowsTheLastOne) {
    // With three looks a multiplier of 7 falls back to the last look, while the label still gives
    // the true number.
    engine::Prefs().SetInt(PersistentData::DATA_COINS_MULTIPLIER, 7);
    engine::Prefs().SetInt(PersistentData::DATA_COINS_LAST_WATCH, static_cast<int>(kStart));
    button->Setup();
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(button->timerLabel->text, "x7: 2 min");
}

}  // namespace
