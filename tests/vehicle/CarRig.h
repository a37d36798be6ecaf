/*
 * Prepares an empty scene with a ground box and spawns cars on it, with physics installed in a
 * real engine. SetUp resets the physics before installing it and loads the scene before adding the
 * ground. Tests then call SpawnCar, usually Settle, and move time on with Steps.
 */
#pragma once
#include <memory>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "support/GameDataTest.h"
#include "vehicle/Car.h"

// A ground box and a car built like the content's, run through the real frame loop and physics.
class CarRig : public GameDataTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        GameDataTest::SetUp();
        engine::Physics().Reset();
        engine::Physics().Install(engine_);
        engine::Scenes().Register("CarRig", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("CarRig");
        engine::Scenes().Tick();
        scene().CreateObject("Ground").AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        // The box is 1 thick and centred at -0.5, so its top face lies at y = 0 and heights in the
        // tests are heights above ground.
        scene().Find("Ground")->transform().SetPosition({0, -0.5f, 0});
    }
    void TearDown() override {
        engine::Scenes().UnloadAll();
        engine::Physics().Reset();
        engine::Tweens().KillAll();
        GameDataTest::TearDown();
    }

    engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }

    Car& SpawnCar(const glm::vec3& at, bool withCenterOfMass = true) {
        engine::GameObject& object = scene().CreateObject("Car");
        object.SetTag("Car");
        object.transform().SetPosition(at);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(100);
        body.SetDrag(1);
        object.AddComponent<engine::BoxCollider>().SetSize({1.1f, 0.6f, 1.9f});
        auto& car = object.AddComponent<Car>();
        if (withCenterOfMass) {
            // Linked before the next step, so the car already has it when it starts; without the
            // flag the field stays unset.
            car.centerOfMass = &object.CreateChild("CenterOfMass");
        }
        return car;
    }

    // Fixed steps of exactly kStep: one per frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(kStep);
        }
    }
    // Gives up after 200 steps, which is 4 s, without failing, so a test that depends on ground
    // contact should check WasGrounded itself.
    void Settle(Car& car) {
        for (int i = 0; i < 200 && !car.WasGrounded; ++i) {
            Steps(1);
        }
    }

    engine::Engine engine_;
};
