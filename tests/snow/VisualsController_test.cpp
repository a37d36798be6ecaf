/*
 * Checks how VisualsController chooses a snow look, a ground tint and material swaps, and how
 * these follow the level number, remote settings and saved challenge data. Tests save that data,
 * create a controller through Visuals(), and apply its choices to an arena of renderers or to the
 * snow field. What was chosen is read back from material colours, from shared material pointers,
 * or from the field's spacing, which is different for each test look. Settings used at creation
 * must be in place before Visuals() is called.
 */
#include "snow/VisualsController.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticHelper.h"
#include "persistence/PersistentData.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "snow/GrassController.h"
#include "snow/GrassParticleSpawner.h"
#include "snow/GrassVisual.h"
#include "snow/MaterialSwapData.h"
#include "snow/SnowStage.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

// Only red depends on the index: Authored(3) is (0.3, 0.5, 0.25, 1). The indices used here stay at
// 8 or below, so no tint equals the ground's own 0.9 grey.
glm::vec4 Authored(int i) { return {0.1f * static_cast<float>(i), 0.5f, 0.25f, 1.0f}; }

// A scene with a snow field and a particle spawner for the looks to land in, and a stage whose ground
// has a second piece of its material, a piece of another material, and a border outside the ground
// that shares the ground's material.
class VisualsControllerTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        StaticHelper::Clear();
        // The spacing of 0.5 belongs to no test look: AppliedLook() gives -1 until a look has been
        // applied.
        field = &stage.Controller({1, 1}, 0.5f);
        stage.scene().CreateObject("GrassParticleSpawner").AddComponent<GrassParticleSpawner>();
    }

    // The controller as authored by `author`, then created.
    VisualsController& Visuals(const std::function<void(VisualsController&)>& author = {}) {
        GameObject& object = stage.scene().CreateObject("VisualsController");
        // The object is inactive while the component is added and authored, so creation runs at
        // SetActive(true) and sees the authored fields. On an active object it would run before
        // author had filled them in.
        object.SetActive(false);
        auto& visuals = object.AddComponent<VisualsController>();
        if (author) {
            author(visuals);
        }
        object.SetActive(true);
        return visuals;
    }

    // Mesh, material and particles keep their defaults, because the tests recognise a look by its
    // spacing, name and colours.
    static std::shared_ptr<GrassVisual> Look(const std::string& name, float distance,
                                             std::vector<glm::vec4> colors = {}) {
        auto look = std::make_shared<GrassVisual>();
        look->name = name;
        look->distance = distance;
        look->groundColors = std::move(colors);
        return look;
    }

    // Looks "0".."n-1" whose spacing tells them apart: look i has distance 1 + i.
    static std::vector<std::shared_ptr<GrassVisual>> Looks(int n) {
        std::vector<std::shared_ptr<GrassVisual>> looks;
        for (int i = 0; i < n; ++i) {
            // Each look has three colours, so its valid colour indices are 0 to 2.
            looks.push_back(
                Look(std::to_string(i), 1.0f + static_cast<float>(i), {Authored(1), Authored(2), Authored(3)}));
        }
        return looks;
    }
    // Reverses the spacing given by Looks(): a field distance of 3 means look 2. It tells nothing
    // about looks made with other spacings.
    int AppliedLook() const { return static_cast<int>(field->distance) - 1; }

    // Each piece gets a mesh of its own but shares the material passed in, so pieces can be
    // matched by material and not by mesh.
    MeshRenderer& Piece(GameObject& parent, const char* name, std::shared_ptr<Material> material) {
        GameObject& object = parent.CreateChild(name);
        return object.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(name), std::move(material));
    }

    // Plain pointers into the stage's scene, which owns the objects, so an Arena can be copied or
    // replaced without destroying anything.
    struct Arena {
        GameObject* root;
        GameObject* ground;
        MeshRenderer* groundRenderer;
        MeshRenderer* groundEdge;
        MeshRenderer* marking;
        MeshRenderer* border;
    };
    Arena BuildArena() {
        GameObject& root = stage.scene().CreateObject("Arena");
        GameObject& ground = root.CreateChild("Ground");
        auto& own = ground.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>("ground"), groundMaterial);
        MeshRenderer& edge = Piece(ground, "Edge", groundMaterial);
        MeshRenderer& marking = Piece(ground, "Marking", markingMaterial);
        // The border hangs from the root beside the ground. A search through the ground's children
        // misses it, while one from the root finds it.
        MeshRenderer& border = Piece(root, "Border", groundMaterial);
        return {&root, &ground, &own, &edge, &marking, &border};
    }

    static glm::vec4 ColorOf(MeshRenderer& renderer) { return renderer.sharedMaterial()->color(); }

    SnowStage stage;
    GrassController* field = nullptr;
    std::shared_ptr<Material> groundMaterial = Material::Create("Ground", {0.9f, 0.9f, 0.9f, 1.0f});
    std::shared_ptr<Material> markingMaterial = Material::Create("Marking", {1.0f, 1.0f, 0.0f, 1.0f});
};

