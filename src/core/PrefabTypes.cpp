/*
 * Turns the component entries of prefab JSON files into live components. Register hands the reader
 * one recipe per component name, then hooks ".json" files to the reader, so loading such a file
 * runs the recipes for the entries it holds. A recipe adds its component to the object first, then
 * reads the fields, mostly into locals that start at the component's own values and go back
 * through its setters. Bad names and shapes are reported through the fields object instead of
 * stopping the recipe.
 */
#include "core/PrefabTypes.h"

#include <map>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/PrefabReader.h"
#include "platform/resources/Resources.h"
#include "snow/GrassDestroyer.h"
#include "vehicle/Car.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

// Reads a name and looks it up in `choices`. An empty or unknown name leaves `out` as it was, so
// the caller puts its default there first. The match is exact: "discrete" does not find
// "Discrete".
template <typename T>
void ReadChoice(PrefabFields& fields, const char* name, const std::map<std::string, T>& choices, T& out) {
    std::string text;
    fields.Read(name, text);
    if (text.empty()) {
        return;
    }
    auto it = choices.find(text);
    if (it == choices.end()) {
        std::string names;
        // A std::map walks its keys in sorted order, so the collision modes are listed as
        // Continuous, ContinuousDynamic, ContinuousSpeculative, Discrete, whatever order they were
        // written in.
        for (const auto& [key, value] : choices) {
            names += (names.empty() ? "" : ", ") + key;
        }
        fields.Error(name, "expected one of " + names);
        return;
    }
    out = it->second;
}

