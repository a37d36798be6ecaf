/*
 * Presents adverts on the placeholder and checks when each one answers, what the game does
 * meanwhile and how requests queue. An advert answers through a callback, which the tests catch in
 * an optional, so an empty optional means no answer yet and a false one means not watched to the
 * end. The first three tests call the placeholder directly. The last one attaches it to the local
 * advert service, where the answer passes through the service's own update before the caller gets
 * it.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ads/LocalAdService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/resources/Paths.h"
#include "platform/time/Time.h"
#include "support/ScratchFolder.h"
#include "ui/AdvertPlaceholder.h"
#include "ui/AdvertPlaceholderLayout.h"

namespace {

class AdvertPlaceholderTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        placeholder = &AdvertPlaceholderLayout::Build(scene());
    }

    // Presents an advert and keeps its answer.
    void Present(engine::AdKind kind, std::optional<bool>& answer) {
        // The callback writes through a reference, so the caller's optional must live until the
        // advert has answered.
        placeholder->Present({"ad_test", kind}, [&answer](bool watched) { answer = watched; });
    }

    AdvertPlaceholder* placeholder = nullptr;
};

TEST_F(AdvertPlaceholderTest, ARewardedVideoCountsOnlyWhenItsCountdownRanOut) {
    struct Case {
        // Closing at 2 s must give false; waiting 0.1 s past the full duration must give true with
        // nobody pressing close.
        float watch;
        bool close;
        bool watched;
    } cases[] = {{2.0f, true, false}, {AdvertPlaceholder::DURATION + 0.1f, false, true}};
    for (const Case& c : cases) {
        std::optional<bool> answer;
        Present(engine::AdKind::Rewarded, answer);
        EXPECT_TRUE(placeholder->IsVisible());
        Seconds(c.watch);
        // In the closing case the countdown is still running here, so there must be no answer
        // until OnClose is called.
        EXPECT_EQ(answer.has_value(), !c.close) << c.watch;
        if (c.close) {
            placeholder->OnClose();
        }
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.watched) << c.watch;
        EXPECT_FALSE(placeholder->IsVisible());
    }
}

TEST_F(AdvertPlaceholderTest, TheGameStandsStillAndSilentWhileAnAdvertShowsAndResumesAtItsSpeed) {
    // Half speed rather than 1 shows that the earlier scale is restored, not a default.
    engine::Time::SetTimeScale(0.5f);
    std::optional<bool> answer;
    Present(engine::AdKind::Interstitial, answer);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioSystem::paused());
    EXPECT_EQ(engine::AudioSystem::masterVolume(), 0.0f);
    // With the time scale at 0 a countdown on game time would stand still, and the advert would
    // never end.
    Seconds(AdvertPlaceholder::DURATION + 0.1f);
    EXPECT_TRUE(answer.has_value()) << "the countdown runs in real time";
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioSystem::paused());
    EXPECT_EQ(engine::AudioSystem::masterVolume(), 1.0f);
}

TEST_F(AdvertPlaceholderTest, AnAdvertAskedForDuringAnotherWaitsItsTurn) {
    std::optional<bool> first, second;
    Present(engine::AdKind::Interstitial, first);
    Seconds(1.0f);
    Present(engine::AdKind::Rewarded, second);
    placeholder->OnClose();
    EXPECT_TRUE(first.has_value());
    EXPECT_FALSE(second.has_value());
    EXPECT_TRUE(placeholder->IsVisible()) << "the second one shows next, from its start";
    // The first advert had already run 1 s. Had the second taken over that time, it would now
    // stand 0.5 s past its duration and have answered. Starting from zero it has 0.5 s left, which
    // the next 0.6 s use up.
    Seconds(AdvertPlaceholder::DURATION - 0.5f);
    EXPECT_FALSE(second.has_value());
    Seconds(0.6f);
    EXPECT_EQ(second, std::optional<bool>(true));
}

// In the window the local service hands its adverts to the placeholder; the answer reaches the game
// with the service's next update.
TEST_F(AdvertPlaceholderTest, TheLocalServiceShowsItsVideosHereInTheWindow) {
    ScratchFolder data;
    engine::LocalAdService::Settings settings;
    settings.dataDir = data.Path();
    settings.contentDir = engine::Paths::ContentDir();
    auto service = std::make_unique<engine::LocalAdService>(settings);
    // The reference is taken before the move, because the unique pointer is empty once SetAds has
    // taken the service.
    engine::LocalAdService& local = *service;
    engine::SetAds(std::move(service));
    placeholder->Attach();

    std::optional<bool> answer;
    local.ShowRewardedVideo("ad_rewarded_continue_game", [&answer](bool watched) { answer = watched; });
    EXPECT_TRUE(placeholder->IsVisible());
    Seconds(1.0f);
    placeholder->OnClose();
    EXPECT_FALSE(answer.has_value());
    local.Update(kFrame);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(local.StateJson()["adverts"][0]["answer"], "skipped");

    engine::Scenes().ActiveScene()->Destroy(placeholder->gameObject());
    // One frame passes so that the destroyed object is gone before the next advert is asked for.
    Frames(1);
    local.ShowInterstitial("ad_interstitial_game_over");
    EXPECT_EQ(local.StateJson()["adverts"][1]["answer"], "shown") << "without the placeholder the policy answers";
}

}  // namespace
