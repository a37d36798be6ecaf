#include <optional>

#include <gtest/gtest.h>

#include "persistence/PersistentData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/time/Time.h"
#include "snow/AudioRig.h"
#include "snow/GrassController.h"
#include "snow/GrassCutHaptic.h"
#include "snow/SnowStage.h"

namespace {

// 5 x 5 tufts 0.5 apart around the origin, the scene's cut feedback, and a volume that clears 13 of them.
class GrassCutHapticTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        stage.emplace();
        stage->GrassEverywhere({1, 1});
        field = &stage->Controller({1, 1}, 0.5f);
        field->mesh = std::make_shared<engine::Mesh>("tuft");  // drawn, so the field stays quiet in the log
        field->material = engine::Material::Create("snow");
        field->material->enableInstancing = true;
        field->SpawnGrassOnAreas();
        stage->scene().CreateObject("GrassCutHaptic").AddComponent<GrassCutHaptic>();
        Frames(12);  // the first pulse may come 0.1 s after the start
    }
    void TearDown() override {
        stage.reset();
        AudioRig::TearDown();
    }

    // Lays the field out again; the volume clears it on the next frame.
    void Clear() {
        field->SpawnGrassOnAreas();
        Frames(1);
    }

    std::optional<SnowStage> stage;
    GrassController* field = nullptr;
};

TEST_F(GrassCutHapticTest, ManyTuftsInOneFrameGiveOnePulseAndOneCutSound) {
    stage->Destroyer({0, 0, 0}, 1.0f);
    Frames(1);
    ASSERT_GE(field->GetDestroyedObjects(), 10);
    EXPECT_EQ(engine::Device::PulseCount(), 1);
    EXPECT_EQ(engine::Device::Pulses().back().strength, 0);
    EXPECT_EQ(ClipsPlayed("grassCut").size(), 1u) << "the cut sound's least delay holds back the rest";
}

TEST_F(GrassCutHapticTest, PulsesAreSpacedByRealTimeEvenWithTheGameClockStopped) {
    stage->Destroyer({0, 0, 0}, 1.0f);
    Frames(1);
    engine::Time::SetTimeScale(0.0f);
    Frames(3);
    Clear();  // 0.067 s after the first pulse
    EXPECT_GT(field->GetDestroyedObjects(), 0);
    EXPECT_EQ(engine::Device::PulseCount(), 1);
    Frames(2);
    Clear();  // 0.117 s
    EXPECT_EQ(engine::Device::PulseCount(), 2);
}

TEST_F(GrassCutHapticTest, WithVibrationOffOnlyTheSoundPlays) {
    PersistentData::SaveHapticState(false);
    stage->Destroyer({0, 0, 0}, 1.0f);
    Frames(1);
    EXPECT_EQ(engine::Device::PulseCount(), 0);
    EXPECT_EQ(ClipsPlayed("grassCut").size(), 1u);
}

}  // namespace
