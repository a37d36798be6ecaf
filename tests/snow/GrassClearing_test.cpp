/*
 * Checks how a grass field loses tufts: by clearing volumes each frame, by direct calls, and when
 * a listener changes the field during a pass. A test lays out tufts, places volumes that join the
 * field when a frame starts them, runs frames and compares the destroyed events, counters and
 * slots with what plain distance tests give. The fixture gathers every event position in one list,
 * so the order of removal is checked along with the number. The last test runs the field beside
 * PlainField, a brute-force model, along random paths and expects the same events frame by frame.
 */
#include <algorithm>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "platform/random/Random.h"
#include "platform/scene/Layers.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "snow/SnowStage.h"

namespace {

// Zero scale collapses the mesh to a point, while the 1 in the corner keeps w valid. The
// translation is zeroed too, so a tuft's position can't be read from its matrix once it is
// removed.
glm::mat4 RemovedMatrix() {
    glm::mat4 m(0.0f);
    m[3][3] = 1.0f;
    return m;
}

// The clearing pass as plainly stated: every volume in list order tests every remaining tuft in index order.
struct PlainField {
    std::vector<glm::mat4> matrices;
    std::vector<bool> removed;

    // The getter hands out pointers to the field's own arrays. Copying them here lets the model
    // and the field clear on independently.
    explicit PlainField(const GrassController& field) {
        const std::vector<glm::mat4>* m = nullptr;
        const std::vector<bool>* r = nullptr;
        field.GetMatricesAndRemovedIndices(m, r);
        matrices = *m;
        removed = *r;
    }

    void Pass(const std::vector<std::pair<glm::vec3, float>>& volumes, std::vector<glm::vec3>& events) {
        for (const auto& [centre, sqrRadius] : volumes) {
            for (std::size_t i = 0; i < matrices.size(); ++i) {
                // Copied out before the matrix is overwritten, because the event must carry the
                // place where the tuft stood.
                const glm::vec3 tuft(matrices[i][3]);
                const glm::vec3 d = centre - tuft;
                // The removed flag has to be tested as well as the distance: a removed matrix
                // reads as standing at the origin, so any volume near there would find it again.
                // The bound is inclusive, so a squared radius of 0 takes only a tuft exactly at
                // the centre and a negative one takes nothing.
                if (!removed[i] && glm::dot(d, d) <= sqrRadius) {
                    matrices[i] = RemovedMatrix();
                    removed[i] = true;
                    events.push_back(tuft);
                }
            }
        }
    }
};

class GrassClearing : public ::testing::Test {
protected:
    // 5 x 5 tufts on exact coordinates -1, -0.5, 0, 0.5, 1.
    GrassController& SmallField() {
        stage.GrassEverywhere({1, 1});
        GrassController& field = stage.Controller({1, 1}, 0.5f);
        field.SpawnGrassOnAreas();
        field.OnGrassDestroyed.Subscribe([this](glm::vec3 p) { events.push_back(p); });
        return field;
    }

    // Joins the field when the next frame starts it.
    GrassDestroyer& Volume(const glm::vec3& position, float sqrRadius) { return stage.Destroyer(position, sqrRadius); }

    // The five tufts within x^2 + z^2 <= 0.25, in index order (X outer, Z inner).
    static std::vector<glm::vec3> Cross() {
        // With five tufts per X row, the index is 5 * row + column, so these are slots 7, 11, 12,
        // 13 and 17.
        return {{-0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}};
    }

