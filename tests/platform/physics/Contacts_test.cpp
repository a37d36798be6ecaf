/*
 * Checks which contact and trigger callbacks the physics world sends, to whom, and what they
 * carry. Tests build colliders and bodies with the PhysicsTest helpers, attach a ContactRecorder
 * to the objects of interest, step the world for a fixed time and compare the recorded events with
 * positions worked out from free fall. Layer rules and destruction from inside a callback are
 * covered as well. Recorders are attached before the first step, so they hear every event from the
 * start.
 */
#include <cmath>

#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Layers.h"

namespace {

using engine::Layers;
using engine::Physics;

TEST_F(PhysicsTest, ALandingIsReportedOnceToBothSidesWithTheImpactSpeed) {
    engine::BoxCollider& ground = Ground();
    auto& groundEars = ground.gameObject().AddComponent<ContactRecorder>();
    // The radius is 0.5, so the ball's underside starts 5 m above the ground.
    engine::Rigidbody& ball = Ball({0, 5.5f, 0});
    auto& ballEars = ball.gameObject().AddComponent<ContactRecorder>();

    // The fall takes about one second, which leaves about two seconds of resting contact that must
    // raise no second event.
    Seconds(3.0f);
    ASSERT_EQ(ballEars.entered.size(), 1u) << "resting contact is not reported again";
    ASSERT_EQ(groundEars.entered.size(), 1u);
    EXPECT_TRUE(ballEars.exited.empty());

    const engine::Collision& hit = ballEars.entered[0];
    EXPECT_EQ(hit.gameObject, &ground.gameObject());
    EXPECT_EQ(hit.collider, &ground);
    // The ground has a collider but no body, so the ball is told of no rigidbody. The ground's own
    // event below does name the ball's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f);
    // Dropped from 5 m above the ground: about sqrt(2 g h) on impact, the ground's velocity relative to the ball.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 5.0f), 0.6f);

    // Both sides get the same contact seen from their own end, so the normal and the relative
    // velocity change sign.
    const engine::Collision& felt = groundEars.entered[0];
    EXPECT_EQ(felt.gameObject, &ball.gameObject());
    EXPECT_EQ(felt.rigidbody, &ball);
    EXPECT_NEAR(felt.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(felt.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);

    // Lifted clear of the ground by moving the transform; the exit must reach both sides within
    // two steps.
    ball.transform().SetPosition({0, 3, 0});
    Steps(2);
    EXPECT_EQ(ballEars.exited.size(), 1u);
    EXPECT_EQ(groundEars.exited.size(), 1u);
}

TEST_F(PhysicsTest, ABodysObjectHearsTheContactsOfItsChildColliders) {
    Ground();
    engine::Rigidbody& crate = Crate({0, 3, 0}, {1, 1, 1});
    auto& bodyEars = crate.gameObject().AddComponent<ContactRecorder>();
    engine::GameObject& foot = crate.gameObject().CreateChild("Foot");
    // The foot's box reaches from 0.5 to 1.5 below the crate's centre, so the foot lands first and
    // the crate comes to rest at 1.5.
    foot.transform().SetLocalPosition({0, -1, 0});
    foot.AddComponent<engine::BoxCollider>();
    auto& footEars = foot.AddComponent<ContactRecorder>();

    Seconds(2.0f);
    ASSERT_EQ(footEars.entered.size(), 1u);
    ASSERT_EQ(bodyEars.entered.size(), 1u);
    ASSERT_FALSE(bodyEars.entered[0].contacts.empty());
    // The body's object hears the contact, but thisCollider still names the child's collider that
    // touched.
    EXPECT_EQ(bodyEars.entered[0].contacts[0].thisCollider, foot.GetComponent<engine::Collider>());
    EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, TriggersReportEnteringAndLeavingButStopNothing) {
    engine::BoxCollider& zone = StaticBox("Zone", {0, 2, 0}, {4, 1, 4});
    zone.SetIsTrigger(true);
    auto& zoneEars = zone.gameObject().AddComponent<ContactRecorder>();
    engine::Rigidbody& ball = Ball({0, 5, 0});
    auto& ballEars = ball.gameObject().AddComponent<ContactRecorder>();

    // Free fall covers about 11 m in 1.5 s, so the ball passes the zone between heights 1.5 and
    // 2.5 and ends near -6.
    Seconds(1.5f);
    EXPECT_LT(ball.transform().position().y, 0.0f) << "fell straight through";
    EXPECT_EQ(ballEars.triggersEntered, std::vector<engine::Collider*>{&zone});
    EXPECT_EQ(zoneEars.triggersEntered, std::vector<engine::Collider*>{ball.gameObject().GetComponent<engine::Collider>()});
    EXPECT_EQ(ballEars.triggersExited.size(), 1u);
    EXPECT_EQ(zoneEars.triggersExited.size(), 1u);
    EXPECT_TRUE(ballEars.entered.empty() && zoneEars.entered.empty()) << "no collision callbacks for triggers";
}

TEST_F(PhysicsTest, ATriggerOnABodyMovesWithItAndFindsStaticColliders) {
    StaticBox("Post", {0, 0, 0}, {1, 1, 1});
    engine::Rigidbody& car = Ball({-5, 0, 0}, 0.1f);
    // Without gravity the car keeps 5 m/s along x, which makes its position easy to work out: -3
    // after 0.4 s and -1 after 0.8 s.
    car.SetUseGravity(false);
    auto& sensor = car.gameObject().CreateChild("Sensor").AddComponent<engine::SphereCollider>();
    sensor.SetRadius(1.0f);
    sensor.SetIsTrigger(true);
    auto& ears = sensor.gameObject().AddComponent<ContactRecorder>();
    car.SetVelocity({5, 0, 0});

    // The sensor's front is at -2 by now, still short of the post's face at -0.5.
    Seconds(0.4f);
    EXPECT_TRUE(ears.triggersEntered.empty());
    Seconds(0.4f);  // the sensor reaches the post when the car is 1.5 m from its centre
    ASSERT_EQ(ears.triggersEntered.size(), 1u);
    EXPECT_EQ(ears.triggersEntered[0]->gameObject().name(), "Post");
    EXPECT_EQ(sensor.attachedRigidbody(), &car);
}

TEST_F(PhysicsTest, SnowMarkerLayersAndIgnoredLayersDoNotStopBodies) {
    struct Case {
        int markerLayer;
        bool ignoreLayerThree;
        bool fallsThrough;
    };
    // The two snow marker layers let the ball through without any ignore rule. Layer 3 stops it
    // unless the pair with the ball's layer 0 is ignored.
    for (const Case& c : {Case{Layers::kGrass, false, true}, Case{Layers::kNoGrass, false, true},
                          Case{3, false, false}, Case{3, true, true}}) {
        // Each pass starts with an empty world and its own scene, so neither colliders nor the
        // ignore rule carry over.
        Physics().Reset();
        Physics().IgnoreLayerCollision(0, 3, c.ignoreLayerThree);
        engine::Scene stage("Layers");
        stage.Activate();
        auto& marker = stage.CreateObject("Marker").AddComponent<engine::BoxCollider>();
        marker.gameObject().SetLayer(c.markerLayer);
        marker.SetSize({4, 1, 4});
        engine::GameObject& ball = stage.CreateObject("Ball");
        ball.transform().SetPosition({0, 3, 0});
        ball.AddComponent<engine::SphereCollider>();
        ball.AddComponent<engine::Rigidbody>();
        auto& ears = ball.AddComponent<ContactRecorder>();

        Seconds(1.0f);
        EXPECT_EQ(ball.transform().position().y < 0.0f, c.fallsThrough) << "layer " << c.markerLayer;
        // Falling through must also raise no collision event.
        EXPECT_EQ(ears.entered.empty(), c.fallsThrough) << "layer " << c.markerLayer;
    }
}

TEST_F(PhysicsTest, ALayerChangeOnAnObjectTakesEffectAtTheNextStep) {
    engine::BoxCollider& ground = Ground();
    engine::Rigidbody& ball = Ball({0, 2, 0});
    // The layer changes after the collider has been created, and the next step has to take it into
    // account.
    ground.gameObject().SetLayer(Layers::kGrass);
    Seconds(1.0f);
    EXPECT_LT(ball.transform().position().y, 0.0f);
    // The layer lets bodies pass but does not remove the collider: a query with the matching mask
    // still finds the slab.
    EXPECT_TRUE(Physics().CheckSphere({0, -0.5f, 0}, 0.1f, Layers::Mask(Layers::kGrass)));
}

TEST_F(PhysicsTest, WhatAListenerDestroysLeavesTheWorldAtOnce) {
    struct Breaker : public engine::Behaviour<Breaker>, public engine::CollisionListener {
        void OnCollisionEnter(const engine::Collision& c) override {
            // Destroys the other object from inside the callback, while the world is still
            // handling the step that reported the contact.
            c.gameObject->scene()->Destroy(*c.gameObject);
            ++hits;
        }
        int hits = 0;
    };
    auto& groundEars = Ground().gameObject().AddComponent<ContactRecorder>();
    auto& breaker = StaticBox("Glass", {0, 1, 0}, {1, 0.1f, 1}).gameObject().AddComponent<Breaker>();
    engine::Rigidbody& ball = Ball({0, 3, 0});

    Seconds(1.0f);  // the frame never ends here, so the ball's object is never removed from the scene
    EXPECT_EQ(breaker.hits, 1);
    EXPECT_TRUE(groundEars.entered.empty()) << "the destroyed ball went on falling";
    // The ball's transform can still be read, but its collider must already be gone from queries.
    EXPECT_FALSE(Physics().CheckSphere(ball.transform().position(), 0.1f));
}

}  // namespace
