/*
 * Checks which grid points a grass field turns into tufts and what transform each tuft gets. The
 * expected positions are worked out a second way: WalkedPoints() repeats the grid walk,
 * PlainLayout() asks the physics world at each point, and the field has to agree exactly, order
 * included. No test runs a frame; SpawnGrassOnAreas() is called directly and must work from the
 * colliders as they stand at that moment.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/scene/Layers.h"
#include "snow/GrassController.h"
#include "snow/SnowAreaSampler.h"
#include "snow/SnowStage.h"
#include "support/LogCapture.h"

namespace {

constexpr int kGrass = engine::Layers::kGrass;
constexpr int kNoGrass = engine::Layers::kNoGrass;

// The grid as the layout must walk it, written out independently: single-precision steps, inclusive end.
std::vector<glm::vec2> WalkedPoints(const glm::vec2& limits, float spacing) {
    // Rounding errors add up from step to step and can decide whether the point at the upper limit
    // is still reached. Computing the points as index times spacing would give slightly different
    // floats and break the exact comparisons. The order matters as well: x is the outer loop and z
    // the inner one, and callers match tufts to points by index.
    std::vector<glm::vec2> points;
    for (float x = -limits.x; x <= limits.x; x += spacing) {
        for (float z = -limits.y; z <= limits.y; z += spacing) {
            points.emplace_back(x, z);
        }
    }
    return points;
}

// The layout as plainly stated: every grid point asked of the physics world.
std::vector<glm::vec3> PlainLayout(const glm::vec2& limits, float spacing) {
    std::vector<glm::vec3> accepted;
    for (const glm::vec2& p : WalkedPoints(limits, spacing)) {
        if (SnowAreaSampler::IsSnowByQuery(glm::vec3(p.x, 0.0f, p.y))) {
            accepted.emplace_back(p.x, 0.0f, p.y);
        }
    }
    return accepted;
}

std::vector<int> BatchLengths(const GrassController& field) {
    std::vector<int> lengths;
    for (const auto& batch : field.batches()) {
        lengths.push_back(static_cast<int>(batch.size()));
    }
    return lengths;
}

// Takes the yaw from the third column, the tuft's forward axis, whose x and z are the sine and
// cosine of the yaw times the z scale; the scale cancels out in atan2. This holds only for a tuft
// that is not tilted. Negative angles are raised by 360, so -90 reads as 270.
float YawOf(const glm::mat4& m) {
    const float yaw = glm::degrees(std::atan2(m[2][0], m[2][2]));
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

class GrassLayout : public ::testing::Test {
protected:
    SnowStage stage;
};

TEST_F(GrassLayout, GridCountFollowsTheSinglePrecisionWalk) {
    struct Case {
        glm::vec2 limits;
        float spacing;
    };
    // Limits of zero still give one point, because the end is inclusive. With a negative limit the
    // walk starts above its end, at 1 with an end of -1, so one of the two loops never runs and no
    // tuft is expected.
    const Case cases[] = {{{1, 1}, 0.1f}, {{0.5f, 2}, 0.3f}, {{1, 1}, 1.0f},
                          {{0, 0}, 0.1f}, {{-1, 1}, 0.1f},   {{1, -1}, 0.1f}};
    // Grass reaches well beyond the largest limits used, so the grid walk alone decides the count.
    stage.GrassEverywhere({3, 3});
    GrassController& field = stage.Controller({1, 1}, 0.1f);
    for (const Case& c : cases) {
        field.worldLimits = c.limits;
        field.distance = c.spacing;
        field.SpawnGrassOnAreas();
        EXPECT_EQ(field.GetTotalObjects(), static_cast<int>(WalkedPoints(c.limits, c.spacing).size()))
            << c.limits.x << ", " << c.limits.y << " by " << c.spacing;
    }
    field.worldLimits = {1, 1};
    field.distance = 0.1f;
    field.SpawnGrassOnAreas();
    // Twenty float steps of 0.1 from -1 may land just below or just above 1, so 20 or 21 points
    // per axis are both accepted.
    EXPECT_GE(field.GetTotalObjects(), 20 * 20);
    EXPECT_LE(field.GetTotalObjects(), 21 * 21);
    EXPECT_EQ(field.GetTotalObjects(), static_cast<int>(TuftPositions(field).size()));
}

TEST_F(GrassLayout, SpacingThatCannotAdvanceLaysNothingOutAndSaysWhy) {
    stage.GrassEverywhere({3, 3});
    GrassController& field = stage.Controller({1, 1}, 0.1f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each value defeats the walk in its own way: zero stands still, a negative step moves away
    // from the end, and NaN spoils the coordinate. 1e-9 is positive but too small: near 1000
    // neighbouring floats are about 0.00006 apart, so adding it to -1000 changes nothing and the
    // loop would never end. That is why this case gets the large limits.
    for (float spacing : {0.0f, -0.1f, nan, 1e-9f}) {
        field.distance = spacing;
        field.worldLimits = spacing == 1e-9f ? glm::vec2(1000, 1000) : glm::vec2(1, 1);
        LogCapture log;
        field.SpawnGrassOnAreas();
        EXPECT_EQ(field.GetTotalObjects(), 0) << spacing;
        EXPECT_TRUE(log.Contains("cannot walk")) << spacing;
    }
}

// An empty layout still leaves one batch of length 0, so code that goes through the batches must
// cope with an empty one.
TEST_F(GrassLayout, StageWithoutGrassHasNoTuftsAndOneEmptyBatch) {
    stage.Box(kNoGrass, glm::vec3(0.0f), glm::vec3(5.0f));
    stage.Box(engine::Layers::kDefault, glm::vec3(0.0f), glm::vec3(5.0f));
    GrassController& field = stage.Controller({1, 1}, 0.1f);
    field.SpawnGrassOnAreas();
    EXPECT_EQ(field.GetTotalObjects(), 0);
    EXPECT_EQ(field.GetRemainingObjects(), 0);
    EXPECT_EQ(BatchLengths(field), std::vector<int>{0});
}

// One grid point at the origin; a NoGrass box face at `gap` from it. The probe has radius 0.1.
TEST_F(GrassLayout, PointTouchingGrassAndNoGrassGetsNoTuft) {
    struct Case {
        float gap;
        int tufts;
    };
    for (const Case c : {Case{0.05f, 0}, Case{0.1f, 0}, Case{0.10001f, 1}, Case{0.3f, 1}}) {
        SnowStage local;
        local.GrassEverywhere({1, 1});
        // The box is 1 wide and centred at gap + 0.5, which puts its near face at x = gap. At 0.1
        // the face just touches the probe and still rules the tuft out; at 0.10001 it no longer
        // does.
        local.Box(kNoGrass, glm::vec3(c.gap + 0.5f, 0.0f, 0.0f), glm::vec3(1.0f));
        GrassController& field = local.Controller({0, 0}, 0.1f);
        field.SpawnGrassOnAreas();
        EXPECT_EQ(field.GetTotalObjects(), c.tufts) << "gap " << c.gap;
    }
}

// Hulls are left to the physics world, which rounds them outwards by a small margin.
TEST_F(GrassLayout, PointNearAHullFaceIsDecidedAsThePhysicsWorldDecides) {
    for (float gap : {0.09f, 0.1f, 0.102f, 0.104f, 0.106f, 0.2f}) {
        SnowStage local;
        std::vector<glm::vec3> cube;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of corner choose the side on each axis: corner 5 is binary 101 and gives
            // (1, -0.5, 0.5). The near face lies at x = 0, so placing the hull at x = gap puts
            // that face at the gap.
            cube.emplace_back(corner & 1 ? 1.0f : 0.0f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        }
        local.Hull(kGrass, {gap, 0.0f, 0.0f}, cube);
        GrassController& field = local.Controller({0, 0}, 0.1f);
        field.SpawnGrassOnAreas();
        EXPECT_EQ(field.GetTotalObjects(), SnowAreaSampler::IsSnowByQuery(glm::vec3(0.0f)) ? 1 : 0) << "gap " << gap;
        // Up to 0.1 the probe reaches the true face, so a tuft is required whatever the margin.
        // Beyond that the test only asks that field and query agree.
        if (gap <= 0.1f) {
            EXPECT_EQ(field.GetTotalObjects(), 1) << "gap " << gap;
        }
    }
}

TEST_F(GrassLayout, BatchesHoldAtMost1023WithAnEmptyLastOnExactMultiples) {
    struct Case {
        glm::vec2 limits;  // spacing 1: (2x + 1) columns by (2y + 1) rows of exact coordinates
        std::vector<int> batches;
    };
    // 33 x 31 = 1023 fills one batch exactly and leaves an empty one behind it; 33 x 93 = 3069
    // does the same after three. One field serves all the cases, so a new layout also has to drop
    // the batches of the one before.
    const Case cases[] = {{{16, 15}, {1023, 0}},        // 33 x 31
                          {{0.5f, 255.5f}, {1023, 1}},  // 2 x 512
                          {{0, 0}, {1}},
                          {{16, 46}, {1023, 1023, 1023, 0}}};  // 33 x 93
    stage.GrassEverywhere({20, 260});
    GrassController& field = stage.Controller({1, 1}, 1.0f);
    for (const Case& c : cases) {
        field.worldLimits = c.limits;
        field.SpawnGrassOnAreas();
        EXPECT_EQ(BatchLengths(field), c.batches) << c.limits.x << ", " << c.limits.y;
        const auto& batches = field.batches();
        const std::vector<glm::mat4>* matrices = nullptr;
        const std::vector<bool>* removed = nullptr;
        field.GetMatricesAndRemovedIndices(matrices, removed);
        ASSERT_EQ(removed->size(), matrices->size());
        // Batches are stretches of the one matrix array, so each must end where the next begins.
        // Writing the bound as b + 1 keeps the last batch from being compared with one past the
        // end.
        for (std::size_t b = 0; b + 1 < batches.size(); ++b) {
            EXPECT_EQ(batches[b].data() + batches[b].size(), batches[b + 1].data()) << "batches follow each other";
        }
    }
}

TEST_F(GrassLayout, TuftsGetOffsetsScaleAndYawInRange) {
    // A fixed seed makes the offsets, scales and yaws repeatable, which the check on the spread of
    // yaws relies on.
    engine::Random::Seed(7);
    stage.GrassEverywhere({2, 2});
    GrassController& field = stage.Controller({1, 1}, 0.25f);
    field.randomPositionOffset = 0.05f;
    field.randomScale = 0.4f;
    field.scale = {2, 3, 4};
    field.SpawnGrassOnAreas();
    // Steps of 0.25 are exact in floats, giving 9 x 9 = 81 points, and tuft i belongs to point i
    // because both follow the same walk.
    const std::vector<glm::vec2> grid = WalkedPoints({1, 1}, 0.25f);
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    ASSERT_EQ(matrices->size(), grid.size());
    float lowestYaw = 360.0f;
    float highestYaw = 0.0f;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const glm::mat4& m = (*matrices)[i];
        EXPECT_EQ(m[3].y, 0.0f) << "height is never offset";
        EXPECT_LE(std::abs(m[3].x - grid[i].x), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(m[3].z - grid[i].y), 0.05f + 1e-6f);
        // A column's length is that axis's scale times the tuft's random factor. With randomScale
        // 0.4 the factor lies within 1 +/- 0.2, so the x scale of 2 comes out between 1.6 and 2.4.
        // The y and z columns below must show the same factor, which proves that a tuft is scaled
        // evenly.
        const float factor = glm::length(glm::vec3(m[0])) / 2.0f;
        EXPECT_GE(factor, 0.8f - 1e-5f);
        EXPECT_LE(factor, 1.2f + 1e-5f);
        EXPECT_NEAR(glm::length(glm::vec3(m[1])), 3.0f * factor, 1e-4f);
        EXPECT_NEAR(glm::length(glm::vec3(m[2])), 4.0f * factor, 1e-4f);
        EXPECT_NEAR(m[1].y, 3.0f * factor, 1e-4f) << "the only turn is about the up axis";
        const float yaw = YawOf(m);
        lowestYaw = std::min(lowestYaw, yaw);
        highestYaw = std::max(highestYaw, yaw);
    }
    EXPECT_GE(lowestYaw, 0.0f);
    EXPECT_LE(highestYaw, 360.0f);
    EXPECT_GT(highestYaw - lowestYaw, 300.0f) << "yaws spread over the circle";

    field.randomRotation = false;
    field.rotation = 30.0f;
    field.SpawnGrassOnAreas();
    // The pointer was fetched before this second layout, so the field must refill the same vector
    // and not put another in its place.
    for (const glm::mat4& m : *matrices) {
        EXPECT_NEAR(YawOf(m), 30.0f, 1e-3f);
    }
}

TEST_F(GrassLayout, PositiveYawTurnsATuftsForwardToTheRight) {
    stage.GrassEverywhere({1, 1});
    GrassController& field = stage.Controller({0, 0}, 0.1f);
    field.randomRotation = false;
    field.rotation = 90.0f;
    field.SpawnGrassOnAreas();
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    // With w = 0 the tuft's position drops out and only its turn and scale act on the direction. A
    // yaw of 90 must carry +z to +x; a turn the other way would give -1.
    const glm::vec3 forward = glm::vec3((*matrices)[0] * glm::vec4(0, 0, 1, 0));
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// Mixes flat, yawed and tilted boxes with round shapes and a hull, and lets NoGrass shapes cut
// into some of them, so that one layout meets many kinds of edge.
void BuildMixedStage(SnowStage& stage) {
    // Faces on grid lines and at exactly the probe's reach, so ties are decided as the physics world does.
    stage.Box(kGrass, {-1.5f, 0.0f, -1.0f}, {2.0f, 0.4f, 3.0f});
    stage.Box(kGrass, {1.6f, 0.0f, 1.4f}, {1.5f, 0.5f, 1.0f}, {0, 30, 0});
    stage.Box(kGrass, {1.5f, 0.15f, -1.5f}, {1.2f, 0.1f, 1.2f}, {20, 45, 0});
    stage.Sphere(kGrass, {-1.5f, 0.0f, 1.8f}, 0.7f);
    stage.Sphere(kGrass, {0.3f, 0.5f, 0.2f}, 0.45f);
    stage.Capsule(kGrass, {0.0f, 0.0f, 2.5f}, 0.2f, 2.0f, 0, {0, 15, 0});
    stage.Cylinder(kGrass, {2.4f, -0.2f, -0.2f}, 0.4f, 0.3f);
    stage.Hull(kGrass, {-0.2f, 0.0f, -2.4f},
               {{-0.5f, -0.1f, -0.3f}, {0.5f, -0.1f, -0.3f}, {0.0f, 0.2f, 0.4f}, {0.1f, -0.2f, 0.5f}});
    // This hole covers x from -1.8 to -1.2 and z from -1.4 to -0.6, inside the first Grass box.
    // The test on this stage probes its centre as well as (-2, -2), which lies in the same box but
    // outside the hole.
    stage.Box(kNoGrass, {-1.5f, 0.0f, -1.0f}, {0.6f, 1.0f, 0.8f});
    stage.Sphere(kNoGrass, {1.6f, 0.0f, 1.4f}, 0.3f);
    stage.Box(kNoGrass, {0.2f, 0.0f, 2.5f}, {0.2f, 0.2f, 0.2f}, {0, 0, 45});
    // Switched off: not in the world, so not snow.
    stage.Box(kGrass, {0.0f, 0.0f, 0.0f}, {0.4f, 0.4f, 0.4f}).GetComponent<engine::BoxCollider>()->SetEnabled(false);
}

TEST_F(GrassLayout, MatchesThePlainPerPointTestOnMixedShapes) {
    BuildMixedStage(stage);
    GrassController& field = stage.Controller({3, 3}, 0.1f);
    field.SpawnGrassOnAreas();
    const std::vector<glm::vec3> plain = PlainLayout({3, 3}, 0.1f);
    // Compares positions exactly and in order, with no tolerance: a single tie decided differently
    // fails the test.
    EXPECT_EQ(TuftPositions(field), plain);
    // The two size checks keep the comparison from passing on a trivial stage, where nearly all or
    // hardly any of the roughly 61 x 61 points carry grass.
    ASSERT_GT(plain.size(), 500u);
    EXPECT_LT(plain.size(), WalkedPoints({3, 3}, 0.1f).size() / 2);
    EXPECT_FALSE(SnowAreaSampler::IsSnowByQuery({-1.5f, 0.0f, -1.0f})) << "the hole cuts the first box";
    EXPECT_TRUE(SnowAreaSampler::IsSnowByQuery({-2.0f, 0.0f, -2.0f}));
}

TEST_F(GrassLayout, MatchesThePlainPerPointTestOnRandomStages) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // A fresh stage for each seed keeps the colliders of one round out of the next.
        SnowStage local;
        std::mt19937 rng(seed);
        // Snapped to 0.05, so many faces sit on grid lines or exactly at the probe's reach.
        const auto snapped = [&](float lo, float hi) {
            // Scaling by 20 before rounding gives multiples of 0.05: a draw of 0.33 becomes 6.6,
            // then 7, then 0.35.
            return std::round(std::uniform_real_distribution<float>(lo, hi)(rng) * 20.0f) / 20.0f;
        };
        const auto place = [&] { return glm::vec3(snapped(-2.5f, 2.5f), snapped(-0.3f, 0.3f), snapped(-2.5f, 2.5f)); };
        const auto turn = [&](bool tilt) {
            // The yaw is multiplied by 0 or 1, so about half of the shapes stay square to the
            // grid, where exact ties are likeliest.
            return glm::vec3(tilt ? snapped(-40, 40) : 0.0f, snapped(0, 90) * (rng() % 2),
                             tilt ? snapped(-40, 40) : 0.0f);
        };
        for (int i = 0; i < 10; ++i) {
            // Seven Grass shapes come first, then three NoGrass ones.
            const int layer = i < 7 ? kGrass : kNoGrass;
            switch (rng() % 5) {
                case 0:
                    local.Box(layer, place(), {snapped(0.2f, 2), snapped(0.1f, 1), snapped(0.2f, 2)}, turn(rng() % 2));
                    break;
                case 1:
                    local.Sphere(layer, place(), snapped(0.1f, 1));
                    break;
                case 2:
                    local.Capsule(layer, place(), snapped(0.1f, 0.5f), snapped(0.5f, 2), rng() % 3, turn(true));
                    break;
                case 3:
                    local.Cylinder(layer, place(), snapped(0.1f, 0.8f), snapped(0.1f, 1), turn(rng() % 2));
                    break;
                default: {
                    std::vector<glm::vec3> points;
                    for (int p = 0; p < 6; ++p) {
                        points.emplace_back(snapped(-0.8f, 0.8f), snapped(-0.3f, 0.3f), snapped(-0.8f, 0.8f));
                    }
                    local.Hull(layer, place(), points);
                    break;
                }
            }
        }
        GrassController& field = local.Controller({3, 3}, 0.1f);
        field.SpawnGrassOnAreas();
        // Both sides are computed from the same stage, so no expected number depends on what a
        // seed produces.
        EXPECT_EQ(TuftPositions(field), PlainLayout({3, 3}, 0.1f)) << "seed " << seed;
    }
}

TEST_F(GrassLayout, SeesOnlyTheCollidersPresentWhenLaidOut) {
    engine::GameObject& grass = stage.Box(kGrass, glm::vec3(0.0f), glm::vec3(10.0f));
    GrassController& field = stage.Controller({1, 1}, 0.5f);
    field.SpawnGrassOnAreas();
    EXPECT_EQ(field.GetTotalObjects(), 25);
    // The box is 10 deep, so at z = 7 it spans 2 to 12 and lies out of reach of the last row at z
    // = 1.
    grass.transform().SetPosition({0.0f, 0.0f, 7.0f});
    field.SpawnGrassOnAreas();
    EXPECT_EQ(field.GetTotalObjects(), 0) << "a moved collider is seen where it is now";
    // Now it begins at 0.75: the row at 0.5 is 0.25 away, more than the probe's 0.1, while the
    // five tufts at z = 1 lie inside.
    grass.transform().SetPosition({0.0f, 0.0f, 5.75f});
    field.SpawnGrassOnAreas();
    EXPECT_EQ(field.GetTotalObjects(), 5) << "its face at z = 0.75 reaches only the row at z = 1";
    grass.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    field.SpawnGrassOnAreas();
    EXPECT_EQ(field.GetTotalObjects(), 0);
}

}  // namespace