    SnowStage stage;
    std::vector<glm::vec3> events;
};

// The coordinates are multiples of 0.5, so the squares are exact in float and the boundary can be
// tested with equality. A diagonal neighbour is at 0.25 + 0.25 + 0.25 = 0.75 and stays.
TEST_F(GrassClearing, RemovesTuftsUpToExactlyTheSquaredRadiusInIndexOrder) {
    GrassController& field = SmallField();
    // Height counts: 0.5^2 above plus 0.5^2 across is exactly 0.5.
    Volume({0.0f, 0.5f, 0.0f}, 0.5f);
    stage.Frame();
    EXPECT_EQ(events, Cross());
    EXPECT_EQ(field.GetDestroyedObjects(), 5);
    EXPECT_EQ(field.GetRemainingObjects(), 20);
    EXPECT_EQ(field.GetTotalObjects(), 25);

    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    ASSERT_EQ(matrices->size(), 25u);
    // Slot 12 is row 2, column 2, the tuft at the origin. Slots don't shift on removal, which
    // keeps the indices of the other tufts valid.
    EXPECT_EQ((*matrices)[12], RemovedMatrix()) << "a removed tuft keeps its slot, drawn as nothing";
    EXPECT_TRUE((*removed)[12]);
    EXPECT_EQ(std::count(removed->begin(), removed->end(), true), 5);

    stage.Frame();
    EXPECT_EQ(events.size(), 5u) << "removed tufts are not found again";
}

TEST_F(GrassClearing, OverlappingVolumesRemoveATuftOnce) {
    GrassController& field = SmallField();
    Volume({0.0f, 0.5f, 0.0f}, 0.5f);
    GrassDestroyer& twice = Volume({0.0f, 0.5f, 0.0f}, 0.5f);
    field.AddDestroyer(twice);  // duplicates are kept
    stage.Frame();
    // Two volumes join by themselves when the frame starts them, and the one added by hand is
    // listed a second time.
    EXPECT_EQ(field.destroyers.size(), 3u);
    EXPECT_EQ(events, Cross());
    EXPECT_EQ(field.GetDestroyedObjects(), 5);
}

// The squared radius of 100 covers the whole field, whose farthest tuft is at squared distance 2.
// An empty event list therefore means the volumes were skipped, not that they missed.
TEST_F(GrassClearing, SkipsVolumesSwitchedOffOrGone) {
    GrassController& field = SmallField();
    Volume(glm::vec3(0.0f), 100.0f).on = false;
    GrassDestroyer& gone = Volume(glm::vec3(0.0f), 100.0f);
    GrassDestroyer& removedComponent = Volume(glm::vec3(0.0f), 100.0f);
    // Both are destroyed before a frame could start them, so they have to be listed by hand to
    // leave dead entries in the field.
    field.AddDestroyer(gone);
    field.AddDestroyer(removedComponent);
    stage.scene().Destroy(gone.gameObject());
    stage.scene().Destroy(removedComponent);
    stage.Frame();  // the same frame: they read as gone at once
    stage.Frame();  // and after they were freed
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(field.destroyers.size(), 3u) << "the switched-off one joined when it started";
    // Dead entries stay in the list and read as null, so code walking destroyers must check each
    // reference before using it.
    EXPECT_EQ(field.destroyers[0].get(), nullptr);
    EXPECT_EQ(field.destroyers[1].get(), nullptr);
    EXPECT_EQ(field.GetRemainingObjects(), 25);
}

TEST_F(GrassClearing, ClearingTheListStopsClearing) {
    GrassController& field = SmallField();
    GrassDestroyer& blade = Volume({-1.0f, 0.0f, -1.0f}, 0.01f);
    stage.Frame();
    EXPECT_EQ(events.size(), 1u);
    field.destroyers.clear();
    // A live tuft stands at this corner too. It survives because a volume joins when it starts and
    // doesn't list itself again on later frames.
    blade.transform().SetPosition({1.0f, 0.0f, 1.0f});
    stage.Frame();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GrassClearing, DestroyAllGrassRemovesTheRestOnceInIndexOrder) {
    GrassController& field = SmallField();
    Volume({0.0f, 0.5f, 0.0f}, 0.5f);
    stage.Frame();
    // Taken before DestroyAllGrass, which overwrites the matrices the expected positions come
    // from. The first volume took 5 of 25, leaving 20.
    const PlainField before(field);
    std::vector<glm::vec3> expected;
    for (std::size_t i = 0; i < before.matrices.size(); ++i) {
        if (!before.removed[i]) {
            expected.emplace_back(before.matrices[i][3]);
        }
    }
    events.clear();
    field.DestroyAllGrass();
    EXPECT_EQ(events, expected);
    EXPECT_EQ(events.size(), 20u);
    EXPECT_EQ(field.GetRemainingObjects(), 0);
    EXPECT_EQ(field.GetDestroyedObjects(), 25);
    events.clear();
    field.DestroyAllGrass();
    EXPECT_TRUE(events.empty());
}

TEST_F(GrassClearing, DestroyGrassRemovesOneTuftOnceAndRefusesOthers) {
    GrassController& field = SmallField();
    const std::vector<glm::vec3> fresh = TuftPositions(field);
    EXPECT_TRUE(field.DestroyGrass(3));
    EXPECT_EQ(events, std::vector<glm::vec3>{fresh[3]});
    // One index already removed and one just outside each end of 0 to 24. A refused call returns
    // false and changes neither the events nor the counter.
    for (const int index : {3, -1, 25}) {
        EXPECT_FALSE(field.DestroyGrass(index)) << index;
    }
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(field.GetDestroyedObjects(), 1);
}

TEST_F(GrassClearing, LayingOutAgainRestoresTheFullField) {
    GrassController& field = SmallField();
    const std::vector<glm::vec3> fresh = TuftPositions(field);
    Volume(glm::vec3(0.0f), 0.3f);
    stage.Frame();
    ASSERT_GT(field.GetDestroyedObjects(), 0);
    const std::uint64_t layout = field.LayoutNumber();
    field.SpawnGrassOnAreas();
    EXPECT_NE(field.LayoutNumber(), layout) << "readers holding tuft indices must see the new layout";
    EXPECT_EQ(field.GetDestroyedObjects(), 0);
    EXPECT_EQ(field.GetRemainingObjects(), 25);
    // Exact equality holds because the stage's field has no random offset, so both layouts put the
    // tufts on the same grid points.
    EXPECT_EQ(TuftPositions(field), fresh);
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    EXPECT_EQ(std::count(removed->begin(), removed->end(), true), 0);
}

TEST_F(GrassClearing, NothingToDoBeforeTheFirstLayout) {
    stage.GrassEverywhere({1, 1});
    GrassController& field = stage.Controller({1, 1}, 0.5f);
    field.AddDestroyer(stage.Destroyer(glm::vec3(0.0f), 100.0f));
    stage.Frame();
    field.DestroyAllGrass();
    EXPECT_EQ(field.GetTotalObjects(), 0);
    EXPECT_TRUE(field.batches().empty());
}

TEST_F(GrassClearing, ListenerClearingEverythingMidPassLeavesEachTuftRemovedOnce) {
    GrassController& field = SmallField();
    Volume(glm::vec3(0.0f), 100.0f);
    bool first = true;
    field.OnGrassDestroyed.Subscribe([&](glm::vec3) {
        // The flag is cleared before the nested call, since DestroyAllGrass raises this same event
        // for the other 24 tufts and would otherwise enter itself again.
        if (std::exchange(first, false)) {
            field.DestroyAllGrass();
        }
    });
    stage.Frame();
    EXPECT_EQ(events.size(), 25u);
    EXPECT_EQ(field.GetDestroyedObjects(), 25);
}

// The second volume is there to show that the whole pass ends, not just the scan of the current
// volume. Going on with either would clear tufts of the new layout, so one event and 25 remaining
// tufts are expected.
TEST_F(GrassClearing, ListenerLayingOutAgainEndsThePassOverTheOldField) {
    GrassController& field = SmallField();
    Volume(glm::vec3(0.0f), 100.0f);
    Volume(glm::vec3(0.0f), 100.0f);
    bool first = true;
    field.OnGrassDestroyed.Subscribe([&](glm::vec3) {
        if (std::exchange(first, false)) {
            field.SpawnGrassOnAreas();
        }
    });
    stage.Frame();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(field.GetDestroyedObjects(), 0);
    EXPECT_EQ(field.GetRemainingObjects(), 25);
}

TEST_F(GrassClearing, MatchesThePlainScanAlongRandomPaths) {
    engine::Random::Seed(11);
    stage.GrassEverywhere({4, 4});
    stage.Box(engine::Layers::kNoGrass, {1.0f, 0.0f, -1.0f}, {1.5f, 1.0f, 0.7f});
    GrassController& field = stage.Controller({4, 4}, 0.1f);
    field.randomPositionOffset = 0.07f;
    field.SpawnGrassOnAreas();
    field.OnGrassDestroyed.Subscribe([this](glm::vec3 p) { events.push_back(p); });
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    const float radii[] = {0.0f, 1e-4f, 0.04f, 0.25f, 1.0f, 2.0f, -1.0f, 9.0f};
    std::vector<GrassDestroyer*> volumes;
    for (int i = 0; i < 3; ++i) {
        // The third volume rides at height 0.7, which uses up 0.49 of its squared radius. For
        // tufts at height 0 it clears nothing at 0.25 but reaches them at 1.
        volumes.push_back(&Volume({0.0f, i == 2 ? 0.7f : 0.0f, 0.0f}, 0.0f));
    }
    stage.Frame();                    // they join
    field.AddDestroyer(*volumes[0]);  // listed twice
    ASSERT_EQ(field.destroyers.size(), 4u);
    // Copied after the joining frame, so anything that frame removed is already gone from the
    // model as well.
    PlainField plain(field);
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<std::pair<glm::vec3, float>> active;
        for (GrassDestroyer* v : volumes) {
            glm::vec3 p = v->transform().position() + glm::vec3(step(rng), 0.0f, step(rng));
            if (rng() % 50 == 0) {
                p = glm::vec3(step(rng) * 30.0f, p.y, step(rng) * 30.0f);  // a jump, maybe off the field
            }
            v->transform().SetPosition(p);
            v->sqrRadius = rng() % 10 == 0 ? radii[rng() % 8] : v->sqrRadius;
            v->on = rng() % 8 != 0;
        }
        // Walks the field's own list instead of volumes, because list order decides event order
        // and the first volume is in it twice. This must come after the moves and switches above,
        // so that the model sees what the coming frame will see.
        for (const GrassDestroyerRef& ref : field.destroyers) {
            if (const GrassDestroyer* v = ref.Active()) {
                active.emplace_back(v->transform().position(), v->sqrRadius);
            }
        }
        std::vector<glm::vec3> expected;
        plain.Pass(active, expected);
        events.clear();
        stage.Frame();
        // Stops at the first frame that differs, since the two fields would no longer match on
        // later frames.
        ASSERT_EQ(events, expected) << "frame " << frame;
    }
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    EXPECT_EQ(*removed, plain.removed);
    EXPECT_EQ(*matrices, plain.matrices);
    // Guards against a run that proves little: the paths must have cleared many tufts and still
    // have left some standing.
    EXPECT_GT(field.GetDestroyedObjects(), 500);
    EXPECT_GT(field.GetRemainingObjects(), 0);
}

}  // namespace
