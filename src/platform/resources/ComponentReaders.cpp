/*
 * Turns the fields of a prefab entry into live engine components. Register hands PrefabReader one
 * function per component name, and each function adds its component to the GameObject, then
 * overwrites the component's own defaults with the fields the entry holds. Mistakes in the content
 * are reported through PrefabFields::Error and reading goes on, so one entry can yield several
 * problems. Mesh and particle readers both build geometry through ReadMesh, whose results sit in a
 * cache shared by the whole program, while materials come either from MaterialLibrary or are made
 * for the one component.
 */
#include "platform/resources/ComponentReaders.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/MaterialLibrary.h"
#include "platform/resources/JsonFile.h"
#include "platform/resources/PrefabReader.h"
#include "platform/resources/Resources.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

// `out` changes only when the text matches a choice; an absent, empty or unknown name leaves it
// alone. Callers therefore pass in the component's current value and can use it afterwards in
// either case.
template <typename T>
void ReadChoice(PrefabFields& fields, const char* name, const std::map<std::string, T>& choices, T& out) {
    std::string text;
    fields.Read(name, text);
    if (text.empty()) {
        return;
    }
    auto it = choices.find(text);
    if (it == choices.end()) {
        // The map is sorted, so the message lists the choices alphabetically: for a map of "World"
        // and "Local" it reads "expected one of Local, World".
        std::string names;
        for (const auto& [key, value] : choices) {
            names += (names.empty() ? "" : ", ") + key;
        }
        fields.Error(name, "expected one of " + names);
        return;
    }
    out = it->second;
}

// Combines the listed names into one set of flags. An absent field or one that is not a list gives
// None, and an unknown name is reported and skipped while the others still count.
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
    // Checked first because indexing a const JSON object with a key it lacks is undefined.
    if (!entry.contains("constraints")) {
        return constraints;
    }
    if (!entry["constraints"].is_array()) {
        fields.Error("constraints", "expected a list of constraint names");
        return constraints;
    }
    for (const auto& item : entry["constraints"]) {
        // Taking a string from a number or an object would throw, so such an item goes straight to
        // the "not found" result and shares its error with misspelt names; dump() can print an
        // item of any type.
        auto it = item.is_string() ? names.find(item.get<std::string>()) : names.end();
        if (it == names.end()) {
            fields.Error("constraints", "unknown constraint " + item.dump());
            continue;
        }
        // ["FreezePositionX", "FreezeRotationY"] ends up with both flags set; repeating a name
        // changes nothing.
        constraints = constraints | it->second;
    }
    return constraints;
}

// Reads one field into a component's property; an absent field keeps the component's own value.
template <typename C, typename Get, typename Set>
void ReadInto(PrefabFields& f, const char* name, C& component, Get get, Set set) {
    // The getter may return a const reference, so the reference and const are stripped to get a
    // local copy that Read can write to. The setter then runs even when the field is absent,
    // handing the component its own value back.
    std::remove_cvref_t<std::invoke_result_t<Get, C&>> value = std::invoke(get, component);
    f.Read(name, value);
    std::invoke(set, component, value);
}

