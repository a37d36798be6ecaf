/*
 * Checks how the car drives on the real physics: starting, speeding up, turning, releasing a turn,
 * spinning out and finding the ground. The tests share the CarRig fixture, spawn a car, usually
 * settle it, feed it through SetInput and advance in steps of 0.02 s. Input acts on a car at once,
 * but turning and yaw change in the steps after it, so the number of steps is part of each
 * expected value.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "vehicle/CarRig.h"

namespace {

using CarTest = CarRig;

TEST_F(CarTest, InputWhileAirborneIsKeptButOnlyInputOnTheGroundStartsTheEngine) {
    Car& car = SpawnCar({0, 3, 0});
    // One step from a height of 3 leaves the car still in the air, so this input is stored without
    // starting the engine.
    Steps(1);
    car.SetInput(1);
    EXPECT_FALSE(car.started);
    EXPECT_EQ(car.lastInput, 1);
    Settle(car);
    ASSERT_TRUE(car.WasGrounded);
    car.SetInput(-1);
    EXPECT_TRUE(car.started);
    // Read before a step runs, so this is the value that the start itself sets, half of the base.
    EXPECT_FLOAT_EQ(car.acceleration, car.baseAcceleration * 0.5f);
}

TEST_F(CarTest, DrivesForwardByItselfOnceStartedUpToItsTopSpeed) {
    Car& car = SpawnCar({0, 0.2f, 0});
    Settle(car);
    car.SetInput(0);
    Steps(300);
    EXPECT_GT(car.transform().position().z, 20.0f);
    EXPECT_LE(glm::length(car._body->velocity()), car.MAX_SPEED + 1e-3f);
}

TEST_F(CarTest, TurnSpeedGrowsFromTheSecondHeldStepUpToTheMaximum) {
    Car& car = SpawnCar({0, 0.2f, 0});
    Settle(car);
    car.SetInput(1);
    Steps(1);
    EXPECT_EQ(car.direction, 1);
    EXPECT_FLOAT_EQ(car.turnSpeed, 0.0f);
    EXPECT_FLOAT_EQ(car.timeSpentTurning, 0.0f);
    Steps(1);
    // The first held step only takes up the direction; the second adds 90 * 0.02 = 1.8 deg/s.
    EXPECT_FLOAT_EQ(car.turnSpeed, 90.0f * kStep);
    EXPECT_FLOAT_EQ(car.timeSpentTurning, kStep);
    Steps(300);  // 6 s at 90 deg/s per second would pass 360
    EXPECT_FLOAT_EQ(car.turnSpeed, car.MAX_TURN_SPEED);
}

TEST_F(CarTest, HoldingRightTurnsClockwiseSeenFromAbove) {
    Car& car = SpawnCar({0, 0.2f, 0});
    Settle(car);
    car.SetInput(1);
    Steps(25);
    const float yaw = car.transform().eulerAngles().y;
    // Yaw reads from 0 to 360, so a left turn would show up just below 360 and fail the upper
    // bound.
    EXPECT_GT(yaw, 1.0f);
    EXPECT_LT(yaw, 180.0f) << "a right turn yaws positive";
}

TEST_F(CarTest, ReleaseGivesCounterYawOnlyAfterTurnsLongerThanTheMinimum) {
    struct Case {
        int heldSteps;
        float expectedForce;
    };
    // 3 held steps = 0.04 s of turning (the first step does not count): no counter-yaw.
    // 101 held steps = 2 s: half a second of counter-yaw at 0.08 * 360 = 28.8 deg/s.
    for (const Case c : {Case{3, 0.0f}, Case{101, 0.5f}}) {
        Car& car = SpawnCar({0, 0.2f, 0});
        Settle(car);
        car.SetInput(1);
        Steps(c.heldSteps);
        const float accelerationBefore = car.acceleration;
        car.SetInput(0);
        Steps(1);
        // The step after the release already uses up 0.02 s, so 0.5 reads as 0.48; a force of 0
        // must not go negative.
        EXPECT_NEAR(car.directionalForce, std::max(0.0f, c.expectedForce - kStep), 1e-4f) << c.heldSteps;
        EXPECT_FLOAT_EQ(car.lastDir, -0.08f);
        // The net factor is 0.75 * 1.25 = 0.9375, capped at the base acceleration.
        EXPECT_FLOAT_EQ(car.acceleration, std::min(car.baseAcceleration, accelerationBefore * 0.75f * 1.25f))
            << "released, then regained once in the same step";
        EXPECT_FLOAT_EQ(car.turnSpeed, 0.0f);
        // Removed with one more step, so the next case spawns its car on free ground.
        scene().Destroy(car.gameObject());
        Steps(1);
    }
}

TEST_F(CarTest, AFinishedCarSpinsOutInItsLastDirectionUntilItIsSlow) {
    Car& car = SpawnCar({0, 0.2f, 0});
    Settle(car);
    car.SetInput(0);
    Steps(60);
    ASSERT_EQ(car.lastInput, 0);
    car.finished = true;
    Steps(1);
    EXPECT_NE(car.lastInput, 0) << "a car never steered picks a side";
    // Bounded at 400 steps, or 8 s, so a car that never slows down fails the yaw check instead of
    // hanging the test.
    for (int i = 0; i < 400 && glm::length(car._body->velocity()) / car.MAX_SPEED > 0.025f; ++i) {
        Steps(1);
    }
    const float yaw = car.transform().eulerAngles().y;
    Steps(20);
    EXPECT_NEAR(car.transform().eulerAngles().y, yaw, 0.1f) << "slower than 2.5 % of top speed: no more spin";
}

TEST_F(CarTest, LandingOnAnotherCarIsNoGround) {
    Car& below = SpawnCar({0, 0.2f, 0});
    Settle(below);
    // The lower car's roof is at about 0.6 and this one's underside at 0.7, so the nearest thing
    // beneath it is a car and not the ground box.
    Car& above = SpawnCar({0, 1.0f, 0});
    Steps(1);
    above.IsGrounded();
    EXPECT_FALSE(above.WasGrounded);
}

TEST_F(CarTest, ACarWithoutCentreOfMassSaysSoWhenItStarts) {
    // Opened before the spawn, because the message appears when the car starts during the step.
    LogCapture log;
    SpawnCar({0, 0.2f, 0}, false);
    Steps(1);
    EXPECT_TRUE(log.Contains("Car Car doesn't have center of mass. FIX IT."));
}

}  // namespace
