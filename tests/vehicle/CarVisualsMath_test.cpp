/*
 * Checks the arithmetic behind the car's looks through CarVisuals' static functions, with no
 * scene, physics or frame loop. The inputs are plain numbers or a bare Car whose turning fields
 * are set by hand. The tables sample the corners of each curve and points beyond them, so that
 * both the slope and the clamping are pinned down.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Euler.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"

namespace {

constexpr float kFullCounterTurn = 0.8f;
constexpr float kLock = 45.0f;

// Sets the two fields that describe a held turn; the rest of the car keeps its defaults, so it
// counts as neither finished nor forced.
Car Turning(int direction, float seconds) {
    Car car;
    car.direction = direction;
    car.timeSpentTurning = seconds;
    return car;
}

TEST(CarVisualsMath, FrontWheelsReachFullLockAtAThirdOfTheTurnAndFullCounterSteerAtItsEnd) {
    struct Case {
        int direction;
        float seconds;
        float steer;
    };
    // For a right turn the angle climbs to 45 at 0.267 s, is back at 0 at 0.533 s and reaches -45
    // at 0.8 s. Longer times hold -45, negative times give 0, and a left turn mirrors the signs.
    for (const Case& c : {Case{1, 0.0f, 0.0f}, Case{1, kFullCounterTurn / 3.0f, 45.0f}, Case{1, kFullCounterTurn * 2.0f / 3.0f, 0.0f},
                          Case{1, 0.8f, -45.0f}, Case{1, 3.0f, -45.0f}, Case{1, -1.0f, 0.0f},
                          Case{-1, kFullCounterTurn / 3.0f, -45.0f}, Case{-1, 0.8f, 45.0f}, Case{0, 0.3f, 0.0f}}) {
        EXPECT_NEAR(CarVisuals::SteerAngle(Turning(c.direction, c.seconds), kFullCounterTurn, kLock), c.steer, 1e-3f)
            << c.direction << " after " << c.seconds << " s";
    }
}

TEST(CarVisualsMath, AFinishedCarSteersStraightUnlessItsHeadingForcesATurnStrength) {
    // At this time an unfinished car would be at full lock, so the 0 below can come only from
    // `finished`. Forcing then uses the strength instead of the time: 0.5 * 45 = 22.5.
    Car car = Turning(1, kFullCounterTurn / 3.0f);
    car.finished = true;
    EXPECT_EQ(CarVisuals::SteerAngle(car, kFullCounterTurn, kLock), 0.0f);
    car.forcingTurnStrength = true;
    car.turnStrength = 0.5f;
    EXPECT_FLOAT_EQ(CarVisuals::SteerAngle(car, kFullCounterTurn, kLock), 22.5f);
}

TEST(CarVisualsMath, TheBodyLeansWithTheSquareOfTheTurnSpeedAndTheTurnDirection) {
    EXPECT_FLOAT_EQ(CarVisuals::BodyLean(360.0f, 360.0f, 1, 10.0f, false), 10.0f);
    // Half the top turn speed gives a quarter of the lean: (180 / 360)² * 10 = 2.5.
    EXPECT_FLOAT_EQ(CarVisuals::BodyLean(180.0f, 360.0f, 1, 10.0f, false), 2.5f);
    EXPECT_FLOAT_EQ(CarVisuals::BodyLean(180.0f, 360.0f, -1, 10.0f, false), -2.5f);
    EXPECT_EQ(CarVisuals::BodyLean(0.0f, 360.0f, 1, 10.0f, false), 0.0f);
    EXPECT_EQ(CarVisuals::BodyLean(360.0f, 360.0f, 1, 10.0f, true), 0.0f) << "a finished car sits level";
}

TEST(CarVisualsMath, AWheelAuthoredAtYaw180RollsWithTheOppositeSignSoBothRollForward) {
    const glm::quat right = CarVisuals::WheelRotation(0.0f, 30.0f, 0.0f);
    const glm::quat left = CarVisuals::WheelRotation(180.0f, 30.0f, 0.0f);
    EXPECT_NEAR(engine::Euler::FromQuat(right).x, 30.0f, 1e-3f);
    // In the car's frame, the top of each tyre moves forward the same way.
    const glm::vec3 rightTop = right * glm::vec3(0, 1, 0);
    const glm::vec3 leftTop = left * glm::vec3(0, 1, 0);
    // A 30 degree roll moves the top to z = sin 30 = 0.5. With the same roll sign the wheel at yaw
    // 180 would give -0.5, rolling backwards.
    EXPECT_GT(rightTop.z, 0.4f);
    EXPECT_NEAR(leftTop.z, rightTop.z, 1e-5f);
    EXPECT_NEAR(leftTop.y, rightTop.y, 1e-5f);
    // A steered wheel keeps its authored yaw on top of the steering.
    EXPECT_NEAR(engine::Euler::FromQuat(CarVisuals::WheelRotation(180.0f, 0.0f, 20.0f)).y, 200.0f, 1e-3f);
}

TEST(CarVisualsMath, TheShadowIsOpaqueUpToFourTenthsAndGoneAtTwo) {
    struct Case {
        float height;
        float alpha;
    };
    // Between the two corners the fade is linear: at 1.2 it is (2 - 1.2) / 1.6 = 0.5.
    for (const Case c : {Case{-1.0f, 1.0f}, Case{0.4f, 1.0f}, Case{1.2f, 0.5f}, Case{2.0f, 0.0f}, Case{5.0f, 0.0f}}) {
        EXPECT_NEAR(CarVisuals::ShadowAlpha(c.height), c.alpha, 1e-6f) << c.height;
    }
}

TEST(CarVisualsMath, DriftSmokeIsThinWithoutTurningAndThickAtFullDrift) {
    struct Case {
        float seconds;
        int maxParticles;
        float rateMin;
        float rateMax;
    };
    for (const Case c : {Case{0.0f, 239, 3.84375f, 7.765625f}, Case{0.15f, 239, 3.84375f, 7.765625f},
                         Case{0.9f, 950, 14.0f, 23.0f}, Case{4.0f, 950, 14.0f, 23.0f}}) {
        // A new system for each case, so no value can be left over from the case before.
        engine::ParticleSystem smoke;
        CarVisuals::ApplyDriftToSmoke(smoke, CarVisuals::DriftStrength(c.seconds));
        EXPECT_EQ(smoke.maxParticles, c.maxParticles) << c.seconds;
        EXPECT_NEAR(smoke.emission.rateOverDistance.min, c.rateMin, 1e-4f) << c.seconds;
        EXPECT_NEAR(smoke.emission.rateOverDistance.max, c.rateMax, 1e-4f) << c.seconds;
    }
    // The build-up runs from 0.15 s to 0.9 s, so 0.525 s gives 0.375 / 0.75 = 0.5.
    EXPECT_NEAR(CarVisuals::DriftStrength(0.525f), 0.5f, 1e-6f) << "halfway through the build-up";
}

}  // namespace