void ReadRigidbody(GameObject& object, PrefabFields& f) {
    using engine::Rigidbody;
    auto& body = object.AddComponent<Rigidbody>();
    ReadInto(f, "mass", body, &Rigidbody::mass, &Rigidbody::SetMass);
    ReadInto(f, "drag", body, &Rigidbody::drag, &Rigidbody::SetDrag);
    ReadInto(f, "angularDrag", body, &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    ReadInto(f, "useGravity", body, &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    ReadInto(f, "isKinematic", body, &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    ReadInto(f, "centerOfMass", body, &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass);
    using engine::CollisionDetectionMode;
    // Starts from the body's present mode, so the setter below is harmless when the field is
    // missing or wrong.
    auto detection = body.collisionDetectionMode();
    ReadChoice(f, "collisionDetection",
               std::map<std::string, CollisionDetectionMode>{
                   {"Discrete", CollisionDetectionMode::Discrete},
                   {"Continuous", CollisionDetectionMode::Continuous},
                   {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                   {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}},
               detection);
    body.SetCollisionDetectionMode(detection);
    // Unlike the fields above, this does not fall back to the body's own value: without
    // "constraints" the body is set to None.
    body.SetConstraints(ReadConstraints(f));
}

// Adds a collider of kind C with the fields every collider shares; the caller reads the shape's own.
template <typename C>
C& AddCollider(GameObject& object, PrefabFields& f) {
    using engine::Collider;
    auto& collider = object.AddComponent<C>();
    // Naming Collider as the type makes ReadInto work on the base class, so these three fields
    // behave alike for every shape that comes through here.
    ReadInto<Collider>(f, "isTrigger", collider, &Collider::isTrigger, &Collider::SetIsTrigger);
    ReadInto<Collider>(f, "center", collider, &Collider::center, &Collider::SetCenter);
    ReadInto<Collider>(f, "enabled", collider, &Collider::enabled, &Collider::SetEnabled);
    return collider;
}

// The shape readers from here on follow one pattern: AddCollider adds the component and reads the
// shared fields, then the shape's own dimensions go through its setters.
void ReadBoxCollider(GameObject& object, PrefabFields& f) {
    using engine::BoxCollider;
    auto& box = AddCollider<BoxCollider>(object, f);
    ReadInto(f, "size", box, &BoxCollider::size, &BoxCollider::SetSize);
}

void ReadSphereCollider(GameObject& object, PrefabFields& f) {
    using engine::SphereCollider;
    auto& sphere = AddCollider<SphereCollider>(object, f);
    ReadInto(f, "radius", sphere, &SphereCollider::radius, &SphereCollider::SetRadius);
}

void ReadCapsuleCollider(GameObject& object, PrefabFields& f) {
    using engine::CapsuleCollider;
    auto& capsule = AddCollider<CapsuleCollider>(object, f);
    ReadInto(f, "radius", capsule, &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    ReadInto(f, "height", capsule, &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    ReadInto(f, "direction", capsule, &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void ReadCylinderCollider(GameObject& object, PrefabFields& f) {
    using engine::CylinderCollider;
    auto& cylinder = AddCollider<CylinderCollider>(object, f);
    ReadInto(f, "radius", cylinder, &CylinderCollider::radius, &CylinderCollider::SetRadius);
    ReadInto(f, "height", cylinder, &CylinderCollider::height, &CylinderCollider::SetHeight);
}

void ReadMeshCollider(GameObject& object, PrefabFields& f) {
    auto& mesh = AddCollider<engine::MeshCollider>(object, f);
    // This list starts empty rather than from the collider's own vertices, so an entry without
    // "vertices" sets an empty list.
    std::vector<glm::vec3> vertices;
    f.Read("vertices", vertices);
    mesh.SetVertices(std::move(vertices));
}

// A named material of the library ("material": "Ground"), shared with every renderer that names it, or a
// material of the renderer's own made from "color", "transparent" and "lit".
std::shared_ptr<engine::Material> ReadRendererMaterial(GameObject& object, PrefabFields& f) {
    std::string name;
    f.Read("material", name);
    if (!name.empty()) {
        // The named material is shared, so applying these fields to it would change every other
        // renderer using it. Each one present gets its own error, and the named material is still
        // looked up.
        for (const char* own : {"color", "transparent", "lit"}) {
            if (f.entry().contains(own)) {
                f.Error(own, "a renderer with a named material takes its look from the material");
            }
        }
        // Null only when the library loaded without problems and lacks the name; a damaged library
        // hands out a plain material instead, so its faults are not repeated here for every
        // renderer.
        auto shared = engine::MaterialLibrary::Find(name);
        if (!shared) {
            f.Error("material", "no material \"" + name + "\" in the material library (" +
                                    engine::MaterialLibrary::kFileName + ")");
        }
        return shared;
    }
    glm::vec4 color(1.0f);
    bool transparent = false;
    f.Read("color", color);
    f.Read("transparent", transparent);
    // Named after the object and held by this renderer alone, so its look can be changed without
    // touching others.
    auto material = engine::Material::Create(object.name(), color,
                                             transparent ? engine::RenderMode::Transparent : engine::RenderMode::Opaque);
    // Read straight into the new material, so without the field the value set by Create stands.
    f.Read("lit", material->lit);
    return material;
}

// Material and mesh are read from the same flat entry, so their field names must stay distinct.
// The renderer is added even if either came back null; the error is already recorded by then.
void ReadMeshRenderer(GameObject& object, PrefabFields& f) {
    auto material = ReadRendererMaterial(object, f);
    object.AddComponent<engine::MeshRenderer>(engine::ComponentReaders::ReadMesh(f), std::move(material));
}

// A particle setting: a number, or [low, high] for a random value between them.
engine::MinMaxCurve ReadCurve(PrefabFields& f, const char* name, engine::MinMaxCurve curve) {
    if (!f.entry().contains(name)) {
        return curve;
    }
    if (f.entry()[name].is_array()) {
        // Seeded with the default's bounds before reading: [1, 3] gives a low of 1 and a high of
        // 3.
        glm::vec2 range(curve.min, curve.max);
        f.Read(name, range);
        return {range.x, range.y};
    }
    // A single number replaces the whole default, even one that was a range; the default's low end
    // only serves as the starting value for the read.
    float constant = curve.min;
    f.Read(name, constant);
    return {constant};
}

// A particle colour: [r, g, b, a], or [[r, g, b, a], [r, g, b, a]] for a random blend of the two.
engine::MinMaxGradient ReadGradient(PrefabFields& f, const char* name, engine::MinMaxGradient gradient) {
    if (!f.entry().contains(name)) {
        return gradient;
    }
    const nlohmann::json& value = f.entry()[name];
    // Both forms are arrays, so the first element decides: in [1, 0, 0, 1] it is a number, meaning
    // one colour, and in [[1, 0, 0, 1], [0, 0, 1, 1]] it is an array, meaning a pair. The
    // emptiness test must come before value[0].
    if (value.is_array() && !value.empty() && value[0].is_array()) {
        // The size is tested first, so value[1] is touched only when there are exactly two
        // elements.
        if (value.size() != 2 || !engine::JsonFile::ReadColor(value[0], gradient.min) || !engine::JsonFile::ReadColor(value[1], gradient.max)) {
            f.Error(name, "expected [r, g, b, a] or a pair of them");
        }
        return gradient;
    }
    glm::vec4 constant = gradient.min;
    f.Read(name, constant);
    return {constant};
}

// Unlit see-through quads (soft discs with "soft"), or lit low-poly pieces with a "mesh".
void ReadParticleLook(engine::ParticleSystem& ps, GameObject& object, PrefabFields& f) {
    glm::vec4 color(1.0f);
    // Both default to false here, and `lit` is always written to the material below, whatever
    // Create chose.
    bool soft = false, lit = false;
    f.Read("color", color);
    f.Read("soft", soft);
    f.Read("lit", lit);
    f.Read("faceCamera", ps.faceCamera);
    // ReadMesh falls back to a box when "mesh" is absent, so without this test every plain quad
    // effect would turn into boxes.
    if (f.entry().contains("mesh")) {
        ps.mesh = engine::ComponentReaders::ReadMesh(f);
    }
    // Each system gets its own material, transparent even for mesh pieces. Instancing and
    // double-sided drawing are switched on for all of them and cannot be set from the entry.
    ps.material = engine::Material::Create(object.name(), color, engine::RenderMode::Transparent);
    ps.material->lit = lit;
    ps.material->enableInstancing = true;
    ps.material->doubleSided = true;
    if (soft) {
        ps.material->SetMainTexture(engine::Texture::SoftDisc());
    }
}

// The fields carry a "shape" prefix because the particle mesh is read from the same entry:
// "shapeRadius" sizes the emitter, while "radius" sizes a mesh such as a sphere.
void ReadParticleShape(engine::ParticleShape& shape, PrefabFields& f) {
    using engine::ParticleShapeType;
    ReadChoice(f, "shape",
               std::map<std::string, ParticleShapeType>{
                   {"Sphere", ParticleShapeType::Sphere}, {"Cone", ParticleShapeType::Cone}, {"Box", ParticleShapeType::Box}},
               shape.type);
    f.Read("shapeEnabled", shape.enabled);
    f.Read("shapeRadius", shape.radius);
    f.Read("shapeAngle", shape.angle);
    f.Read("shapePosition", shape.position);
    f.Read("shapeRotation", shape.rotation);
    f.Read("shapeScale", shape.scale);
}

void ReadParticleEmission(engine::ParticleEmission& emission, PrefabFields& f) {
    f.Read("emission", emission.enabled);
    // The present value goes in as the fallback and comes back unchanged when the field is absent,
    // so the assignment never loses a default.
    emission.rateOverTime = ReadCurve(f, "rateOverTime", emission.rateOverTime);
    emission.rateOverDistance = ReadCurve(f, "rateOverDistance", emission.rateOverDistance);
    // Each record in "bursts" gets its own PrefabFields, so inside the callback the names refer to
    // that burst and not to the particle system's entry.
    f.ReadRecords("bursts", emission.bursts, [](PrefabFields& b, engine::ParticleEmission::Burst& burst) {
        b.Read("time", burst.time);
        b.Read("count", burst.count);
        b.Read("cycles", burst.cycles);
        b.Read("interval", burst.interval);
    });
}

// Everything comes from one flat entry: the system's own settings first, then emission, shape and
// look through their helpers. A new field must not reuse a name that any of those helpers or
// ReadMesh reads.
void ReadParticleSystem(GameObject& object, PrefabFields& f) {
    using engine::ParticleSimulationSpace;
    using engine::ParticleStopAction;
    auto& ps = object.AddComponent<engine::ParticleSystem>();
    f.Read("duration", ps.duration);
    f.Read("looping", ps.looping);
    f.Read("playOnAwake", ps.playOnAwake);
    ps.startLifetime = ReadCurve(f, "startLifetime", ps.startLifetime);
    ps.startSpeed = ReadCurve(f, "startSpeed", ps.startSpeed);
    ps.startSize = ReadCurve(f, "startSize", ps.startSize);
    ps.startColor = ReadGradient(f, "startColor", ps.startColor);
    f.Read("gravityModifier", ps.gravityModifier);
    ReadChoice(f, "simulationSpace",
               std::map<std::string, ParticleSimulationSpace>{{"Local", ParticleSimulationSpace::Local},
                                                              {"World", ParticleSimulationSpace::World}},
               ps.simulationSpace);
    f.Read("maxParticles", ps.maxParticles);
    ReadChoice(f, "stopAction",
               std::map<std::string, ParticleStopAction>{{"None", ParticleStopAction::None},
                                                         {"Disable", ParticleStopAction::Disable},
                                                         {"Destroy", ParticleStopAction::Destroy}},
               ps.stopAction);
    f.Read("endSizeMultiplier", ps.endSizeMultiplier);
    f.Read("endColorMultiplier", ps.endColorMultiplier);
    ReadParticleEmission(ps.emission, f);
    ReadParticleShape(ps.shape, f);
    ReadParticleLook(ps, object, f);
}

// The members are public, so fields are read straight into them. No material is read, which leaves
// drawMaterial() to supply its unlit white one.
void ReadTrailRenderer(GameObject& object, PrefabFields& f) {
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    f.Read("time", trail.time);
    f.Read("startWidth", trail.startWidth);
    f.Read("endWidth", trail.endWidth);
    f.Read("startColor", trail.startColor);
    f.Read("endColor", trail.endColor);
    f.Read("minVertexDistance", trail.minVertexDistance);
    f.Read("emitting", trail.emitting);
    ReadChoice(f, "alignment",
               std::map<std::string, engine::TrailAlignment>{{"View", engine::TrailAlignment::View},
                                                             {"Ground", engine::TrailAlignment::Ground}},
               trail.alignment);
}

// The renderer comes with the shadow here: a template's components never wake, so BlobShadow's own
// Awake cannot add it.
void ReadBlobShadow(GameObject& object, PrefabFields& f) {
    // A copy of the shared material, because the colour set below would otherwise recolour every
    // blob shadow. The mesh is not altered here and stays shared.
    auto material = std::make_shared<engine::Material>(*engine::BlobShadow::SharedMaterial());
    // Starts from the shared material's colour, so an entry without "color" looks like the
    // standard shadow.
    glm::vec4 color = material->color();
    f.Read("color", color);
    material->SetColor(color);
    object.AddComponent<engine::MeshRenderer>(engine::BlobShadow::SharedMesh(), material);
    auto& shadow = object.AddComponent<engine::BlobShadow>();
    f.Read("stickToGround", shadow.stickToGround);
    f.Read("groundHeight", shadow.groundHeight);
}

}  // namespace

namespace engine {

// Reads every dimension whatever the kind, checks the step counts, then returns the cached mesh
// for that exact set of values or builds and caches a new one. The result is null after an error,
// so callers must allow for that.
std::shared_ptr<Mesh> ComponentReaders::ReadMesh(PrefabFields& f) {
    using engine::MeshFactory;
    // With no fields at all these defaults give a box of size 1 on each side.
    std::string kind = "box";
    glm::vec3 size(1.0f);
    float radius = 0.5f, height = 1.0f, rounding = 0.1f;
    int segments = 12, rings = 8;
    f.Read("mesh", kind);
    f.Read("size", size);
    f.Read("radius", radius);
    f.Read("height", height);
    f.Read("rounding", rounding);
    f.Read("segments", segments);
    f.Read("rings", rings);
    // The mesh is built as it is read: a count past this would take memory without bound.
    constexpr int kMostSteps = 256;
    // The check comes before the build and applies to all kinds, even a box that uses neither
    // count. 256 passes and 257 is refused; when both are too high, only "segments" is reported.
    if (segments > kMostSteps || rings > kMostSteps) {
        f.Error(segments > kMostSteps ? "segments" : "rings", "expected at most " + std::to_string(kMostSteps));
        return nullptr;
    }
    // Each kind uses only some of the values: a plane takes the x and z of `size`, and only a
    // sphere uses `rings`. A new kind belongs here and in the error text below.
    const auto build = [&]() -> std::shared_ptr<engine::Mesh> {
        if (kind == "box") return MeshFactory::Box(size);
        if (kind == "roundedBox") return MeshFactory::RoundedBox(size, rounding);
        if (kind == "cylinder") return MeshFactory::Cylinder(radius, height, segments);
        if (kind == "cone") return MeshFactory::Cone(radius, height, segments);
        if (kind == "sphere") return MeshFactory::Sphere(radius, segments, rings);
        if (kind == "plane") return MeshFactory::Plane(size.x, size.z);
        return nullptr;
    };
    // Content repeats its shapes (every tier of every car has four tyres): each is built once and shared,
    // so a mesh read here must never be changed.
    using MeshKey = std::tuple<std::string, float, float, float, float, float, float, int, int>;
    static std::map<MeshKey, std::shared_ptr<engine::Mesh>> shared;
    // Holds every value that can reach a factory call, so a new dimension must be added here too
    // or different shapes would share a mesh. Values a kind ignores count as well: two equal boxes
    // with different "radius" fields are built separately.
    const MeshKey key{kind, size.x, size.y, size.z, radius, height, rounding, segments, rings};
    if (auto found = shared.find(key); found != shared.end()) {
        return found->second;
    }
    auto mesh = build();
    // An unknown kind is not cached, so each entry that uses it reports its own error.
    if (!mesh) {
        f.Error("mesh", "expected box, roundedBox, cylinder, cone, sphere or plane");
        return nullptr;
    }
    // The static map keeps its own reference, so a mesh outlives the objects that used it and is
    // ready for the next template.
    return shared[key] = mesh;
}

void ComponentReaders::Register() {
    RegisterPhysics();
    RegisterRendering();
    // Lets Resources load ".json" files as prefabs; the reason for a failure goes back through
    // `error`.
    Resources::RegisterLoader(".json", [](const std::filesystem::path& file, std::string& error) {
        return PrefabReader::ReadFile(file, error);
    });
}

// The strings are the component names as content spells them, so changing one here breaks the
// prefabs that use it.
void ComponentReaders::RegisterPhysics() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("Rigidbody", ReadRigidbody);
    PrefabReader::RegisterComponent("BoxCollider", ReadBoxCollider);
    PrefabReader::RegisterComponent("SphereCollider", ReadSphereCollider);
    PrefabReader::RegisterComponent("CapsuleCollider", ReadCapsuleCollider);
    PrefabReader::RegisterComponent("CylinderCollider", ReadCylinderCollider);
    PrefabReader::RegisterComponent("MeshCollider", ReadMeshCollider);
}

void ComponentReaders::RegisterRendering() {
    using engine::PrefabReader;
    PrefabReader::RegisterComponent("MeshRenderer", ReadMeshRenderer);
    PrefabReader::RegisterComponent("TrailRenderer", ReadTrailRenderer);
    PrefabReader::RegisterComponent("ParticleSystem", ReadParticleSystem);
    PrefabReader::RegisterComponent("BlobShadow", ReadBlobShadow);
}

}  // namespace engine