TEST_F(VisualsControllerTest, DisabledTintsLeaveAtCreationAndTheRestCycleByLevel) {
    struct Case {
        const char* enableList;
        int level;
        std::optional<int> authoredTint;
    };
    // The level picks from the tints that remain, wrapping round. In the first case index 1 is
    // dropped, leaving 0, 2, 3 and so on, and level 1 takes the second of these, Authored(2). In
    // the unreadable case level 9 of eight gives index 1. With none left the ground keeps its own
    // colour.
    const Case cases[] = {
        {R"({"values":[1,0,1,1,1,1,1,1]})", 1, 2},
        {R"({"values":[1,0,1]})", 2, 3},            // colours past the end of the list stay
        {R"({"values":[1,1,2,1,1,1,1,1]})", 2, 3},  // only exactly 1 enables
        {"not json", 9, 1},                         // an unreadable list enables all eight
        {R"({"values":[0,0,0,0,0,0,0,0]})", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enableList) + " at level " + std::to_string(c.level));
        // The list is applied when the controller is created, so the remote value is set first and
        // each case makes a new controller.
        SetRemote({{"ground_colors_enabled", c.enableList}});
        PersistentData::SaveLevelNumber(c.level);
        VisualsController& visuals = Visuals([](VisualsController& v) {
            for (int i = 0; i < 8; ++i) {
                v.groundTintColors.push_back(Authored(i));
            }
        });
        const Arena arena = BuildArena();
        visuals.ApplyGroundTint(arena.ground);
        EXPECT_EQ(ColorOf(*arena.groundRenderer), c.authoredTint ? Authored(*c.authoredTint) : groundMaterial->color());
    }
}

TEST_F(VisualsControllerTest, TheTintReachesEveryPieceOfTheGroundsMaterialAndNothingElse) {
    PersistentData::SaveLevelNumber(1);
    VisualsController& visuals = Visuals([](VisualsController& v) {
        v.groundTintColors = {Authored(0), Authored(1), Authored(2)};
    });
    const Arena arena = BuildArena();
    const Arena other = BuildArena();
    visuals.ApplyGroundTint(arena.ground);
    EXPECT_EQ(ColorOf(*arena.groundRenderer), Authored(1));
    EXPECT_EQ(ColorOf(*arena.groundEdge), Authored(1));
    EXPECT_EQ(ColorOf(*arena.marking), markingMaterial->color());
    EXPECT_EQ(ColorOf(*arena.border), groundMaterial->color()) << "outside the ground";
    EXPECT_EQ(ColorOf(*other.groundRenderer), groundMaterial->color()) << "another stage sharing the material";

    // The debug menu's offset moves the tint on, and tinting again reaches every piece again.
    visuals.groundColorOffset = 1;
    // Level 1 plus offset 1 gives index 2 of the three tints.
    visuals.ApplyGroundTint(arena.ground);
    EXPECT_EQ(ColorOf(*arena.groundRenderer), Authored(2));
    EXPECT_EQ(ColorOf(*arena.groundEdge), Authored(2));

    visuals.ApplyGroundTint(nullptr);  // a stage without a ground is left alone
}

TEST_F(VisualsControllerTest, AChallengeLevelTakesTheGroundColourOfItsLook) {
    VisualsController& visuals = Visuals([](VisualsController& v) {
        v.groundTintColors = {Authored(0)};
        v.grassVisuals = Looks(3);
        v.grassVisuals[2]->groundColors = {Authored(7), Authored(8)};
        v.specialLevel = true;
        // Look 2 with colour index 1 gives Authored(8). The level tint, Authored(0), must not be
        // used although it is available.
        v.specialGrassVisualIndex = 2;
        v.specialGrassGroundColorIndex = 1;
    });
    const Arena arena = BuildArena();
    visuals.ApplyGroundTint(arena.ground);
    EXPECT_EQ(ColorOf(*arena.groundRenderer), Authored(8));

    // A new arena is needed because the first one already carries a tint, which would hide whether
    // this call changed anything.
    const Arena plain = BuildArena();
    // The looks are held by shared pointer, so emptying the colours here changes the look the
    // controller will read.
    visuals.grassVisuals[2]->groundColors.clear();
    LogCapture log;
    visuals.ApplyGroundTint(plain.ground);
    EXPECT_EQ(ColorOf(*plain.groundRenderer), groundMaterial->color()) << "a look without colours tints nothing";
    EXPECT_TRUE(log.Contains("has no ground colour 1"));
}

