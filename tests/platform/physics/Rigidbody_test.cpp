/*
 * Checks how rigid bodies respond to gravity, forces, constraints, drag, sleep and collisions, by
 * setting up a body, running a known amount of simulated time and comparing the result with
 * hand-worked physics. Steps and Seconds from the fixture advance the world, and results are read
 * from the body or from its transform, which the step keeps in line with each other. Loops over
 * cases either destroy their object at the end or reset the world and build a scene of their own,
 * so one case cannot collide with the next. The last test lets the engine loop do the stepping
 * instead.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/app/Engine.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/time/Time.h"

namespace {

using engine::CollisionDetectionMode;
using engine::ForceMode;
using engine::Physics;
using engine::RigidbodyConstraints;

// Rotates the up axis and measures its angle to the vertical, so turning about y counts as no tilt
// and lying on a side gives 90. The clamp matters because rounding can push up.y just past 1,
// where acos returns NaN.
float TiltDegrees(const glm::quat& q) {
    const glm::vec3 up = q * glm::vec3(0, 1, 0);
    return glm::degrees(std::acos(glm::clamp(up.y, -1.0f, 1.0f)));
}

TEST_F(PhysicsTest, ABallFallsUnderGravityAndComesToRestOnTheGround) {
    Ground();
    engine::Rigidbody& ball = Ball({0, 5, 0});

    Seconds(0.5f);
    // Free fall so far: 5 - g t^2 / 2, give or take the integration scheme.
    EXPECT_NEAR(ball.transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // Speed after half a second is 9.81 times 0.5, or about 4.9 downwards.
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.5f, 0.05f);

    // The ball falls 4.5 before it touches, which takes about 0.96 s in all, so well over a second
    // remains for it to come to rest.
    Seconds(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f) << "resting on the ground's top face";
    EXPECT_NEAR(glm::length(ball.velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(ball.position().y, ball.transform().position().y, 1e-4f);
}

TEST_F(PhysicsTest, GravityMovesOnlyDynamicBodiesThatUseIt) {
    struct Case {
        bool useGravity;
        bool kinematic;
        bool falls;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        engine::Rigidbody& ball = Ball({0, 5, 0});
        ball.SetUseGravity(c.useGravity);
        ball.SetIsKinematic(c.kinematic);
        Seconds(0.5f);
        // In half a second a falling ball drops about 1.23 to y = 3.77, so the limit of 4
        // separates falling from staying put.
        EXPECT_EQ(ball.transform().position().y < 4.0f, c.falls)
            << "gravity " << c.useGravity << ", kinematic " << c.kinematic;
        // The next case starts its ball at the same point and would otherwise run into this one if
        // it had stayed there.
        scene.Destroy(ball.gameObject());
        scene.RemoveDestroyed();
    }
}

TEST_F(PhysicsTest, AWorldGravityChangeReachesBodiesAlreadyThere) {
    engine::Rigidbody& ball = Ball({0, 5, 0});
    // Gravity is replaced after the ball exists, so the body must follow the world's current
    // value. After one second it moves at 2 along z and has gained nothing along y.
    Physics().SetGravity({0, 0, 2});
    Seconds(1.0f);
    EXPECT_NEAR(ball.velocity().z, 2.0f, 0.01f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, FrozenRotationKeepsABoxOverhangingAnEdgeUpright) {
    struct Case {
        RigidbodyConstraints constraints;
        bool tips;
    };
    for (const Case& c : {Case{RigidbodyConstraints::None, true}, Case{RigidbodyConstraints::FreezeRotation, false}}) {
        // Clears the world for each case, and the scene declared below ends with the loop body, so
        // crates and ledges do not pile up.
        engine::Physics().Reset();
        engine::Scene stage("Edge");
        stage.Activate();
        auto& ledge = stage.CreateObject("Ledge").AddComponent<engine::BoxCollider>();
        ledge.SetSize({2, 1, 2});
        ledge.transform().SetPosition({0, -0.5f, 0});
        engine::GameObject& crate = stage.CreateObject("Crate");
        // The crate spans x = 0.8 to 1.8 with its centre at 1.3, which is past the support, so its
        // weight tips it unless rotation is frozen.
        crate.transform().SetPosition({1.3f, 0.5f, 0});  // most of it beyond the ledge's edge at x = 1
        crate.AddComponent<engine::BoxCollider>();
        auto& body = crate.AddComponent<engine::Rigidbody>();
        body.SetConstraints(c.constraints);

        Seconds(1.0f);
        EXPECT_EQ(TiltDegrees(crate.transform().rotation()) > 10.0f, c.tips)
            << "tilt " << TiltDegrees(crate.transform().rotation());
    }
}

TEST_F(PhysicsTest, FreezingAnAxisStopsMotionAlreadyUnderWay) {
    engine::Rigidbody& ball = Ball({0, 5, 0});
    ball.SetVelocity({3, 0, 4});
    ball.SetAngularVelocity({0, 2, 0});
    // Set after the velocities on purpose: freezing has to cancel motion the body already has.
    // Only z stays free, so in 0.5 s the ball travels 4 times 0.5 = 2 along it.
    ball.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
    Seconds(0.5f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-5f) << "gravity acts along a frozen axis";
    EXPECT_NEAR(ball.transform().position().z, 2.0f, 0.01f);
    EXPECT_NEAR(glm::length(ball.angularVelocity()), 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, TheCentreOfMassDecidesWhetherAnOffCentrePushTurnsTheBody) {
    struct Case {
        glm::vec3 centreOfMass;
        bool turns;
    };
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{1, 0, 0}, false}}) {
        engine::Rigidbody& body = Crate({0, 5, 0}, {2, 1, 1});
        body.SetUseGravity(false);
        body.SetCenterOfMass(c.centreOfMass);
        // Moving the centre of mass must not shift the object, whose transform refers to its
        // origin and not to the centre of mass.
        EXPECT_EQ(body.transform().position(), glm::vec3(0, 5, 0)) << "the object stays at its own origin";

        // An upward impulse at x = 1. With the centre of mass at the origin it has a lever arm of
        // 1 and spins the body about z; with the centre at local x = 1 it passes straight through
        // and gives no spin.
        body.AddForceAtPosition({0, 1, 0}, {1, 5, 0}, ForceMode::Impulse);
        EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);
        EXPECT_EQ(std::abs(body.angularVelocity().z) > 0.1f, c.turns) << "angular " << body.angularVelocity().z;

        Steps(1);
        // After a step the transform is worked out from the body again, so a lost offset of the
        // centre of mass would show as a shift in x. The height is not checked because the push
        // makes the body rise.
        if (!c.turns) {
            EXPECT_NEAR(TiltDegrees(body.transform().rotation()), 0.0f, 1e-3f);
            EXPECT_NEAR(body.transform().position().x, 0.0f, 1e-5f);
        }
        scene.Destroy(body.gameObject());
        scene.RemoveDestroyed();
    }
}

TEST_F(PhysicsTest, ForceModesScaleWithMassAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, push of 4
    };
    // With a step of 0.02 s the speeds are 0.04 for Force, 0.08 for Acceleration, 2 for Impulse
    // and 4 for VelocityChange. The first two are spread over the step, and the second and fourth
    // leave out the mass.
    for (const Case& c : {Case{ForceMode::Force, 4.0f / 2.0f * kStep}, Case{ForceMode::Acceleration, 4.0f * kStep},
                          Case{ForceMode::Impulse, 4.0f / 2.0f}, Case{ForceMode::VelocityChange, 4.0f}}) {
        engine::Rigidbody& ball = Ball({0, 5, 0});
        ball.SetUseGravity(false);
        ball.SetMass(2.0f);
        ball.AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(ball.velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
        scene.Destroy(ball.gameObject());
        scene.RemoveDestroyed();
    }
}

TEST_F(PhysicsTest, DragDividesTheVelocityEachStep) {
    engine::Rigidbody& ball = Ball({0, 5, 0});
    ball.SetUseGravity(false);
    ball.SetDrag(2.0f);
    ball.SetVelocity({10, 0, 0});
    Steps(3);
    // Each step divides by 1 + 2 times 0.02 = 1.04, so three steps bring 10 down to about 8.89.
    EXPECT_NEAR(ball.velocity().x, 10.0f / std::pow(1.0f + 2.0f * kStep, 3.0f), 1e-3f);
}

TEST_F(PhysicsTest, ExplosionsPushAwayAndUpAndFadeWithDistance) {
    engine::Rigidbody& near = Ball({2, 0, 0});
    engine::Rigidbody& far = Ball({20, 0, 0});
    for (engine::Rigidbody* b : {&near, &far}) {
        b->SetUseGravity(false);
        // The blast is centred at the origin with a reach of 10, so the ball at 2 is inside and
        // the one at 20 is not. Both balls are level with the centre, so any upward speed comes
        // from the upwards modifier.
        b->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 1.0f, ForceMode::Impulse);
    }
    EXPECT_GT(near.velocity().x, 0.0f);
    EXPECT_GT(near.velocity().y, 0.0f) << "the upwards modifier lifts";
    EXPECT_LT(glm::length(near.velocity()), 10.0f) << "fades with distance";
    EXPECT_EQ(far.velocity(), glm::vec3(0.0f)) << "out of reach";
}

TEST_F(PhysicsTest, FastBodiesPassThinWallsUnlessDetectionIsContinuous) {
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    };
    for (const Case& c : {Case{CollisionDetectionMode::Discrete, false},
                          Case{CollisionDetectionMode::Continuous, true},
                          Case{CollisionDetectionMode::ContinuousDynamic, true}}) {
        engine::Physics().Reset();
        engine::Scene stage("Wall");
        stage.Activate();
        auto& wall = stage.CreateObject("Wall").AddComponent<engine::BoxCollider>();
        wall.SetSize({0.1f, 5, 5});
        wall.transform().SetPosition({5, 0, 0});
        engine::GameObject& ball = stage.CreateObject("Ball");
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        // With discrete checks the ball is tested at x = 2, 4 and 6. At 4 it reaches 4.2 and at 6
        // it begins at 5.8, so it never overlaps the wall around 5; continuous modes test the path
        // between.
        body.SetCollisionDetectionMode(c.mode);
        body.SetVelocity({100, 0, 0});  // 2 m per step against a 0.1 m wall
        Seconds(0.2f);
        EXPECT_EQ(ball.transform().position().x < 5.0f, c.stopped)
            << "mode " << static_cast<int>(c.mode) << " ended at x = " << ball.transform().position().x;
    }
}

TEST_F(PhysicsTest, AContinuousBodyWithALowCentreOfMassStillSlidesAlongTheGround) {
    Ground();
    engine::Rigidbody& crate = Crate({0, 0.3f, 0}, {1, 0.6f, 2});
    crate.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    // Lowers the centre of mass to 0.05 above the ground, so a ball swept from there with a larger
    // radius would already start inside the ground.
    crate.SetCenterOfMass({0, -0.25f, 0});
    crate.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    Seconds(0.5f);
    for (int i = 0; i < 50; ++i) {
        // A force acts for one step, so it is applied again before each of the 50 steps to push
        // for a full second.
        crate.AddForce({0, 0, 40}, engine::ForceMode::Force);
        Steps(1);
    }
    EXPECT_GT(crate.position().z, 1.0f) << "the swept ball must not rest in the ground and hold the body back";
}

TEST_F(PhysicsTest, SleepStopsABodyAndWakeUpLetsItMoveAgain) {
    engine::Rigidbody& ball = Ball({0, 5, 0});
    ball.SetVelocity({0, -3, 0});
    ball.Sleep();
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(ball.velocity(), glm::vec3(0.0f));
    Steps(5);
    // Exact equality is intended: a sleeping body is not moved at all, not even by gravity.
    EXPECT_EQ(ball.transform().position().y, 5.0f);

    ball.WakeUp();
    EXPECT_FALSE(ball.IsSleeping());
    Steps(5);
    EXPECT_LT(ball.transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, ABodyAsleepOnAColliderThatGoesAwayWakesAndFalls) {
    engine::BoxCollider& ground = Ground();
    engine::Rigidbody& ball = Ball({0, 0.5f, 0});
    Seconds(3.0f);
    // Ends the test if the ball is still awake, because the fall below would then say nothing
    // about waking.
    ASSERT_TRUE(ball.IsSleeping()) << "resting bodies fall asleep";

    ground.SetEnabled(false);
    Seconds(0.5f);
    EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, KinematicBodiesFollowMovePositionAndPushDynamicOnes) {
    engine::Rigidbody& pusher = Crate({0, 0.5f, 0}, {1, 1, 1});
    pusher.SetIsKinematic(true);
    engine::Rigidbody& crate = Crate({1.2f, 0.5f, 0}, {1, 1, 1});
    crate.SetUseGravity(false);

    for (int i = 1; i <= 10; ++i) {
        // The pusher advances 0.1 per step. Its front face starts at 0.5, meets the crate's face
        // at 0.7 and ends at 1.5, which leaves the crate's centre near 2.
        pusher.MovePosition({0.1f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-5f);
    EXPECT_GT(crate.transform().position().x, 1.9f) << "pushed ahead of the kinematic body";
    EXPECT_GT(crate.velocity().x, 0.0f);
}

TEST_F(PhysicsTest, InstalledTheWorldStepsInTheEnginesFixedSteps) {
    // The clock is shared by the whole process, so it is reset before the loop runs and again at
    // the end to leave no elapsed time for other tests.
    engine::Time::Reset();
    engine::Engine loop;
    Physics().Install(loop);
    engine::Rigidbody& ball = Ball({0, 5, 0});
    loop.Frame(0.1f);  // five fixed steps of 0.02 s
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.1f, 1e-3f);
    engine::Time::Reset();
}

}  // namespace