// Joins the listed names into one set of flags: ["FreezePositionX", "FreezeRotationZ"] gives both
// freezes. No list, or something other than a list, gives None.
engine::RigidbodyConstraints ReadConstraints(PrefabFields& fields) {
    using engine::RigidbodyConstraints;
    static const std::map<std::string, RigidbodyConstraints> names{
        {"FreezePositionX", RigidbodyConstraints::FreezePositionX}, {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
        {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ}, {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
        {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY}, {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
        {"FreezePosition", RigidbodyConstraints::FreezePosition},   {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
        {"FreezeAll", RigidbodyConstraints::FreezeAll},
    };
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    const auto& entry = fields.entry();
    // The entry is const, and indexing a const JSON object with a key it lacks is undefined, so
    // the key is checked before each use below.
    if (!entry.contains("constraints")) {
        return constraints;
    }
    if (!entry["constraints"].is_array()) {
        fields.Error("constraints", "expected a list of constraint names");
        return constraints;
    }
    for (const auto& item : entry["constraints"]) {
        // The type is checked before get, which throws on anything but a string; numbers and
        // nested values thus end up with the unknown names.
        auto it = item.is_string() ? names.find(item.get<std::string>()) : names.end();
        if (it == names.end()) {
            // dump writes the item as JSON, so a 3 in the list is reported as "unknown constraint
            // 3". The remaining names still count.
            fields.Error("constraints", "unknown constraint " + item.dump());
            continue;
        }
        constraints = constraints | it->second;
    }
    return constraints;
}

// The body's own values are the starting point, and the setters run once the plain fields have all
// been read.
void ReadRigidbody(GameObject& object, PrefabFields& f) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    float mass = body.mass(), drag = body.drag(), angularDrag = body.angularDrag();
    bool gravity = body.useGravity(), kinematic = body.isKinematic();
    glm::vec3 centerOfMass = body.centerOfMass();
    auto detection = body.collisionDetectionMode();
    f.Read("mass", mass);
    f.Read("drag", drag);
    f.Read("angularDrag", angularDrag);
    f.Read("useGravity", gravity);
    f.Read("isKinematic", kinematic);
    f.Read("centerOfMass", centerOfMass);
    using engine::CollisionDetectionMode;
    // `detection` already holds the body's mode, which stays when the name is missing or unknown.
    ReadChoice(f, "collisionDetection",
               std::map<std::string, CollisionDetectionMode>{
                   {"Discrete", CollisionDetectionMode::Discrete},
                   {"Continuous", CollisionDetectionMode::Continuous},
                   {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                   {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}},
               detection);
    body.SetMass(mass);
    body.SetDrag(drag);
    body.SetAngularDrag(angularDrag);
    body.SetUseGravity(gravity);
    body.SetIsKinematic(kinematic);
    body.SetCenterOfMass(centerOfMass);
    body.SetCollisionDetectionMode(detection);
    // Unlike the fields above, constraints do not start from the body's own: an entry without a
    // list sets None.
    body.SetConstraints(ReadConstraints(f));
}

// The fields every collider shares.
void ReadColliderBase(engine::Collider& collider, PrefabFields& f) {
    // Takes the base class, so each collider recipe can call it before reading its own shape.
    bool trigger = collider.isTrigger();
    glm::vec3 center = collider.center();
    f.Read("isTrigger", trigger);
    f.Read("center", center);
    collider.SetIsTrigger(trigger);
    collider.SetCenter(center);
}

// Reads straight into the car's public fields, with no locals or setters between.
void ReadCar(GameObject& object, PrefabFields& f) {
    auto& car = object.AddComponent<Car>();
    // Pairs each JSON key with a pointer to the float member it fills. A new float setting needs
    // one more row here; a member of another type does not fit the table and is read on its own
    // below.
    const std::pair<const char*, float Car::*> tuning[] = {
        {"acceleration", &Car::acceleration},
        {"turnAcceleration", &Car::turnAcceleration},
        {"distToGround", &Car::distToGround},
        {"MAX_TURN_SPEED", &Car::MAX_TURN_SPEED},
        {"MAX_SPEED", &Car::MAX_SPEED},
        {"MaxSpeedMultiplierWhenTurning", &Car::MaxSpeedMultiplierWhenTurning},
        {"MSMultiplierAfter", &Car::MSMultiplierAfter},
        {"AccelerationBoostOnTurn", &Car::AccelerationBoostOnTurn},
        {"SinOffsetWhenTurning", &Car::SinOffsetWhenTurning},
        {"MaxResetTimeAfterTurning", &Car::MaxResetTimeAfterTurning},
        {"MinResetTime", &Car::MinResetTime},
        {"ResetStrength", &Car::ResetStrength},
        {"SlowDownAfterTurn", &Car::SlowDownAfterTurn},
        {"ReAccelerationAfterTurn", &Car::ReAccelerationAfterTurn},
        {"ReAccelerationAfterTurnIfDriftingMIN", &Car::ReAccelerationAfterTurnIfDriftingMIN},
        {"ReAccelerationAfterTurnIfDriftingMAX", &Car::ReAccelerationAfterTurnIfDriftingMAX},
        {"AccelerationDropOnEngineStart", &Car::AccelerationDropOnEngineStart},
        {"AccelProgressionTime", &Car::AccelProgressionTime},
    };
    for (const auto& [name, field] : tuning) {
        // `car.*field` is the member itself, so its present value is what Read starts from.
        f.Read(name, car.*field);
    }
    f.Read("ProgressAccel", car.ProgressAccel);
    // Goes through ReadObject, whereas the same key in a Rigidbody entry is a plain vector.
    f.ReadObject("centerOfMass", car.centerOfMass);
}

// A primitive mesh by name with its sizes, e.g. {"mesh": "roundedBox", "size": [1, 0.5, 2], "radius": 0.1}.
std::shared_ptr<engine::Mesh> ReadMesh(PrefabFields& f) {
    using engine::MeshFactory;
    // With no field given the result is a box of 1 by 1 by 1. All sizes are read whatever the
    // kind, but each kind uses just its own: `rounding` matters to roundedBox alone, `radius` to
    // cylinder, cone and sphere, `height` to cylinder and cone.
    std::string kind = "box";
    glm::vec3 size(1.0f);
    float radius = 0.5f, height = 1.0f, rounding = 0.1f;
    f.Read("mesh", kind);
    f.Read("size", size);
    f.Read("radius", radius);
    f.Read("height", height);
    f.Read("rounding", rounding);
    if (kind == "box") return MeshFactory::Box(size);
    if (kind == "roundedBox") return MeshFactory::RoundedBox(size, rounding);
    if (kind == "cylinder") return MeshFactory::Cylinder(radius, height);
    if (kind == "cone") return MeshFactory::Cone(radius, height);
    if (kind == "sphere") return MeshFactory::Sphere(radius);
    // A plane is flat, so the middle number is ignored: size [4, 9, 2] gives 4 by 2.
    if (kind == "plane") return MeshFactory::Plane(size.x, size.z);
    f.Error("mesh", "expected box, roundedBox, cylinder, cone, sphere or plane");
    return nullptr;
}

// Creates a material for each entry, named after the object; without a colour it is opaque white.
void ReadMeshRenderer(GameObject& object, PrefabFields& f) {
    glm::vec4 color(1.0f);
    bool transparent = false;
    f.Read("color", color);
    f.Read("transparent", transparent);
    // The flag alone picks the render mode: a colour with alpha 0.5 stays in the opaque mode
    // unless "transparent" is true.
    auto material = engine::Material::Create(object.name(), color,
                                             transparent ? engine::RenderMode::Transparent : engine::RenderMode::Opaque);
    // The mesh fields sit in the same entry as the colour, so ReadMesh gets the same `f`. For an
    // unknown kind the renderer is still added, with a null mesh.
    object.AddComponent<engine::MeshRenderer>(ReadMesh(f), material);
}

}  // namespace

// The recipes go in before the loader, so the first file read through it already finds them.
void PrefabTypes::Register() {
    RegisterPhysics();
    RegisterVehicle();
    RegisterRendering();
    // The loader passes `error` straight on to the reader, which fills it for whoever asked for
    // the file.
    engine::Resources::RegisterLoader(".json", [](const std::filesystem::path& file, std::string& error) {
        return engine::PrefabReader::ReadFile(file, error);
    });
}

// The names given here are the ones content files must use for their components. The shapes share
// one pattern: add the collider, read the common fields, then read the sizes starting from the
// collider's defaults.
void PrefabTypes::RegisterPhysics() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("Rigidbody", ReadRigidbody);
    PrefabReader::RegisterComponent("BoxCollider", [](GameObject& o, PrefabFields& f) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        ReadColliderBase(box, f);
        glm::vec3 size = box.size();
        f.Read("size", size);
        box.SetSize(size);
    });
    PrefabReader::RegisterComponent("SphereCollider", [](GameObject& o, PrefabFields& f) {
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        ReadColliderBase(sphere, f);
        float radius = sphere.radius();
        f.Read("radius", radius);
        sphere.SetRadius(radius);
    });
    PrefabReader::RegisterComponent("CapsuleCollider", [](GameObject& o, PrefabFields& f) {
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        ReadColliderBase(capsule, f);
        float radius = capsule.radius(), height = capsule.height();
        // Read as a whole number and passed on unchecked by this recipe.
        int direction = capsule.direction();
        f.Read("radius", radius);
        f.Read("height", height);
        f.Read("direction", direction);
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        capsule.SetDirection(direction);
    });
    PrefabReader::RegisterComponent("CylinderCollider", [](GameObject& o, PrefabFields& f) {
        auto& cylinder = o.AddComponent<engine::CylinderCollider>();
        ReadColliderBase(cylinder, f);
        float radius = cylinder.radius(), height = cylinder.height();
        f.Read("radius", radius);
        f.Read("height", height);
        cylinder.SetRadius(radius);
        cylinder.SetHeight(height);
    });
    PrefabReader::RegisterComponent("MeshCollider", [](GameObject& o, PrefabFields& f) {
        auto& mesh = o.AddComponent<engine::MeshCollider>();
        ReadColliderBase(mesh, f);
        // Starts empty rather than from the collider, so an entry without vertices sets an empty
        // list.
        std::vector<glm::vec3> vertices;
        f.Read("vertices", vertices);
        // The list is not used again here, so it is moved instead of copied.
        mesh.SetVertices(std::move(vertices));
    });
}

void PrefabTypes::RegisterRendering() { engine::PrefabReader::RegisterComponent("MeshRenderer", ReadMeshRenderer); }

void PrefabTypes::RegisterVehicle() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("Car", ReadCar);
    // Both fields are public members and are read in place, so their initial values serve as the
    // defaults.
    PrefabReader::RegisterComponent("GrassDestroyer", [](GameObject& o, PrefabFields& f) {
        auto& destroyer = o.AddComponent<GrassDestroyer>();
        f.Read("on", destroyer.on);
        f.Read("sqrRadius", destroyer.sqrRadius);
    });
}