TEST_F(VisualsControllerTest, PerLevelSwapsCycleByLevelAndRecordsChainUnlessBordersStayRed) {
    auto b = Material::Create("B");
    auto c = Material::Create("C");
    auto swapSet = [](std::vector<MaterialSwap> swaps) {
        auto data = std::make_shared<MaterialSwapData>();
        data->swaps = std::move(swaps);
        return data;
    };
    PersistentData::SaveLevelNumber(4);
    VisualsController& visuals = Visuals([&](VisualsController& v) {
        // Level 4 of three sets gives index 1. The neighbours would show a wrong pick: the empty
        // set leaves the ground material, and the last one stops at B.
        v.materialSwaps = {swapSet({}), swapSet({{groundMaterial, b}, {b, c}}), swapSet({{groundMaterial, b}})};
    });
    Arena arena = BuildArena();
    visuals.ApplyMaterialSwapBasedOnLevel(*arena.root);  // level 4 of three sets: the second
    // The records run one after another over the current materials, so the ground material becomes
    // B and then C.
    EXPECT_EQ(arena.border->sharedMaterial(), c) << "the second record replaced the first record's swap";
    EXPECT_EQ(arena.groundEdge->sharedMaterial(), c);
    EXPECT_EQ(arena.marking->sharedMaterial(), markingMaterial);

    // The controller already exists at this point, so the setting has to be read when the swap is
    // applied. The arena is built again because the old one no longer carries the ground material.
    SetRemote({{"borders_only_red", 1}});
    arena = BuildArena();
    visuals.ApplyMaterialSwapBasedOnLevel(*arena.root);
    EXPECT_EQ(arena.border->sharedMaterial(), groundMaterial);
}

TEST_F(VisualsControllerTest, TheWeightedSwapIsDrawnByWeightOnceAndKeptForEveryStageOfTheLevel) {
    auto heavy = Material::Create("Heavy");
    VisualsController& visuals = Visuals([&](VisualsController& v) {
        auto light = std::make_shared<MaterialSwapData>();
        auto weighty = std::make_shared<MaterialSwapData>();
        weighty->swaps = {{groundMaterial, heavy}};
        // Weights of 1 and 3 give the second set three draws in four, the 0.75 expected below.
        v.weightedMaterialSwaps = {{light, 1}, {weighty, 3}};
    });
    // A fixed seed makes the draws repeatable. Over 4000 of them the share varies by about 0.007
    // (one standard deviation), well inside the tolerance of 0.03.
    engine::Random::Seed(7);
    const Arena scratch = BuildArena();
    int second = 0;
    constexpr int kLevels = 4000;
    for (int i = 0; i < kLevels; ++i) {
        // Without the reset the first draw would be kept and the loop would count one result 4000
        // times. The scratch arena may already be swapped, which does not matter because only the
        // index is read.
        visuals.ResetWeightedMaterialSwap();
        visuals.ApplyWeightedMaterialSwap(*scratch.root);
        second += visuals.randomizedSwapIndex == 1 ? 1 : 0;
    }
    EXPECT_NEAR(second / static_cast<double>(kLevels), 0.75, 0.03);

    // Draws until the set with the visible swap is chosen, so that the stages below have something
    // to show.
    while (visuals.randomizedSwapIndex != 1) {
        visuals.ResetWeightedMaterialSwap();
        visuals.ApplyWeightedMaterialSwap(*scratch.root);
    }
    // No reset between these stages. If each drew afresh, all five would get Heavy only about a
    // quarter of the time (0.75 to the fifth power is 0.24).
    for (int stageOfLevel = 0; stageOfLevel < 5; ++stageOfLevel) {
        const Arena next = BuildArena();
        visuals.ApplyWeightedMaterialSwap(*next.root);
        EXPECT_EQ(next.border->sharedMaterial(), heavy);
    }
}

