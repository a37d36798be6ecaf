/*
 * Checks how snow looks are loaded from content files and how tuft meshes are built. One test
 * loads the shipped content folder and inspects the controller that the load filled. The others
 * feed hand-written JSON to the look reader and the mesh builder, or point the loader at a folder
 * that does not exist. Failures are read back as text: from the captured log for a load, from an
 * error string for a look, and from the build's error list for a mesh.
 */
#include "snow/VisualsContent.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Paths.h"
#include "platform/resources/PrefabFields.h"
#include "platform/scene/GameObject.h"
#include "snow/GrassVisual.h"
#include "snow/MaterialSwapData.h"
#include "snow/TuftShape.h"
#include "snow/VisualsController.h"
#include "support/LogCapture.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

class VisualsContentTest : public ::testing::Test {
protected:
    // Runs before each test body, so the prefab types are registered by the time content is read.
    // Several tests in one process call it again each time.
    void SetUp() override { GamePrefabTypes::Register(); }
};

TEST_F(VisualsContentTest, TheShippedLooksAreSixDifferentCompleteSnowLooksWithTheNormalOneFirst) {
    VisualsController visuals;
    // Has to exist before the load, since the failure text below is taken from the last line it
    // caught. That text is evaluated only when the assertion fails.
    LogCapture log;
    ASSERT_TRUE(VisualsContent::Load(engine::Paths::ContentDir(), visuals)) << log.Lines().back().text;
    std::vector<std::string> names;
    // Pairs of addresses, not contents: two looks may share a mesh or a material, but sharing both
    // collapses them into one entry and the count of six below fails.
    std::set<std::pair<const engine::Mesh*, const engine::Material*>> appearances;
    for (const auto& look : visuals.grassVisuals) {
        SCOPED_TRACE(look->name);
        names.push_back(look->name);
        ASSERT_NE(look->mesh, nullptr);
        EXPECT_GT(look->mesh->triangleCount(), 10);
        EXPECT_LE(look->mesh->triangleCount(), 60) << "a stage draws thousands of tufts on weak GPUs too";
        std::string invalid;
        EXPECT_TRUE(look->mesh->Validate(invalid)) << invalid;
        ASSERT_NE(look->material, nullptr);
        EXPECT_TRUE(look->material->enableInstancing);
        EXPECT_GT(look->distance, 0.3f) << "a stage holds a few thousand tufts, not tens of thousands";
        ASSERT_FALSE(look->particles.empty());
        for (const ParticleInstance& burst : look->particles) {
            ASSERT_NE(burst.ps, nullptr);
            EXPECT_FALSE(burst.ps->playOnAwake);
            EXPECT_GT(burst.emitAmount, 0);
        }
        EXPECT_GE(look->groundColors.size(), 2u);
        ASSERT_NE(look->hitEffect, nullptr);
        EXPECT_EQ(look->hitEffect->clips.size(), 3u);
        appearances.insert({look->mesh.get(), look->material.get()});
    }
    // Compares order as well as spelling, so a renamed, added or reordered look fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"Normal", "Powder", "Ice", "Slush", "Packed", "Sparkle"}));
    EXPECT_EQ(appearances.size(), 6u);
    EXPECT_EQ(visuals.defaultApplyVisual, visuals.grassVisuals.front());
    EXPECT_EQ(visuals.groundTintColors.size(), 8u);
    EXPECT_EQ(visuals.materialSwaps.size(), 5u);
    // The total is what must be above 0; a single entry of weight 0 would still pass.
    int weight = 0;
    for (const WeightedMaterialSwap& entry : visuals.weightedMaterialSwaps) {
        weight += entry.weight;
    }
    EXPECT_GT(weight, 0);
    ASSERT_EQ(visuals.roadMarkingsMaterials.size(), 1u);
    EXPECT_TRUE(visuals.roadMarkingsMaterials[0]->transparent());
    EXPECT_NE(visuals.podiumSpecial, nullptr);
}

TEST_F(VisualsContentTest, EveryProblemOfALookIsReportedWithItsPlace) {
    // Each field is broken in its own way and hitEffect is left out altogether. One call must
    // report them together, so a reader that stops at the first problem fails the loop below.
    const Json look{
        {"format", VisualsContent::kLookFormat},
        {"version", VisualsContent::kVersion},
        {"tuft", {{{"mesh", "teapot"}}}},
        {"material", "NoSuchSnow"},
        {"distance", 0},
        {"particles", {{{"emitAmount", 2}, {"effect", {{"name", "Empty"}}}}, {{"emitAmount", 1}}}},
        {"groundColors", {{1, 0, 0, 1}, {1, 0}}},
    };
    std::string error;
    EXPECT_EQ(VisualsContent::ReadLook(look, "Broken", error), nullptr);
    for (const char* expected : {"Broken.tuft[0].mesh: expected box", "Broken.material: no material \"NoSuchSnow\"",
                                 "Broken.distance: expected a grid spacing above 0",
                                 "Broken.particles[0].effect: the object \"Empty\" has no ParticleSystem",
                                 "Broken.particles[1].effect: expected a prefab object",
                                 "Broken.groundColors: item 1 is not an [r, g, b, a] colour",
                                 "Broken.hitEffect: expected the snow-cut sound effect"}) {
        EXPECT_THAT(error, HasSubstr(expected));
    }
    EXPECT_EQ(VisualsContent::ReadLook({{"format", "snowsweep.prefab"}, {"version", 1}}, "Other", error), nullptr);
    EXPECT_THAT(error, HasSubstr("\"format\" must be \"snowsweep.snowlook\""));
}

