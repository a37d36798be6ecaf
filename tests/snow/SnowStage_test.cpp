// The SnowStage helpers (a *_test.cpp, so the unit-test build compiles it).
#include "snow/SnowStage.h"

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"

// Physics, input and the scene manager are shared by the whole process, so a stage starts by
// resetting what an earlier test may have left. The scene is registered with no build steps and
// therefore starts empty. Two stages must not be alive at once, since they would share this state.
SnowStage::SnowStage() {
    engine::Physics().Reset();
    engine::Input::Reset();
    engine::Scenes().Register("SnowStage", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
    engine::Scenes().LoadScene("SnowStage");
    engine::Scenes().Tick();
}

SnowStage::~SnowStage() {
    // The colliders leave the world before the world is renewed.
    engine::Scenes().UnloadAll();
    engine::Physics().Reset();
    engine::Input::Reset();
}

// Looks the scene up on each call and dereferences it without a check, so it can be used only
// while the stage's scene is loaded.
engine::Scene& SnowStage::scene() const { return *engine::Scenes().ActiveScene(); }

engine::GameObject& SnowStage::Marker(int layer, const glm::vec3& centre, const glm::vec3& euler) {
    engine::GameObject& object = scene().CreateObject("marker");
    object.SetLayer(layer);  // before the collider joins the world, which reads the layer then
    object.transform().SetPosition(centre);
    object.transform().SetRotation(engine::Euler::ToQuat(euler));
    return object;
}

engine::GameObject& SnowStage::Box(int layer, const glm::vec3& centre, const glm::vec3& size, const glm::vec3& euler) {
    engine::GameObject& object = Marker(layer, centre, euler);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

engine::GameObject& SnowStage::Sphere(int layer, const glm::vec3& centre, float radius) {
    // A sphere looks the same however it is turned, so no rotation is offered.
    engine::GameObject& object = Marker(layer, centre, glm::vec3(0.0f));
    object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    return object;
}

engine::GameObject& SnowStage::Capsule(int layer, const glm::vec3& centre, float radius, float height, int axis,
                                       const glm::vec3& euler) {
    engine::GameObject& object = Marker(layer, centre, euler);
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(axis);
    return object;
}

engine::GameObject& SnowStage::Cylinder(int layer, const glm::vec3& centre, float radius, float height,
                                        const glm::vec3& euler) {
    engine::GameObject& object = Marker(layer, centre, euler);
    auto& cylinder = object.AddComponent<engine::CylinderCollider>();
    cylinder.SetRadius(radius);
    cylinder.SetHeight(height);
    return object;
}

engine::GameObject& SnowStage::Hull(int layer, const glm::vec3& centre, std::vector<glm::vec3> vertices) {
    // A hull takes no rotation either: for a turned shape the caller passes vertices that are
    // already turned.
    engine::GameObject& object = Marker(layer, centre, glm::vec3(0.0f));
    object.AddComponent<engine::MeshCollider>().SetVertices(std::move(vertices));
    return object;
}

void SnowStage::GrassEverywhere(const glm::vec2& limits) {
    // The second limit runs along Z. Limits of (1, 1) give a box 3 by 1 by 3 that reaches 1.5 from
    // the origin, half a unit past the limits, so tufts on the border of the grid are still over
    // it.
    Box(engine::Layers::kGrass, glm::vec3(0.0f), glm::vec3(2.0f * limits.x + 1.0f, 1.0f, 2.0f * limits.y + 1.0f));
}

// The limits and spacing are assigned after AddComponent returns, so code that runs inside that
// call does not see them. A test can change further settings before the first Frame(), which runs
// the pending starts.
GrassController& SnowStage::Controller(const glm::vec2& limits, float spacing) {
    auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
    field.worldLimits = limits;
    field.distance = spacing;
    return field;
}

GrassDestroyer& SnowStage::Destroyer(const glm::vec3& position, float sqrRadius) {
    engine::GameObject& object = scene().CreateObject("blade");
    // The object is in place before the component joins it. The radius is handed on as given,
    // already squared by the caller.
    object.transform().SetPosition(position);
    auto& destroyer = object.AddComponent<GrassDestroyer>();
    destroyer.sqrRadius = sqrRadius;
    return destroyer;
}

// Starts run before updates so that a new component is started before its first update. Removal
// comes last, so an object destroyed during the frame still exists for the late updates.
void SnowStage::Frame() const {
    engine::Scene& s = scene();
    s.RunPendingStarts();
    s.RunUpdate();
    s.RunLateUpdate();
    s.RemoveDestroyed();
}

std::vector<glm::vec3> TuftPositions(const GrassController& field) {
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    // The call points both variables at the field's own lists. The removed flags are not consulted
    // here, so the result keeps the positions of removed tufts too, and its indices match those of
    // the matrices.
    field.GetMatricesAndRemovedIndices(matrices, removed);
    std::vector<glm::vec3> positions;
    for (const glm::mat4& m : *matrices) {
        positions.push_back(TuftGrid::PositionOf(m));
    }
    return positions;
}
