/*
 * Shared base for physics tests: a recorder component that stores contact callbacks and a fixture
 * that builds simple objects and steps the world. Objects belong to the fixture's scene, while the
 * physics world is global and is reset before each test. Time moves only through Steps and
 * Seconds, so a test first builds its objects and then advances them in equal steps.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

// Remembers what a collider's or body's object was told about its contacts.
class ContactRecorder : public engine::Behaviour<ContactRecorder>, public engine::CollisionListener {
public:
    // Collisions are stored as copies in order of arrival. The pointers inside them, like those in
    // the trigger lists, are usable only while the objects they point to exist.
    std::vector<engine::Collision> entered;
    std::vector<engine::Collision> exited;
    std::vector<engine::Collider*> triggersEntered;
    std::vector<engine::Collider*> triggersExited;

    void OnCollisionEnter(const engine::Collision& c) override { entered.push_back(c); }
    void OnCollisionExit(const engine::Collision& c) override { exited.push_back(c); }
    void OnTriggerEnter(engine::Collider& other) override { triggersEntered.push_back(&other); }
    void OnTriggerExit(engine::Collider& other) override { triggersExited.push_back(&other); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Fifty steps make one simulated second.
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        // Clears what an earlier test left in the global world before this scene becomes active.
        engine::Physics().Reset();
        scene.Activate();
    }

    engine::BoxCollider& StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                   int layer = 0) {
        // Gets no Rigidbody, so it stays where it is placed.
        engine::GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.SetLayer(layer);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A 20 x 1 x 20 slab whose top is at height 0.
    engine::BoxCollider& Ground(int layer = 0) { return StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, layer); }

    engine::Rigidbody& Ball(const glm::vec3& position, float radius = 0.5f) {
        engine::GameObject& o = scene.CreateObject("Ball");
        o.transform().SetPosition(position);
        o.AddComponent<engine::SphereCollider>().SetRadius(radius);
        // The Rigidbody makes the ball fall; tests that want straight motion turn gravity off on
        // the returned body.
        return o.AddComponent<engine::Rigidbody>();
    }

    engine::Rigidbody& Crate(const glm::vec3& position, const glm::vec3& size) {
        engine::GameObject& o = scene.CreateObject("Crate");
        o.transform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
        return o.AddComponent<engine::Rigidbody>();
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Physics().Step(kStep);
        }
    }

    // Adding 0.5 rounds to the nearest step: 0.4 / 0.02 may come out just under 20 in floating
    // point, and plain truncation would then run 19 steps.
    static void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    engine::Scene scene{"Physics"};
};