TEST_F(VisualsContentTest, ATuftIsItsPartsPlacedTurnedSizedAndColouredInOneMesh) {
    // The first box spans y 0 to 1 and has no colour, so it should come out white. The second is
    // doubled in height about y 0, spanning -1 to 1, and turned about the vertical axis.
    const Json parts = {
        {{"mesh", "box"}, {"size", {1, 1, 1}}, {"position", {0, 0.5, 0}}},
        {{"mesh", "box"},
         {"size", {1, 1, 1}},
         {"position", {2, 0, 0}},
         {"rotation", {0, 45, 0}},
         {"scale", {1, 2, 1}},
         {"color", {0.5, 0.7, 1, 1}}},
    };
    engine::PrefabBuild build;
    const auto mesh = TuftShape::Build(parts, "tuft", build, "pair");
    ASSERT_NE(mesh, nullptr) << build.errors.front();
    EXPECT_EQ(mesh->name(), "pair");
    // Two boxes have 24 triangles; dropping two for each bottom leaves 20.
    EXPECT_EQ(mesh->triangleCount(), 20) << "the bottoms, wholly in the ground (y = 0 and -1), are left out";
    // Ten faces remain with four corners each. Corners are not merged across faces, which keeps a
    // separate flat normal for each face.
    EXPECT_EQ(mesh->vertices().size(), 40u) << "the corners a face's triangles share are stored once";
    const float half = std::sqrt(0.5f);  // a unit box turned 45 degrees reaches this far along X
    EXPECT_NEAR(mesh->bounds().min().x, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().x, 2.0f + half, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().y, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().min().y, -1.0f, 1e-5f) << "the second box is twice as tall about its centre";
    // The first and last vertices stand for the two boxes, so this also relies on parts being
    // appended in list order.
    EXPECT_EQ(mesh->colors().front(), glm::vec4(1.0f));
    EXPECT_EQ(mesh->colors().back(), glm::vec4(0.5f, 0.7f, 1.0f, 1.0f));
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        EXPECT_NEAR(glm::length(mesh->normals()[i]), 1.0f, 1e-5f);
    }

    // The same build is reused and its errors pile up, so the newest message is read from the
    // back.
    EXPECT_EQ(TuftShape::Build({{{"mesh", "box"}, {"scale", {1, -1, 1}}}}, "flipped", build, "x"), nullptr);
    EXPECT_THAT(build.errors.back(), HasSubstr("flipped[0].scale: expected three sizes above 0"));
    EXPECT_EQ(TuftShape::Build(Json::array(), "none", build, "x"), nullptr);
}

TEST_F(VisualsContentTest, AMoundIsTheRoundedBoxAboveTheGroundWithSharedCornersAndTheShapesNormals) {
    engine::PrefabBuild build;
    const Json mound = {{"mesh", "mound"}, {"size", {1, 0.7, 1.2}}, {"rounding", 0.25}, {"segments", 1}, {"rings", 2}};
    // Json::array makes the one-part list explicit; plain braces around a single JSON value may
    // copy it instead of wrapping it, depending on the compiler.
    const auto mesh = TuftShape::Build(Json::array({mound}), "tuft", build, "mound");
    ASSERT_NE(mesh, nullptr) << build.errors.front();
    // The flat top (2), the band round the top edges to 45 degrees (12), on to the sides (16), down the sides (16).
    EXPECT_EQ(mesh->triangleCount(), 46);
    // With one segment each rounded corner gives two points, so a ring has 2 x 4 = 8. The three
    // rings lie at 45 degrees, at the top of the sides and at their foot: 4 + 24 = 28.
    EXPECT_EQ(mesh->vertices().size(), 4u + 3 * 8) << "four corners of the top, then rings of eight";
    // The box is centred on the origin, so the top is half of 0.7 and the X and Z reaches are half
    // of 1 and 1.2. The lower side is cut at -0.1 instead of reaching -0.35.
    EXPECT_NEAR(mesh->bounds().max().y, 0.35f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().min().y, -0.1f, 1e-5f) << "the straight sides reach a little into the ground";
    EXPECT_NEAR(mesh->bounds().max().x, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().z, 0.6f, 1e-5f);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(glm::length(n[i]), 1.0f, 1e-5f);
        // Works because the shape is convex around the origin, where a vertex's position itself
        // points outwards.
        EXPECT_GT(glm::dot(n[i], v[i]), 0.0f) << "normals point out of the shape";
    }
    const auto& idx = mesh->indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        // The cross product of two edges follows the winding order, so swapping two indices flips
        // its sign against the summed vertex normals.
        const glm::vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
        EXPECT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0.0f) << "wound to face outwards";
    }

    for (const char* field : {"segments", "rings"}) {
        // A fresh copy each round keeps the other field valid, so the message can only concern the
        // one set to 0, just under the accepted range.
        Json bad = mound;
        bad[field] = 0;
        EXPECT_EQ(TuftShape::Build(Json::array({bad}), "bad", build, "x"), nullptr);
        EXPECT_THAT(build.errors.back(), HasSubstr(std::string("bad[0].") + field + ": expected 1 to 16"));
    }
}

TEST_F(VisualsContentTest, AnUnreadableVisualsFileIsReportedAndLeavesTheControllerAsItWas) {
    VisualsController visuals;
    // A marker value: a load that cleared or replaced the colours before failing would change the
    // size checked at the end.
    visuals.groundTintColors = {glm::vec4(1.0f)};
    LogCapture log;
    EXPECT_FALSE(VisualsContent::Load("/nonexistent", visuals));
    EXPECT_TRUE(log.Contains("visuals /nonexistent/visuals.json: cannot open the file"));
    EXPECT_EQ(visuals.groundTintColors.size(), 1u);
}

}  // namespace
