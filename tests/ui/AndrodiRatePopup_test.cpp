/*
 * Opens the rating popup over the shop's screens and follows a rating from the star tap to the
 * store page, the report and the return to the main menu. Remote values set the close button's
 * delay, whether the previewed car changes with the rating and the level at which the main menu
 * offers the popup. They are set before the shop is built. Tests that go through several cases
 * start a fresh run after each, so that reports and stored flags do not carry over.
 */
#include "ui/AndrodiRatePopup.h"

#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/AndroidRateStar.h"
#include "ui/CarPreview.h"
#include "ui/UIButton.h"

namespace {

class AndrodiRatePopupTest : public ShopRig {
protected:
    // Waits out the popup's own delay and its fade, with 0.05 s to spare, so the tests begin with
    // the popup fully shown.
    void Open() {
        director->EnterAndroidPopup(true);
        Seconds(AndrodiRatePopup::SHOW_DELAY + UIPanel::FADE_DURATION + 0.05f);
    }
    AndrodiRatePopup& rate() const { return *director->androidRatePopup; }
    bool RateButtonUsable() const { return rate().ButtonRate->GetComponent<UIButton>()->interactable; }
    int RateReports() {
        int reports = 0;
        // The JSON is kept in a named value so that the array being looped over lives as long as
        // the loop.
        const nlohmann::json state = Ads().StateJson();
        for (const auto& report : state["reports"]) {
            // The comparison yields a bool, which adds 1 for a matching report and 0 for another.
            reports += report["kind"] == "event" && report["name"] == "rate_app";
        }
        return reports;
    }
};

TEST_F(AndrodiRatePopupTest, HighRatingsOpenTheStorePageAndEveryRatingIsReported) {
    for (int stars = 1; stars <= 5; ++stars) {
        BuildShop(3, 0);
        Open();
        EXPECT_FALSE(RateButtonUsable()) << "no rating yet";
        // Stars are counted from 0, so a rating of four is a tap on star 3.
        rate().OnClickStar(stars - 1);
        EXPECT_TRUE(RateButtonUsable());
        rate().OnRateButton();
        const std::vector<std::string> opened = engine::Device::OpenedUrls();
        // Ratings of 1 to 3 open nothing and 4 and 5 open the page, but each of the five sends
        // exactly one report.
        if (stars >= 4) {
            EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.snowsweep.game"}) << stars;
        } else {
            EXPECT_TRUE(opened.empty()) << stars;
        }
        EXPECT_EQ(RateReports(), 1) << stars;
        EXPECT_EQ(ScreenShown(), "mainMenu");
        // The opened addresses are cleared too; otherwise the round with five stars would still
        // find the page opened by four.
        engine::Device::Reset();
        FreshRun();
    }
}

TEST_F(AndrodiRatePopupTest, TheCloseButtonComesAfterTheConfiguredDelay) {
    for (float delay : {0.0f, 3.0f}) {
        SetRemote({{"android_rate_close_delay", delay}});
        BuildShop(3, 0);
        Open();
        engine::CanvasGroup& close = *rate().ButtonClose;
        // With a delay of 3 s the button is still invisible at 2.9 s and has begun to fade in at
        // 3.0 s. With no delay it is already fading in when Open returns, so there is nothing to
        // wait for.
        if (delay > 0.0f) {
            Seconds(delay - 0.1f);
            EXPECT_EQ(close.alpha(), 0.0f) << "not yet";
            Seconds(0.1f);
        }
        EXPECT_GT(close.alpha(), 0.0f) << "fading in " << delay << " s after the popup";
        // A button that is partly visible must not take taps yet; it does so once its fade has
        // ended.
        EXPECT_FALSE(close.interactable());
        Seconds(UIPanel::FADE_DURATION + 0.05f);
        EXPECT_TRUE(close.interactable() && close.blocksRaycasts());
        if (delay > 0.0f) {
            rate().OnCloseButton();
            EXPECT_EQ(RateReports(), 0) << "leaving without a rating reports nothing";
            EXPECT_EQ(ScreenShown(), "mainMenu");
        }
        FreshRun();
    }
}

TEST_F(AndrodiRatePopupTest, TheStarsBeatUntilTheFirstTapAndTheCarGrowsWithTheRating) {
    SetRemote({{"android_rate_car_switching", 1}});
    BuildShop(3, 0);
    Open();
    Seconds(0.1f);
    EXPECT_NE(rate().stars[0]->transform().localScale().x, 1.0f) << "beating";
    EXPECT_EQ(rate().carPreview->currentTemplate, cars->GetCar("Trueno", 1));
    rate().OnClickStar(2);
    // By now a running beat would have moved the scale away from 1, and the tap must stop it on
    // every star, not just on the tapped one.
    Seconds(0.3f);
    for (AndroidRateStar* star : rate().stars) {
        EXPECT_EQ(star->transform().localScale().x, 1.0f) << "no star beats again";
    }
    EXPECT_EQ(rate().carPreview->currentTemplate, cars->GetCar("Trueno", 4)) << "three stars, tier 4";
}

TEST_F(AndrodiRatePopupTest, WithoutCarSwitchingTheCarStaysAtTheFirstTier) {
    SetRemote({{"android_rate_car_switching", 0}});
    BuildShop(3, 0);
    Open();
    // Five stars is the highest rating, so any switching would show here.
    rate().OnClickStar(4);
    EXPECT_EQ(rate().carPreview->currentTemplate, cars->GetCar("Trueno", 1));
}

TEST_F(AndrodiRatePopupTest, TheMainMenuOffersItOnceAtTheConfiguredLevel) {
    SetRemote({{"rate_us_after_level", 2}});
    BuildShop(2, 0);
    EXPECT_EQ(ScreenShown(), "androidRatePopup");
    // The flag is stored as soon as the popup is offered, before the player has answered, so
    // leaving without a rating counts as well.
    EXPECT_EQ(PersistentData::LoadAndroidRateShown(), true);
    Open();
    rate().OnCloseButton();
    Seconds(1.0f);
    EXPECT_EQ(ScreenShown(), "mainMenu") << "left without rating, never again";
    // Going to another screen and back enters the main menu anew, which is where a second offer
    // would appear.
    director->EnterCustomize(false);
    director->EnterMainMenu(false);
    EXPECT_EQ(ScreenShown(), "mainMenu");
}

}  // namespace
