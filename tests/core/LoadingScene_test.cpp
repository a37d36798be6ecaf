/*
 * Drives the loading scene frame by frame through a real engine and checks that the game scene is
 * loaded once, and not before the ad service is ready. The fixture records the name of each loaded
 * scene, while the tests follow the fill of the bar: up to one half while waiting, at least one
 * half once the load has begun.
 */
#include <gtest/gtest.h>

#include "core/GameScenes.h"
#include "core/LoadingScene.h"
#include "core/StaticHelper.h"
#include "platform/app/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/GameDataTest.h"

namespace {

class LoadingSceneTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameScenes::RegisterScenes();
        // Subscribed before LoadScene so that the loading scene itself is recorded. The callback
        // captures this, so TearDown must unsubscribe before the fixture goes away.
        token_ = engine::Scenes().sceneLoaded.Subscribe([this](engine::Scene& s) { loads.push_back(s.name()); });
        engine::Scenes().LoadScene(GameScenes::LOADING_SCENE);
    }
    void TearDown() override {
        engine::Scenes().sceneLoaded.Unsubscribe(token_);
        engine::Scenes().UnloadAll();
        GameDataTest::TearDown();
    }
    void Frame() { engine_.Frame(1.0f / 60.0f); }
    std::string ActiveName() const { return engine::Scenes().ActiveScene()->name(); }

    engine::Engine engine_;
    std::vector<std::string> loads;
    int token_ = 0;
};

TEST_F(LoadingSceneTest, AServiceReadyOnTheFirstFrameStartsTheLoadOnThatFrame) {
    Ads().Initialize({});
    Frame();
    EXPECT_EQ(ActiveName(), GameScenes::LOADING_SCENE);
    EXPECT_GE(LoadingScene::LastShownFill(), 0.5f);
    auto* loading = engine::Scenes().ActiveScene()->FindFirstObjectOfType<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    // The load has been started but not finished on this frame, which is why the loading scene is
    // still the active one.
    ASSERT_NE(loading->loading, nullptr);
    EXPECT_FLOAT_EQ(loading->LoadingBar->fillAmount(), LoadingScene::LastShownFill());
}

TEST_F(LoadingSceneTest, TheGameSceneIsLoadedOnceHoweverLongTheServiceStaysReady) {
    Frame();
    EXPECT_LE(LoadingScene::LastShownFill(), 0.5f);
    EXPECT_EQ(ActiveName(), GameScenes::LOADING_SCENE) << "no game before the service is ready";
    Ads().Initialize({});
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frame();
        if (ActiveName() == GameScenes::LOADING_SCENE) {
            EXPECT_GE(LoadingScene::LastShownFill(), last);
            last = LoadingScene::LastShownFill();
        }
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "SampleScene"}));
    // The fallback is 1, so reading 0 proves that the key was written.
    EXPECT_EQ(engine::Prefs().GetInt("__FIRST__LAUNCH__", 1), 0) << "the game scene's start-up ran";
    EXPECT_NE(StaticHelper::player, nullptr);
    EXPECT_NE(StaticHelper::grassController, nullptr);
    engine::Scenes().UnloadAll();
    EXPECT_EQ(StaticHelper::player, nullptr) << "the registry never points into a scene that is gone";
}

}  // namespace