TEST_F(VisualsControllerTest, WeightsThatAddUpToNothingDrawNothing) {
    VisualsController& visuals = Visuals([&](VisualsController& v) {
        auto data = std::make_shared<MaterialSwapData>();
        // The set holds a real swap, so a draw made in spite of the zero weights would show on the
        // border.
        data->swaps = {{groundMaterial, markingMaterial}};
        v.weightedMaterialSwaps = {{data, 0}, {data, 0}};
    });
    const Arena arena = BuildArena();
    visuals.ApplyWeightedMaterialSwap(*arena.root);
    // -1 stands for no set chosen, which is also how a caller can tell that nothing was applied.
    EXPECT_EQ(visuals.randomizedSwapIndex, -1);
    EXPECT_EQ(arena.border->sharedMaterial(), groundMaterial);
}

TEST_F(VisualsControllerTest, RoadMarkingsTakeTheRemoteOpacityAtCreation) {
    // The case without a remote value comes first, before SetRemote() has been called here. It
    // expects full opacity, and values outside 0 to 1 are clamped: 3 to 1 and -1 to 0.
    const std::pair<std::optional<float>, float> cases[] = {
        {std::nullopt, 1.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto& [remote, alpha] : cases) {
        if (remote) {
            SetRemote({{"road_markings_opacity", *remote}});
        }
        // The authored alpha of 0.5 matches none of the expected values, so a material left
        // untouched would fail. Red, green and blue must come through unchanged.
        auto marking = Material::Create("RoadMarkings", {1.0f, 0.9f, 0.8f, 0.5f}, engine::RenderMode::Transparent);
        Visuals([&](VisualsController& v) { v.roadMarkingsMaterials = {marking}; });
        EXPECT_EQ(marking->color(), glm::vec4(1.0f, 0.9f, 0.8f, alpha));
    }
}

TEST_F(VisualsControllerTest, TheDefaultLookIsAppliedAtCreationAndLoadDefaultGrassAppliesTheFirst) {
    VisualsController& visuals = Visuals([](VisualsController& v) {
        v.grassVisuals = Looks(3);
        // The default is deliberately not the first look, so the two ways of applying a look give
        // different results: creation uses this one, LoadDefaultGrass() the front of the list.
        v.defaultApplyVisual = v.grassVisuals[2];
    });
    EXPECT_EQ(AppliedLook(), 2);
    visuals.LoadDefaultGrass();
    EXPECT_EQ(AppliedLook(), 0);
    EXPECT_EQ(visuals.StateJson()["look"], "0");
}

TEST_F(VisualsControllerTest, ANewChallengeLevelNeverRepeatsTheLastChallengeLook) {
    VisualsController& visuals = Visuals([](VisualsController& v) { v.grassVisuals = Looks(3); });
    std::set<int> colors;
    for (int i = 0; i < 40; ++i) {
        // Saved again on each pass because RandomizeCurrentGrass() stores its own choice. Of three
        // looks, 0 is the normal one and 1 was the last, which leaves 2 every time.
        PersistentData::SaveSpecialLevelGrassIndex(1);
        visuals.RandomizeCurrentGrass();
        EXPECT_EQ(AppliedLook(), 2);
        EXPECT_EQ(PersistentData::LoadSpecialLevelGrassIndex(), 2);
        EXPECT_EQ(visuals.specialGrassVisualIndex, 2);
        colors.insert(PersistentData::LoadSpecialLevelGroundColorIndex());
        EXPECT_EQ(visuals.specialGrassGroundColorIndex, PersistentData::LoadSpecialLevelGroundColorIndex());
    }
    // With three equally likely colours, the chance that 40 draws miss one of them is below one in
    // a million.
    EXPECT_EQ(colors, (std::set<int>{0, 1, 2})) << "any of the look's three colours";

    std::set<int> chosen;
    for (int i = 0; i < 40; ++i) {
        // The stored look is now left alone, so each call excludes the one before it and the
        // choice alternates between 1 and 2.
        visuals.RandomizeCurrentGrass();  // from whatever the last one was
        chosen.insert(visuals.specialGrassVisualIndex);
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2})) << "never the normal look";
}

