/*
 * Checks what a grass field sends to the draw queue. A test lays out a field of known size, runs a
 * frame and reads the queue's entries, each of which points into one shared matrix array. The
 * cases cover the split at 1023 instances per call, the packing of live tufts after clearing,
 * drawing without instancing and a field without a mesh. The last test pins the order of work
 * within a frame through the matrices drawn and the events raised.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "snow/SnowStage.h"
#include "support/LogCapture.h"

namespace {

class GrassDraw : public ::testing::Test {
protected:
    // The draw queue is one instance shared by the whole process, so it is emptied on both sides
    // of a test to keep entries from leaking between tests.
    void SetUp() override { engine::DrawQueue::Instance().Clear(); }
    void TearDown() override { engine::DrawQueue::Instance().Clear(); }

    // A field of count tufts on a spacing-1 grid, drawn with an instancing material.
    GrassController& Field(const glm::vec2& limits) {
        stage.GrassEverywhere(limits);
        GrassController& field = stage.Controller(limits, 1.0f);
        field.mesh = std::make_shared<engine::Mesh>("tuft");
        field.material = engine::Material::Create("snow");
        field.material->enableInstancing = true;
        field.SpawnGrassOnAreas();
        return field;
    }

    // Draws of one frame.
    std::vector<engine::DrawQueue::Entry> DrawnFrame() {
        // Emptied first so that the result holds this frame's draws alone. The entries are
        // returned by value, but their matrices stay in the queue.
        engine::DrawQueue::Instance().Clear();
        stage.Frame();
        return engine::DrawQueue::Instance().entries();
    }

    // An entry stores where its run of matrices begins in the shared array. Use this before the
    // next DrawnFrame call, which clears the queue the offset refers to.
    static glm::mat4 Drawn(const engine::DrawQueue::Entry& entry, int i) {
        return engine::DrawQueue::Instance().matrices()[entry.firstMatrix + i];
    }

    SnowStage stage;
};

TEST_F(GrassDraw, InstancedDrawsEveryBatchFromTheMasterArray) {
    // X gives 2 rows (-0.5 and 0.5) and Z gives 512 columns. The 1024 tufts are one more than a
    // call holds, so the second call draws just tuft 1023.
    GrassController& field = Field({0.5f, 255.5f});  // 1024 tufts
    const auto entries = DrawnFrame();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].instanced);
    EXPECT_EQ(entries[0].count, 1023);
    EXPECT_EQ(entries[1].count, 1);
    EXPECT_EQ(entries[1].layer, 0);
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    EXPECT_EQ(Drawn(entries[0], 7), (*matrices)[7]);
    EXPECT_EQ(Drawn(entries[1], 0), (*matrices)[1023]);
}

TEST_F(GrassDraw, OnlyLiveTuftsAreDrawnInAsFewCallsAsTheyFit) {
    GrassController& field = Field({0.5f, 1023.5f});  // 4096 tufts: four batches of 1023 and one of 4
    ASSERT_EQ(field.batches().size(), 5u);
    const std::vector<glm::vec3> positions = TuftPositions(field);
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    // A copy, because matrices points at the field's live array, where clearing overwrites the
    // slots.
    const std::vector<glm::mat4> laid = *matrices;

    // The whole third batch goes, every third tuft of the first and the very last tuft.
    const auto clear = [&](const std::vector<int>& indices) {
        for (int i : indices) {
            // A squared radius of 0.01 reaches 0.1 units while tufts stand 1 apart, so each volume
            // takes exactly the tuft it is placed on.
            stage.Destroyer(positions[i], 0.01f);
        }
        stage.Frame();
    };
    std::vector<int> gone;
    for (int i = 0; i < 4096; ++i) {
        // The third batch is 2 * 1023 = 2046 up to 3068. With 341 tufts of the first batch and the
        // last tuft, 1365 go and 2731 stay.
        if ((i >= 2046 && i < 3069) || (i < 1023 && i % 3 == 0) || i == 4095) {
            gone.push_back(i);
        }
    }
    clear(gone);
    const auto liveDrawn = [&] {
        std::vector<glm::mat4> drawn;
        const auto entries = DrawnFrame();
        for (const auto& entry : entries) {
            EXPECT_TRUE(entry.instanced);
            EXPECT_LE(entry.count, 1023);
            for (int k = 0; k < entry.count; ++k) {
                drawn.push_back(Drawn(entry, k));
            }
        }
        // Rounds up: 2731 live tufts give 3753 / 1023 = 3 calls. Four batches still hold live
        // tufts at that point, so one call per batch would be too many.
        EXPECT_EQ(entries.size(), (drawn.size() + 1022) / 1023) << "as few calls as the live tufts fit in";
        return drawn;
    };
    const auto expected = [&] {
        std::vector<glm::mat4> live;
        for (int i = 0; i < 4096; ++i) {
            if (!(*removed)[i]) {
                live.push_back(laid[i]);
            }
        }
        return live;
    };
    ASSERT_EQ(field.GetRemainingObjects(), 4096 - static_cast<int>(gone.size()));
    EXPECT_TRUE(field.LiveTufts(2).empty());
    EXPECT_EQ(liveDrawn(), expected()) << "the live tufts in layout order, the cleared ones left out";

    clear({1, 1024, 4094});  // one batch that changed already, one that did not, and the last
    EXPECT_EQ(liveDrawn(), expected());
    field.DestroyAllGrass();
    EXPECT_TRUE(DrawnFrame().empty()) << "a cleared field draws nothing";
}

TEST_F(GrassDraw, WithoutInstancingEachTuftIsOneDraw) {
    GrassController& field = Field({1, 1});
    // This frame has to run before the switch is set below, because starting the field sets
    // drawInstanced and would overwrite an earlier value.
    stage.Frame();  // started: the device decides
    ASSERT_TRUE(field.drawInstanced);
    field.drawInstanced = false;
    const auto entries = DrawnFrame();
    ASSERT_EQ(entries.size(), 9u);
    for (const auto& entry : entries) {
        EXPECT_FALSE(entry.instanced);
        EXPECT_EQ(entry.count, 1);
        EXPECT_EQ(entry.layer, 0);
    }
}

TEST_F(GrassDraw, WithoutAMeshNothingIsDrawnAndTheLayoutSaysSo) {
    stage.GrassEverywhere({1, 1});
    GrassController& field = stage.Controller({1, 1}, 1.0f);
    LogCapture log;
    field.SpawnGrassOnAreas();
    EXPECT_TRUE(log.Contains("no mesh"));
    EXPECT_TRUE(DrawnFrame().empty());
}

// A frame runs: lay out again if asked every frame, draw, clear, then the debug key lays out again.
TEST_F(GrassDraw, AFrameDrawsBeforeItClearsAndTheDebugKeyLaysOutLast) {
    GrassController& field = Field({0, 0});  // one tuft at the origin
    int events = 0;
    field.OnGrassDestroyed.Subscribe([&](glm::vec3) { ++events; });
    stage.Destroyer(glm::vec3(0.0f), 1.0f);
    auto entries = DrawnFrame();
    ASSERT_EQ(entries.size(), 1u);
    // The first matrix element is 0 in a removed tuft's matrix, so a nonzero value shows that the
    // tuft was drawn as it stood.
    EXPECT_NE(Drawn(entries[0], 0)[0][0], 0.0f) << "drawn whole in the frame that clears it";
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(DrawnFrame().empty()) << "then not at all";

    engine::Input::QueueKey(engine::KeyCode::G, true);
    engine::Input::BeginFrame();
    stage.Frame();
    // The volume is still over the origin, so a layout made before the clearing step would have
    // raised a second event.
    EXPECT_EQ(events, 1) << "the removed tuft is not found again before the new layout";
    EXPECT_EQ(field.GetDestroyedObjects(), 0);
    EXPECT_EQ(field.GetRemainingObjects(), 1);

    // Moves the input on so that the key press is over. Otherwise the coming frame would end with
    // another layout and its destroyed count would be back at 0.
    engine::Input::BeginFrame();
    field.realtimeUpdate = true;
    entries = DrawnFrame();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(field.GetDestroyedObjects(), 1) << "cleared after this frame's layout";
    // The previous frame ended with the tuft cleared, so this one can only draw it whole if the
    // layout comes before the drawing.
    entries = DrawnFrame();
    EXPECT_NE(Drawn(entries[0], 0)[0][0], 0.0f) << "laid out again before it is drawn";
    EXPECT_EQ(events, 3);
}

}  // namespace
