/*
 * Drives the car's engine, tire and redline loops frame by frame and checks their volume, pitch
 * and play state. The fixture spawns a car with generated clips, and the tests set its started,
 * dead and turnSpeed fields directly, then advance frames so that CarAudio reacts. The expected
 * values follow from elapsed time, at 60 frames to the second. The audio sources sit on the camera
 * rather than on the car, so they outlive a destroyed car.
 */
#include <gtest/gtest.h>

#include "snow/AudioRig.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"

namespace {

// A car whose flags and turn speed the test sets by hand (it has no body, so it never drives itself).
class CarLoopsTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        camera = &MainCamera();
        engineClip = audiotest::Sine("engine", 2.0f, 44.0f);
        tireClip = audiotest::Sine("tire", 1.5f, 900.0f);
        redlineClip = audiotest::Sine("redline", 1.0f, 132.0f);
        SpawnCar();
        // The tests read the audio sources straight away, so these frames have to run after the
        // spawn.
        Frames(6);
    }

    // Repoints car and audio at the new car, so a test that spawns a second one must finish with
    // the first before calling this.
    CarAudio& SpawnCar() {
        engine::GameObject& object = scene().CreateObject("Car");
        car = &object.AddComponent<Car>();
        audio = &object.AddComponent<CarAudio>();
        audio->EngineSound = engineClip;
        audio->TireSound = tireClip;
        audio->EngineRedlineSound = redlineClip;
        audio->blowoffSound = Effect("blowoff", 1);
        return *audio;
    }

    static float Seconds(int frames) { return static_cast<float>(frames) * kFrame; }
    static int EnginePlays() {
        int plays = 0;
        const nlohmann::json state = engine::AudioSystem::StateJson();
        for (const auto& play : state["history"]) {
            // The comparison adds 1 for a play of the engine clip and 0 for another clip.
            plays += play["clip"] == "engine";
        }
        return plays;
    }

    engine::GameObject* camera = nullptr;
    engine::AudioClipPtr engineClip, tireClip, redlineClip;
    Car* car = nullptr;
    CarAudio* audio = nullptr;
};

TEST_F(CarLoopsTest, TheLoopsPlayFromTheCameraAndWaitForTheEngineToStart) {
    EXPECT_EQ(&audio->engineSource->gameObject(), camera);
    EXPECT_EQ(&audio->tireSource->gameObject(), camera);
    EXPECT_EQ(&audio->redlineSource->gameObject(), camera);
    EXPECT_FALSE(audio->engineSource->isPlaying());
    EXPECT_TRUE(audio->tireSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->tireSource->volume, 0.0f);

    car->started = true;
    Frames(1);
    EXPECT_TRUE(audio->engineSource->isPlaying());
    EXPECT_TRUE(audio->redlineSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->redlineSource->volume, 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(audio->engineSource->volume, 0.75f) << "faded to three quarters in 0.5 s";
    EXPECT_FLOAT_EQ(audio->engineSource->pitch, CarAudio::DEFAULT_ENGINE_PITCH);
}

TEST_F(CarLoopsTest, ATurnPastRedlineHandsOverToTheRedlineLoopAndBlowsOffOnRelease) {
    car->started = true;
    Frames(31);
    car->turnSpeed = 50.0f;
    // 54 frames are 0.9 s, so the pitch reaches 1.5 + 1.35 = 2.85, still short of the 3.0 clamp.
    Frames(54);
    EXPECT_NEAR(audio->engineSource->pitch, 1.5f + 1.5f * Seconds(54), 1e-3f) << "the pitch climbs with turn time";
    EXPECT_NEAR(audio->tireSource->volume, Seconds(54), 1e-3f);
    Frames(36);  // 1.5 s into the turn
    EXPECT_FLOAT_EQ(audio->redlineSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(audio->engineSource->volume, 0.0f);
    EXPECT_TRUE(ClipsPlayed("blowoff").empty());

    car->turnSpeed = 0.0f;
    Frames(1);
    EXPECT_EQ(ClipsPlayed("blowoff").size(), 1u);
    EXPECT_NEAR(audio->engineSource->pitch, 3.0f - 1.5f * kFrame, 1e-3f) << "from the redline clamp";
    Frames(29);
    EXPECT_NEAR(audio->engineSource->pitch, 3.0f - 1.5f * Seconds(30), 1e-3f);
    EXPECT_FLOAT_EQ(audio->engineSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(audio->redlineSource->volume, 0.0f);
    // 70 frames after the release the fall would give 3.0 - 1.75 = 1.25, so the pitch has stopped
    // at its floor of 1.5.
    Frames(40);
    EXPECT_FLOAT_EQ(audio->engineSource->pitch, 1.5f);
    EXPECT_FLOAT_EQ(audio->tireSource->volume, 0.0f);
    EXPECT_EQ(ClipsPlayed("blowoff").size(), 1u);
}

TEST_F(CarLoopsTest, AShortTurnEndsWithoutBlowOffAndANewTurnStartsFromTheBottom) {
    car->started = true;
    Frames(1);
    car->turnSpeed = 30.0f;
    // Half a second lifts the pitch to 2.25 only, so the redline is not reached and the release
    // has nothing to blow off.
    Frames(30);
    car->turnSpeed = 0.0f;
    Frames(6);
    car->turnSpeed = -30.0f;
    Frames(1);
    // Six frames of falling leave the pitch near 2.1; a new turn that continued from there would
    // miss the expected 1.525.
    EXPECT_NEAR(audio->engineSource->pitch, 1.5f + 1.5f * kFrame, 1e-3f);
    EXPECT_TRUE(ClipsPlayed("blowoff").empty());
}

TEST_F(CarLoopsTest, WithSoundOffTheLoopsAreLeftAlone) {
    Manager().OnSoundStateChanged(false);
    car->started = true;
    car->turnSpeed = 50.0f;
    Frames(60);
    EXPECT_FALSE(audio->engineSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->tireSource->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio->timeSinceTurnStart, 0.0f);
}

TEST_F(CarLoopsTest, ADeadCarFadesItsLoopsOutForGoodAndTheNextCarTakesTheSameSources) {
    car->started = true;
    car->turnSpeed = 50.0f;
    Frames(70);
    car->dead = true;
    Frames(12);
    EXPECT_FALSE(audio->engineSource->isPlaying());
    EXPECT_FALSE(audio->redlineSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->tireSource->volume, 0.0f);
    Frames(60);
    EXPECT_EQ(EnginePlays(), 1) << "a dead car never starts its engine again";

    // Counted while the first car's sources exist, so an extra source added for the second car
    // would show up.
    const std::size_t sources = camera->GetComponents<engine::AudioSource>().size();
    scene().Destroy(car->gameObject());
    CarAudio& next = SpawnCar();
    Frames(1);
    EXPECT_EQ(camera->GetComponents<engine::AudioSource>().size(), sources);
    EXPECT_FLOAT_EQ(next.redlineSource->volume, 0.0f);
}

}  // namespace