TEST_F(VisualsControllerTest, WithFewLooksTheChallengeLookIsTheLastOne) {
    // With two looks, 1 is the only challenge look and has to repeat even when it was the last.
    // With one look the normal one is used, as nothing else exists.
    const std::pair<int, int> cases[] = {{2, 1}, {1, 0}};
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        // The capture makes a copy under the same name because a structured binding cannot be
        // captured directly before C++20.
        VisualsController& visuals = Visuals([count = count](VisualsController& v) { v.grassVisuals = Looks(count); });
        for (int previous : {-1, 1, 0}) {
            PersistentData::SaveSpecialLevelGrassIndex(previous);
            visuals.RandomizeCurrentGrass();
            EXPECT_EQ(AppliedLook(), expected);
        }
    }
    // 5 is a value no choice could produce here, so finding it again shows that nothing was
    // stored.
    PersistentData::SaveSpecialLevelGrassIndex(5);
    Visuals().RandomizeCurrentGrass();  // no looks at all: nothing chosen or stored
    EXPECT_EQ(PersistentData::LoadSpecialLevelGrassIndex(), 5);
}

TEST_F(VisualsControllerTest, AResumedChallengeLevelKeepsItsStoredLookClampedIntoTheChallengeLooks) {
    struct Case {
        int savedLook, savedColor;
        int look, color;
    };
    // Four looks leave 1 to 3 for challenges, so a saved 7 becomes 3, and 0 or -4 becomes 1.
    // Colours are limited to 0 to 2, so 9 becomes 2 and -3 becomes 0.
    const Case cases[] = {{2, 1, 2, 1}, {7, 0, 3, 0}, {0, 0, 1, 0}, {-4, 2, 1, 2}, {3, 9, 3, 2}, {3, -3, 3, 0}};
    VisualsController& visuals = Visuals([](VisualsController& v) { v.grassVisuals = Looks(4); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.savedLook) + ", " + std::to_string(c.savedColor));
        PersistentData::SaveSpecialLevelGrassIndex(c.savedLook);
        PersistentData::SaveSpecialLevelGroundColorIndex(c.savedColor);
        visuals.LoadSavedGrass();
        EXPECT_EQ(AppliedLook(), c.look);
        EXPECT_EQ(visuals.specialGrassVisualIndex, c.look);
        EXPECT_EQ(visuals.specialGrassGroundColorIndex, c.color);
    }
}

TEST_F(VisualsControllerTest, ResumingWithoutAStoredLookChoosesOneAndStoresIt) {
    VisualsController& visuals = Visuals([](VisualsController& v) { v.grassVisuals = Looks(4); });
    // -1 means that no look is stored. Other negative values count as a stored look and are
    // clamped.
    PersistentData::SaveSpecialLevelGrassIndex(-1);
    visuals.LoadSavedGrass();
    const int stored = PersistentData::LoadSpecialLevelGrassIndex();
    // The choice is random, so the test checks the challenge range 1 to 3 and then that the field
    // shows the same look that was stored.
    EXPECT_GE(stored, 1);
    EXPECT_LE(stored, 3);
    EXPECT_EQ(AppliedLook(), stored);

    visuals.ClearRandomGrassIndex();  // the challenge level is completed
    EXPECT_EQ(PersistentData::LoadSpecialLevelGrassIndex(), -1);
}

TEST_F(VisualsControllerTest, ASpecificLookIsClampedIntoAllLooksAndMinusOneMeansTheStoredOne) {
    VisualsController& visuals = Visuals([](VisualsController& v) {
        v.grassVisuals = Looks(3);
        // Look 0 is cut down to one colour while the others keep three, so the same colour index 2
        // is valid for look 2 and too high for look 0.
        v.grassVisuals[0]->groundColors = {Authored(0)};
        v.specialGrassGroundColorIndex = 2;
    });
    visuals.SetSpecificGrass(9);
    EXPECT_EQ(AppliedLook(), 2);
    EXPECT_EQ(visuals.specialGrassGroundColorIndex, 2);
    // -5 is used because -1 has a meaning of its own. Here the lower bound is 0, not 1 as it is
    // for stored challenge looks.
    visuals.SetSpecificGrass(-5);
    EXPECT_EQ(AppliedLook(), 0) << "a premade challenge may ask for the normal look";
    EXPECT_EQ(visuals.specialGrassGroundColorIndex, 0) << "clamped into the look's one colour";

    PersistentData::SaveSpecialLevelGrassIndex(1);
    PersistentData::SaveSpecialLevelGroundColorIndex(1);
    // Both the look and its colour now come from the saved data, replacing the index 0 left by the
    // call before.
    visuals.SetSpecificGrass(-1);
    EXPECT_EQ(AppliedLook(), 1);
    EXPECT_EQ(visuals.specialGrassGroundColorIndex, 1);
}

}  // namespace
