/*
 * Runs the first-level tutorial on a level rig that has two premade levels, one road-marking
 * material and a holder with two arrows. The tests send their remote values first, then add the
 * controller and start level 0. They then watch what the tutorial changes: the car's top speed,
 * the alpha of the markings, the arrows and the time scale.
 */
#include <gtest/gtest.h>

#include "levels/LevelRig.h"
#include "levels/TutorialController.h"
#include "platform/render/Material.h"
#include "platform/time/Time.h"
#include "snow/VisualsController.h"

namespace {

class TutorialTest : public LevelRig {
protected:
    // The controller is not created here, so that a test can send remote values before adding it.
    // The markings start at alpha 0.9, which differs from the remote opacities used below (0.6 and
    // 0.5), so an untouched material can be told from a written one.
    void SetUp() override {
        LevelRig::SetUp();
        MakeCatalogue();
        data->PremadeLevels = {{.stageIds = {300, 301}}, {.stageIds = {1, 100}}};
        scene().CreateObject("StageAnimator").AddComponent<StageAnimator>().skipAnimations = false;
        visuals = &scene().CreateObject("VisualsController").AddComponent<VisualsController>();
        markings = engine::Material::Create("RoadMarkings", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
        visuals->roadMarkingsMaterials = {markings};
        StaticHelper::Wire(scene());
        arrows = &scene().CreateObject("TutorialArrows");
        arrows->CreateChild("Arrow1");
        arrows->CreateChild("Arrow2");
    }
    TutorialController& AddTutorial(bool tier2 = false) {
        auto& t = scene().CreateObject("TutorialController").AddComponent<TutorialController>();
        t.tutorialArrows = arrows;
        t.tutorialTier2 = tier2;
        StaticHelper::Wire(scene());
        return t;
    }
    // Levels count from 0, so index 0 plays the first entry of PremadeLevels, stages 300 and 301.
    void Start(int index) {
        controller->level = index;
        controller->StartLevel();
        Steps(2);
    }
    float Alpha() const { return markings->color().a; }
    float ArrowScale() const { return arrows->children().front()->transform().localScale().x; }

    VisualsController* visuals = nullptr;
    std::shared_ptr<engine::Material> markings;
    engine::GameObject* arrows = nullptr;
};

TEST_F(TutorialTest, TheFirstLevelIsSlowShowsArrowsAndLetsThemGoOnItsSecondStage) {
    SetRemote({{"level1_road_markings", 0}, {"road_markings_opacity", 0.6}});
    auto& tutorial = AddTutorial();
    Start(0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(car().MAX_SPEED, TutorialController::TUTORIAL_TOP_SPEED);
    EXPECT_TRUE(arrows->activeSelf());

    auto& animator = *scene().FindFirstObjectOfType<StageAnimator>();
    animator.skipAnimations = true;
    ClearStage();
    ASSERT_EQ(level().stageNumber, 1);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ArrowScale(), 0.0f);
    EXPECT_TRUE(arrows->activeSelf()) << "the holder stays, its arrows shrunk away";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Together with the 0.4 s above this makes 3.5 s, just past the 3.35 s at which the markings
    // are due back. They return at the remote 0.6, not at the 0.9 they started with.
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f) << "3.35 s after the shrink began";
    EXPECT_TRUE(tutorial.gameObject().activeSelf());

    game->NextLevel();
    Steps(2);
    EXPECT_FALSE(tutorial.gameObject().activeSelf()) << "ended for good on the second level";
    EXPECT_FLOAT_EQ(car().MAX_SPEED, TutorialController::NORMAL_TOP_SPEED);
}

TEST_F(TutorialTest, WithoutTheRemoteTutorialTheFirstLevelIsPlayedNormally) {
    SetRemote({{"level1_super_tutorial", 0}, {"road_markings_opacity", 0.5}});
    auto& tutorial = AddTutorial();
    Start(0);
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car().MAX_SPEED, TutorialController::NORMAL_TOP_SPEED);
    EXPECT_FALSE(arrows->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.9f) << "markings kept are left alone";
}

TEST_F(TutorialTest, TheSecondTierFreezesTheGameWhileTheFirstDirectionIsNotHeld) {
    AddTutorial(true);
    Start(0);
    car().SetInput(1);
    Steps(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    car().SetInput(0);
    Steps(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The opposite direction is also a nonzero input, so this tells "the first direction is held"
    // from "some direction is held".
    car().SetInput(-1);
    Steps(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "only the first direction runs the game";
    // The controller has to keep running at time scale 0, or nothing could release the freeze.
    car().SetInput(1);
    Steps(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
