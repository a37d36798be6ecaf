/*
 * Runs the content's car through real frames and physics and checks what CarVisuals makes of its
 * state: wheels, body lean, tracks, smoke, shadow, breaking apart and the spring. SetUp
 * instantiates the selected car template, lets it settle on the ground and marks it landed. The
 * tests then steer it with SetInput or hold it in place as a kinematic body, step the simulation
 * and read the resulting transforms, materials and components. Crash tests call BreakCar directly
 * with a made-up contact at the car's front.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Euler.h"
#include "progression/CarTemplates.h"
#include "vehicle/CarRig.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Springy.h"

namespace {

using engine::GameObject;

// Euler angles read back in the range 0 to 360, so a lean to the other side is brought below zero:
// 350 becomes -10. Without this, comparing leans by size would fail near upright.
float Roll(const GameObject& object) {
    const float z = object.transform().localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// The content's car on a ground box, run through the real frame loop and physics.
class CarVisualsTest : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        // The prefab types have to be registered before the car template is fetched and
        // instantiated.
        GamePrefabTypes::Register();
        const GameObject* bean = CarTemplates::Selected(nullptr);
        ASSERT_NE(bean, nullptr);
        object = &scene().Instantiate(*bean);
        object->transform().SetPosition({0, 0.3f, 0});
        car = object->GetComponent<Car>();
        visuals = object->GetComponent<CarVisuals>();
        ASSERT_NE(visuals, nullptr);
        Settle(*car);
        // Set by hand, as this fixture creates no Player to handle the contact with the ground.
        car->landed = true;
    }

    // The path must exist below the car, because the result of Find is dereferenced at once.
    GameObject& Part(const char* path) const { return object->transform().Find(path)->gameObject(); }
    engine::Collision FrontHit() const {
        engine::Collision hit;
        // The point is given in the car's own space, 0.95 ahead of its origin, and converted to
        // world space, so it stays at the front wherever the car has driven.
        hit.contacts.push_back({object->transform().TransformPoint({0, 0.1f, 0.95f})});
        return hit;
    }

    GameObject* object = nullptr;
    Car* car = nullptr;
    CarVisuals* visuals = nullptr;
};

TEST_F(CarVisualsTest, TheContentCarLinksItsPartsToItsVisuals) {
    EXPECT_EQ(visuals->CarPhysics, car);
    EXPECT_EQ(visuals->CarBase, &Part("CarBase"));
    ASSERT_EQ(visuals->FrontWheels.size(), 2u);
    ASSERT_EQ(visuals->BackWheels.size(), 2u);
    EXPECT_EQ(visuals->FrontWheelBaseRotations[0], 180.0f) << "the left wheels are mirrored";
    EXPECT_EQ(visuals->FrontWheelBaseRotations[1], 0.0f);
    EXPECT_EQ(visuals->AllTrails.size(), 2u);
    EXPECT_EQ(visuals->SmokeMachines.size(), 2u);
    EXPECT_FALSE(visuals->BreakableParts.empty());
    ASSERT_NE(visuals->shadowMaterial, nullptr) << "taken from the child named Shadow";
    EXPECT_NE(visuals->CarSize, nullptr);
}

TEST_F(CarVisualsTest, WheelsWaitForTheStartThenRollAndOnlyTheFrontOnesSteer) {
    GameObject& front = *visuals->FrontWheels[1];
    GameObject& back = *visuals->BackWheels[1];
    const glm::quat resting = front.transform().localRotation();
    Steps(20);
    EXPECT_EQ(front.transform().localRotation(), resting) << "a car that has not started stands still";
    car->SetInput(1);
    Steps(12);  // about a third of the counter-turn time: close to full lock to the right
    EXPECT_GT(visuals->FrontWheelRotation[1], 0.0f);
    EXPECT_GT(visuals->BackWheelRotation[1], 0.0f);
    EXPECT_GT(front.transform().localEulerAngles().y, 30.0f);
    EXPECT_LT(front.transform().localEulerAngles().y, 90.0f);
    const float backYaw = back.transform().localEulerAngles().y;
    // A tiny negative yaw reads back as almost 360, so both ends of the range count as straight
    // ahead.
    EXPECT_TRUE(backYaw < 1e-3f || backYaw > 360.0f - 1e-3f) << backYaw;
}

TEST_F(CarVisualsTest, TheBodyLeansIntoATurnAndEasesBackAfterIt) {
    GameObject& body = *visuals->CarBase;
    car->SetInput(1);
    Steps(40);
    const float leaning = Roll(body);
    // The expected angle comes from BodyLean with the car's current turn speed, so the test holds
    // whatever speed the 40 steps have reached.
    EXPECT_FLOAT_EQ(leaning, CarVisuals::BodyLean(car->turnSpeed, car->MAX_TURN_SPEED, 1, 10.0f, false));
    EXPECT_GT(leaning, 0.0f);
    car->SetInput(0);
    Steps(2);
    EXPECT_GT(Roll(body), 0.0f) << "it eases back, it does not snap";
    EXPECT_LT(Roll(body), leaning);
    Steps(60);
    EXPECT_NEAR(Roll(body), 0.0f, 1e-2f);
}

TEST_F(CarVisualsTest, TracksAndSmokeNeedTheCarOnTheGroundAndTheTrailsSwitch) {
    car->SetInput(1);
    Steps(5);
    for (const engine::TrailRenderer* trail : visuals->AllTrails) {
        EXPECT_TRUE(trail->emitting);
    }
    engine::ParticleSystem& smoke = *visuals->SmokeMachines[0];
    EXPECT_TRUE(smoke.emission.enabled);
    EXPECT_TRUE(smoke.isPlaying()) << "switched on, it starts again";
    Steps(45);
    EXPECT_GT(smoke.maxParticles, 250) << "it thickens with the turn";
    // The steering input is still held and the car is still on the ground, so the switch alone has
    // to stop both effects.
    visuals->trailsEnabled = false;
    Steps(1);
    EXPECT_FALSE(visuals->AllTrails[0]->emitting);
    EXPECT_FALSE(smoke.emission.enabled);
}

TEST_F(CarVisualsTest, ObjectsForTheGroundHideInTheAirAndTheShadowFadesWithHeight) {
    GameObject& exhaust = Part("Exhaust");
    Steps(1);
    EXPECT_TRUE(exhaust.activeSelf());
    EXPECT_FLOAT_EQ(visuals->shadowMaterial->color().a, 1.0f);
    // A kinematic body is not pulled down by gravity, so the car stays at the height set next
    // while the steps run.
    car->_body->SetIsKinematic(true);
    object->transform().SetPosition({0, 1.2f, 0});
    Steps(2);
    EXPECT_FALSE(exhaust.activeSelf());
    EXPECT_FALSE(visuals->AllTrails[0]->emitting);
    EXPECT_NEAR(visuals->shadowMaterial->color().a, 0.5f, 1e-4f);
}

// A car off the arena keeps its height for a moment; its shadow must not hang in the air beside it.
TEST_F(CarVisualsTest, TheShadowShowsOnlyOverGroundUnderACarInOnePiece) {
    car->_body->SetIsKinematic(true);
    struct Case {
        glm::vec3 at;
        bool dead;
        float alpha;
    } cases[] = {{{0, 1.2f, 0}, false, 0.5f}, {{0, 0.55f, 0}, true, 0.0f}, {{150, 0.55f, 0}, false, 0.0f},
                 {{99, 0.3f, 0}, false, 1.0f}, {{0, -1.5f, 0}, false, 0.0f}, {{0, 0.4f, 0}, false, 1.0f}};
    // One car serves all the cases, so each pass writes the dead flag again; otherwise the second
    // case would keep the shadow hidden in those after it. The cases at x = 99 and x = 150 lie on
    // either side of the ground's edge, and the one at y = -1.5 is below its surface.
    for (const Case& c : cases) {
        car->dead = c.dead;
        object->transform().SetPosition(c.at);
        Steps(2);
        EXPECT_NEAR(visuals->shadowMaterial->color().a, c.alpha, 1e-4f) << c.at.x << " " << c.at.y << " " << c.dead;
    }
}

TEST_F(CarVisualsTest, TracksStayWhereTheyWerePaintedOnceTheirFadingIsOff) {
    car->SetInput(-1);
    Steps(60);
    visuals->TurnOffTrailFading();
    // Painting has to stop before the points are counted. New points could otherwise make up for
    // expired ones and hide a track that still fades.
    car->finished = true;
    visuals->trailsEnabled = false;
    const int painted = visuals->AllTrails[0]->positionCount();
    EXPECT_GT(painted, 10);
    Steps(600);  // far longer than the tracks' own lifetime
    EXPECT_EQ(visuals->AllTrails[0]->positionCount(), painted);
}

TEST_F(CarVisualsTest, ACrashLoosensEveryPartOnceAndFreezesTheRest) {
    GameObject& wheel = *visuals->FrontWheels[0];
    // Called directly, without a Player, so the changes checked below come from the visuals alone.
    visuals->BreakCar(FrontHit());
    ASSERT_TRUE(visuals->carBroken);
    for (GameObject* part : visuals->BreakableParts) {
        auto* body = part->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << part->name();
        EXPECT_FLOAT_EQ(body->mass(), 10.0f);
    }
    auto* wheelBody = wheel.GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(wheelBody->drag(), 0.5f);
    EXPECT_FLOAT_EQ(wheelBody->angularDrag(), 0.1f);
    // The wheel trades its sphere collider for its mesh collider when it comes loose.
    EXPECT_FALSE(wheel.GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_TRUE(wheel.GetComponent<engine::MeshCollider>()->enabled());
    EXPECT_EQ(car->_body->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_FALSE(visuals->SmokeMachines[0]->isPlaying());
    for (const GameObject* hidden : visuals->DisableOnBreak) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    }
    // What a second break would switch again stays as it is now.
    visuals->DisableOnBreak.front()->SetActive(true);
    wheel.GetComponent<engine::SphereCollider>()->SetEnabled(true);
    // carBroken is already set, so this call must return without hiding the object or disabling
    // the collider that were just switched back on.
    visuals->BreakCar(FrontHit());
    EXPECT_TRUE(visuals->DisableOnBreak.front()->activeSelf());
    EXPECT_TRUE(wheel.GetComponent<engine::SphereCollider>()->enabled());
}

TEST_F(CarVisualsTest, PartsFlyAwayFromTheHitAndTheBlastThrowsLooseBodiesNearby) {
    GameObject& crate = scene().CreateObject("Crate");
    crate.transform().SetPosition({4, 0.5f, 0});
    crate.AddComponent<engine::BoxCollider>();
    auto& crateBody = crate.AddComponent<engine::Rigidbody>();
    crateBody.SetMass(10);
    // The crate comes to rest first, so the movement measured later comes from the blast and not
    // from its settling.
    Steps(20);
    const glm::vec3 wheelStart = visuals->FrontWheels[1]->transform().position();
    visuals->BreakCar(FrontHit());
    Steps(10);
    // The hit lies at positive z from the car's centre, so a wheel thrown away from it moves
    // towards negative z.
    const glm::vec3 wheelMoved = visuals->FrontWheels[1]->transform().position() - wheelStart;
    EXPECT_LT(wheelMoved.z, -0.5f) << "hit at the front, the wheel flies back";
    EXPECT_GT(crate.transform().position().x, 4.5f) << "the blast pushes it away from the car";
    EXPECT_GT(crate.transform().position().y, 0.6f) << "and lifts it";
}

TEST_F(CarVisualsTest, ACarWithoutBreakablePartsDoesNotBreak) {
    // An empty list makes BreakCar stop before it sets carBroken or freezes the body.
    visuals->BreakableParts.clear();
    visuals->BreakCar(FrontHit());
    EXPECT_FALSE(visuals->carBroken);
    EXPECT_NE(car->_body->constraints(), engine::RigidbodyConstraints::FreezeAll);
}

TEST_F(CarVisualsTest, TheSpringLagsBehindWhenTheCarSpeedsUpAndBreaksWithTheCar) {
    auto* spring = object->GetComponentInChildren<Springy>();
    ASSERT_NE(spring, nullptr);
    GameObject* tip = spring->springObj;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->parent(), nullptr) << "the free body left the car's hierarchy";
    car->SetInput(-1);
    // No step runs between the two inputs, so the car sets off with no steering held.
    car->SetInput(0);
    Steps(20);
    // Both points are taken into the car's space before subtracting, so a negative z means behind
    // the car whatever its heading or position.
    const glm::vec3 lag = object->transform().InverseTransformPoint(tip->transform().position()) -
                          object->transform().InverseTransformPoint(spring->springTarget->transform().position());
    EXPECT_LT(lag.z, -0.01f) << "the tip trails behind its rest point as the car pulls away";
    // Held still and locked, as on the magnet: the tip sits on its rest point instead of swinging.
    car->_body->SetIsKinematic(true);
    spring->SetLocked(true);
    Steps(10);
    EXPECT_NEAR(glm::distance(tip->transform().position(), spring->springTarget->transform().position()), 0.0f, 1e-3f);
    visuals->BreakCar(FrontHit());
    EXPECT_FALSE(tip->IsAlive());
    EXPECT_FALSE(spring->enabled());
}

TEST_F(CarVisualsTest, DestroyingTheCarTakesTheFreeSpringBodyWithIt) {
    // The tip has no parent, so destroying the car's hierarchy does not reach it by itself; the
    // car's parts have to remove it explicitly.
    ASSERT_NE(scene().Find("SpringTip"), nullptr);
    scene().Destroy(*object);
    Steps(1);
    EXPECT_EQ(scene().Find("SpringTip"), nullptr);
}

}  // namespace
