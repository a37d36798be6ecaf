/*
 * Measures a car's U-turn by driving it in a scene of its own that holds nothing but a flat
 * ground. The car first runs straight to gain speed, and its position and direction at that moment
 * become the line from which the sideways distance is taken. It then steers to one side until it
 * heads back. Every failure on the way gives 0.
 */
#include "TurningCircle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "DriveScene.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/PrefabReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "vehicle/Car.h"

namespace {

constexpr float kGroundSize = 400.0f;

std::unique_ptr<engine::GameObject> FlatGround() {
    // The box is 1 m high and centred at -0.5, which puts its top at height 0.
    const nlohmann::json document = {
        {"format", engine::PrefabReader::kFormat},
        {"version", engine::PrefabReader::kVersion},
        {"object",
         {{"name", "Ground"},
          {"position", {0, -0.5, 0}},
          {"components", {{{"type", "BoxCollider"}, {"size", {kGroundSize, 1, kGroundSize}}}}}}}};
    std::string error;
    auto ground = engine::PrefabReader::Read(document, error);
    if (!ground) {
        engine::Log::Error("turning circle: the flat ground does not build: " + error);
    }
    return ground;
}

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

float TurningCircle::Diameter(const engine::GameObject& carTemplate) {
    const auto ground = FlatGround();
    if (!ground) {
        return 0.0f;
    }
    DriveScene drive;
    drive.scene().Instantiate(*ground);
    Car* car = drive.scene().Instantiate(carTemplate, glm::vec3(0.0f, 0.6f, 0.0f), glm::quat(1, 0, 0, 0)).GetComponent<Car>();
    engine::Physics().SyncTransforms();
    if (!car) {
        return 0.0f;
    }
    const auto frames = [](float seconds) { return static_cast<int>(seconds / DriveScene::kFrame); };
    for (int f = 0; f < frames(kRunUp); ++f) {
        car->SetInput(0);
        drive.Frame();
    }
    const glm::vec2 start = Flat(car->transform().position());
    glm::vec2 heading = car->_body ? Flat(car->_body->velocity()) : glm::vec2(0.0f);
    // A car without a body has a zero heading and leaves here too, so the loop below may use _body
    // unchecked.
    if (glm::length(heading) < 1.0f) {
        return 0.0f;
    }
    heading = glm::normalize(heading);
    // At right angles to the heading: (0, 1) gives (1, 0).
    const glm::vec2 across(heading.y, -heading.x);
    float widest = 0.0f;
    for (int f = 0; f < frames(kLongest) && !car->dead; ++f) {
        car->SetInput(1);
        drive.Frame();
        widest = std::max(widest, std::abs(glm::dot(Flat(car->transform().position()) - start, across)));
        // Turned back means within about 26 degrees of the opposite direction: at 10 m/s, more
        // than 9 m/s against the first heading. A standing car gives 0 < 0 and does not count.
        if (glm::dot(Flat(car->_body->velocity()), heading) < -0.9f * glm::length(car->_body->velocity())) {
            return widest;
        }
    }
    return 0.0f;
}
