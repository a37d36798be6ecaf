/*
 * Builds the JSON of a whole car from a CarDesign. Part and Tier are chained builders that collect
 * JSON fragments, and their json() methods put these together in a fixed key order. CarFile joins
 * the design's own body and extras with the chassis parts made here, then adds one entry per tier.
 * Parts refer to each other by name and path strings, so a name given in one function has to match
 * the paths written in another. A child is serialised at the moment it is added, so it must be
 * finished before that.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cargen {

// Rounds to thousandths, so 0.12345 gives 0.123. A small negative such as -0.0004 rounds to
// negative zero, which compares equal to 0.0 and is replaced by the plain one.
double R(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

Json Array(const Vec& v) { return Json::array({R(v.x), R(v.y), R(v.z)}); }

// ---- Parts

Part::Part(std::string name) : name_(std::move(name)) {}

// The transform is kept by key, so a second call replaces the first. Components and children are
// appended instead.
Part& Part::At(const Vec& position) {
    transform_["position"] = Array(position);
    return *this;
}

Part& Part::Turn(const Vec& euler) {
    transform_["rotation"] = Array(euler);
    return *this;
}

Part& Part::Scale(const Vec& scale) {
    transform_["scale"] = Array(scale);
    return *this;
}

// The key "active" is only ever written as false; a part that never calls this has no such key in
// its JSON.
Part& Part::Hidden() {
    transform_["active"] = false;
    return *this;
}

// The renderer joins the component list, so one part can carry several meshes, each with its own
// material.
Part& Part::Mesh(Json renderer, const std::string& material) {
    renderer["material"] = material;
    components_.push_back(std::move(renderer));
    return *this;
}

Part& Part::Box(const Vec& size, const std::string& material) {
    return Mesh({{"type", "MeshRenderer"}, {"mesh", "box"}, {"size", Array(size)}}, material);
}

Part& Part::RoundedBox(const Vec& size, double rounding, const std::string& material) {
    return Mesh({{"type", "MeshRenderer"}, {"mesh", "roundedBox"}, {"size", Array(size)}, {"rounding", R(rounding)}},
                material);
}

Part& Part::Cylinder(double radius, double height, const std::string& material, int segments) {
    Json renderer{{"type", "MeshRenderer"}, {"mesh", "cylinder"}, {"radius", R(radius)}, {"height", R(height)}};
    // 12 is also the default argument in Kit.h, and the two must change together. The key is left
    // out at that value, which leaves the count to whatever reads the file.
    if (segments != 12) {
        renderer["segments"] = segments;
    }
    return Mesh(std::move(renderer), material);
}

Part& Part::Cone(double radius, double height, const std::string& material, int segments) {
    Json renderer{{"type", "MeshRenderer"}, {"mesh", "cone"}, {"radius", R(radius)}, {"height", R(height)}};
    if (segments != 12) {
        renderer["segments"] = segments;
    }
    return Mesh(std::move(renderer), material);
}

Part& Part::Sphere(double radius, const std::string& material, int segments, int rings) {
    Json renderer{{"type", "MeshRenderer"}, {"mesh", "sphere"}, {"radius", R(radius)}};
    // Both counts are written as soon as one differs: 16 segments with the usual 8 rings still
    // writes the 8.
    if (segments != 12 || rings != 8) {
        renderer["segments"] = segments;
        renderer["rings"] = rings;
    }
    return Mesh(std::move(renderer), material);
}

Part& Part::BoxCollider(const Vec& center, const Vec& size) {
    return Component({{"type", "BoxCollider"}, {"center", Array(center)}, {"size", Array(size)}});
}

Part& Part::Component(Json component) {
    components_.push_back(std::move(component));
    return *this;
}

// Stores a snapshot of the child's JSON, not a link to it. Changes made to the child afterwards
// don't reach this part.
Part& Part::Add(const Part& child) {
    children_.push_back(child.json());
    return *this;
}

// Key order comes from this method and not from the order of the builder calls, since ordered_json
// keeps keys as they were inserted. Empty component and child lists are left out.
Json Part::json() const {
    Json object{{"name", name_}};
    for (const char* key : {"active", "position", "rotation", "scale"}) {
        // The check is needed: operator[] on a const object must not be asked for a key that isn't
        // there.
        if (transform_.contains(key)) {
            object[key] = transform_[key];
        }
    }
    if (!components_.empty()) {
        object["components"] = components_;
    }
    if (!children_.empty()) {
        object["children"] = children_;
    }
    return object;
}

Part BoxPart(const std::string& name, const Vec& at, const Vec& size, const std::string& material) {
    // The chained calls return a reference to the temporary, so without std::move the result would
    // be copied, JSON and all. The returned Part is a new object and doesn't refer to the
    // temporary.
    return std::move(Part(name).At(at).Box(size, material));
}

Part RoundedPart(const std::string& name, const Vec& at, const Vec& size, double rounding,
                 const std::string& material) {
    return std::move(Part(name).At(at).RoundedBox(size, rounding, material));
}

Part CylinderPart(const std::string& name, const Vec& at, double radius, double height, const std::string& material,
                  const Vec& turn) {
    Part part(name);
    part.At(at).Cylinder(radius, height, material);
    // The default turn is all zeros and writes no "rotation" key, which keeps unturned parts short
    // in the file.
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) {
        part.Turn(turn);
    }
    return part;
}

Part SpherePart(const std::string& name, const Vec& at, double radius, const std::string& material, const Vec& scale) {
    Part part(name);
    part.At(at).Sphere(radius, material);
    // Here the neutral value is 1 on each axis, not 0, so that is what gets left out.
    if (scale.x != 1 || scale.y != 1 || scale.z != 1) {
        part.Scale(scale);
    }
    return part;
}

Part ConePart(const std::string& name, const Vec& at, double radius, double height, const std::string& material,
              const Vec& turn) {
    Part part(name);
    part.At(at).Cone(radius, height, material);
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) {
        part.Turn(turn);
    }
    return part;
}

Part Antenna(const Vec& at, double height, const std::string& pom) {
    Part antenna("Antenna");
    // These paths are fixed, so the antenna has to end up directly under CarBase, and the three
    // children below must keep their names.
    antenna.At(at).Component({{"type", "Springy"},
                              {"springTarget", "CarBase/Antenna/SpringTarget"},
                              {"springObj", "CarBase/Antenna/SpringTip"},
                              {"GeoParent", "CarBase/Antenna/Mast"},
                              {"springForce", 80},
                              {"drag", 2.5}});
    antenna.Add(Part("SpringTarget").At({0, height, 0}));
    antenna.Add(std::move(
        Part("SpringTip")
            .At({0, height, 0})
            .Component({{"type", "Rigidbody"}, {"mass", 1}, {"useGravity", false}, {"drag", 0}, {"angularDrag", 0}})));
    Part mast("Mast");
    // This turn brings the mast's local z upright, so rod and pom are placed along z. With a
    // height of 0.6 the rod is centred at 0.3 and the pom at 0.62. The rod's own turn lays the
    // cylinder's axis, which is y, along that z.
    mast.Turn({-90, 0, 0});
    mast.Add(CylinderPart("Rod", {0, 0, height / 2}, 0.02, height, "CarTrim", {90, 0, 0}));
    mast.Add(SpherePart("Pom", {0, 0, height + 0.02}, 0.07, pom));
    antenna.Add(mast);
    return antenna;
}

// ---- Tuning

Json Tuning::ToJson() const {
    // The strings are the keys of the car file and also the names Tier::Tune expects. A field
    // added to Tuning reaches the file only if it gets a row here.
    const std::pair<const char*, double> fields[] = {
        {"acceleration", acceleration},
        {"turnAcceleration", turnAcceleration},
        {"distToGround", distToGround},
        {"MAX_TURN_SPEED", MAX_TURN_SPEED},
        {"MAX_SPEED", MAX_SPEED},
        {"MaxSpeedMultiplierWhenTurning", MaxSpeedMultiplierWhenTurning},
        {"MSMultiplierAfter", MSMultiplierAfter},
        {"AccelerationBoostOnTurn", AccelerationBoostOnTurn},
        {"SinOffsetWhenTurning", SinOffsetWhenTurning},
        {"MaxResetTimeAfterTurning", MaxResetTimeAfterTurning},
        {"MinResetTime", MinResetTime},
        {"ResetStrength", ResetStrength},
        {"SlowDownAfterTurn", SlowDownAfterTurn},
        {"ReAccelerationAfterTurn", ReAccelerationAfterTurn},
        {"ReAccelerationAfterTurnIfDriftingMIN", ReAccelerationAfterTurnIfDriftingMIN},
        {"ReAccelerationAfterTurnIfDriftingMAX", ReAccelerationAfterTurnIfDriftingMAX},
        {"AccelerationDropOnEngineStart", AccelerationDropOnEngineStart},
        {"AccelProgressionTime", AccelProgressionTime},
    };
    Json json = Json::object();
    for (const auto& [name, value] : fields) {
        json[name] = R(value);
    }
    // A boolean, so it can't go through the table of doubles above.
    json["ProgressAccel"] = false;
    return json;
}

// ---- Tiers

Tier& Tier::Add(const std::string& parent, const Part& part, bool breakable) {
    // The part is serialised now, as in Part::Add, so it must be complete when it is passed in.
    Json change{{"parent", parent}, {"object", part.json()}};
    if (breakable) {
        change["breakable"] = true;
    }
    add_.push_back(std::move(change));
    return *this;
}

Tier& Tier::Show(const std::string& path) {
    show_.push_back(path);
    return *this;
}

Tier& Tier::Hide(const std::string& path) {
    hide_.push_back(path);
    return *this;
}

// Each call appends its own entry, so moving and resizing the same path gives two entries in call
// order; they aren't merged.
Tier& Tier::Move(const std::string& path, const Vec& position) {
    set_.push_back({{"path", path}, {"position", Array(position)}});
    return *this;
}

Tier& Tier::Resize(const std::string& path, const Vec& scale) {
    set_.push_back({{"path", path}, {"scale", Array(scale)}});
    return *this;
}

Tier& Tier::SetMaterial(const std::string& path, const std::string& material) {
    return SetField(path, "MeshRenderer", "material", material);
}

Tier& Tier::SetField(const std::string& path, const std::string& component, const std::string& field, Json value) {
    // The field's name becomes a key beside "path" and "component", so one entry sets one field.
    set_.push_back({{"path", path}, {"component", component}, {field, std::move(value)}});
    return *this;
}

Tier& Tier::Tune(const std::string& field, double value) {
    // Keyed by field, so the last call for a name wins. Progressed relies on this to put its
    // values over those of the design.
    car_[field] = R(value);
    return *this;
}

Json Tier::json() const {
    Json json = Json::object();
    const std::pair<const char*, const Json*> parts[] = {
        {"car", &car_}, {"add", &add_}, {"set", &set_}, {"show", &show_}, {"hide", &hide_}};
    for (const auto& [key, value] : parts) {
        // Sections without content are left out, so a tier that changes nothing becomes an empty
        // object.
        if (!value->empty()) {
            json[key] = *value;
        }
    }
    return json;
}

// ---- The shared parts

namespace {

// These must match the names CarFile gives the wheels; RootComponents lists them as breakable.
constexpr const char* kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// An octagonal prism the size of the tyre: the loose wheel's collider once the car breaks.
Json WheelHull(double radius, double width) {
    Json vertices = Json::array();
    // Eight corners on each side, 16 in all, with the axle along x. For radius 0.21 and width 0.2
    // the corner at i = 1 is (±0.1, 0.148, 0.148).
    for (double side : {-width / 2, width / 2}) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            vertices.push_back(Json::array({R(side), R(radius * std::cos(a)), R(radius * std::sin(a))}));
        }
    }
    return vertices;
}

Part Wheel(const std::string& name, const Chassis& c, bool front, bool left) {
    const double radius = front ? c.frontWheelRadius : c.backWheelRadius;
    Part wheel(name);
    // The height sets the tyre's lowest point on the ground at y = -0.15: a radius of 0.21 puts
    // the centre at 0.06.
    wheel.At({left ? -c.track : c.track, radius - 0.15, front ? c.frontAxle : c.backAxle});
    if (left) {
        wheel.Turn({0, 180, 0});  // mirrored: its hub faces out
    }
    // The radius is capped before scaling, so bigger wheels don't get a bigger sphere: 0.21 counts
    // as 0.2 and gives 0.09.
    wheel.Component({{"type", "SphereCollider"}, {"radius", R(std::min(radius, 0.2) * 0.45)}});
    wheel.Component({{"type", "MeshCollider"}, {"enabled", false}, {"vertices", WheelHull(radius, c.wheelWidth)}});
    // CarVisuals refers to the front ones as "WheelFL/Tyre" and "WheelFR/Tyre", so this child is
    // made even when the hub is left out.
    Part tyre("Tyre");
    tyre.Add(CylinderPart("TyreMesh", {}, radius, c.wheelWidth, c.tyre, {0, 0, 90}));
    if (c.wheelsVisible) {
        tyre.Add(CylinderPart("Hub", {c.wheelWidth / 2, 0, 0}, radius * 0.52, 0.03, c.hub, {0, 0, 90}));
        // The hub is 0.03 thick and centred on the tyre's face, so it stands out 0.015. The bar is
        // centred there and 0.02 thick, which leaves 0.01 of it in front of the hub.
        tyre.Add(BoxPart("HubBar", {c.wheelWidth / 2 + 0.015, 0, 0}, {0.02, radius * 0.95, 0.05}, c.hubBar));
    }
    wheel.Add(tyre);
    return wheel;
}

Json Trail(double x, double z) {
    // The side is read from the sign of x, so the two calls need a track above zero to get
    // different names. "AllTrails" in RootComponents lists both. The trail lies 0.02 above the
    // ground.
    return Part(x < 0 ? "TrailL" : "TrailR")
        .At({x, -0.13, z})
        .Component({{"type", "TrailRenderer"},
                    {"alignment", "Ground"},
                    {"time", 3.0},
                    {"startWidth", 0.2},
                    {"endWidth", 0.2},
                    {"startColor", {0.36, 0.45, 0.6, 0.6}},
                    {"endColor", {0.36, 0.45, 0.6, 0}},
                    {"minVertexDistance", 0.15}})
        .json();
}

Json Smoke(double x, double z) {
    return Part(x < 0 ? "SmokeL" : "SmokeR")
        .At({x, -0.05, z})
        .Turn({-20, 180, 0})
        .Component({{"type", "ParticleSystem"},
                    {"simulationSpace", "World"},
                    {"emission", false},
                    {"rateOverTime", 0},
                    {"rateOverDistance", {4, 8}},
                    {"startLifetime", {0.45, 0.8}},
                    {"startSpeed", {0.5, 1.3}},
                    {"startSize", {0.18, 0.32}},
                    {"startColor", {{1, 1, 1, 0.65}, {0.86, 0.93, 1, 0.65}}},
                    {"endSizeMultiplier", 2.4},
                    {"endColorMultiplier", {1, 1, 1, 0}},
                    {"gravityModifier", -0.03},
                    {"maxParticles", 250},
                    {"shape", "Cone"},
                    {"shapeRadius", 0.12},
                    {"shapeAngle", 35},
                    {"soft", true}})
        .json();
}

Json Exhaust(const Chassis& c) {
    // RootComponents names this part in both "DisableOnBreak" and "DisableInAir", so a new name
    // has to be changed there too.
    return Part("Exhaust")
        .At({c.exhaustX, 0.02, c.exhaustZ})
        .Turn({-30, 180, 0})
        .Component({{"type", "ParticleSystem"},
                    {"simulationSpace", "World"},
                    {"startLifetime", {0.35, 0.55}},
                    {"startSpeed", {0.4, 0.8}},
                    {"startSize", {0.07, 0.12}},
                    {"startColor", {0.78, 0.84, 0.92, 0.5}},
                    {"endSizeMultiplier", 2.5},
                    {"endColorMultiplier", {1, 1, 1, 0}},
                    {"rateOverTime", 10},
                    {"maxParticles", 40},
                    {"shape", "Cone"},
                    {"shapeRadius", 0.02},
                    {"shapeAngle", 15},
                    {"soft", true}})
        .json();
}

Json RootComponents(const CarDesign& d) {
    const Chassis& c = d.chassis;
    // The part names in here are paths from the car's root to children that CarFile and Wheel
    // create. Renaming a child means changing it here as well.
    Json visuals{{"type", "CarVisuals"},
                 {"CarPhysics", ""},
                 {"CarBase", "CarBase"},
                 {"CarSize", ""},
                 {"FrontWheels", {"WheelFL", "WheelFR"}},
                 {"BackWheels", {"WheelRL", "WheelRR"}},
                 {"continueHelperWheelFL", "WheelFL/Tyre"},
                 {"continueHelperWheelFR", "WheelFR/Tyre"},
                 {"continueCarHidenCarParts", d.hiddenOnContinue},
                 {"DisableOnBreak", Json::array({"Shadow", "Exhaust"})},
                 {"DisableInAir", {"Exhaust"}},
                 {"AllTrails", {"TrailL", "TrailR"}},
                 {"SmokeMachines", {"SmokeL", "SmokeR"}}};
    // The design's paths follow the shadow and the exhaust, which are in the list for every car.
    for (const std::string& path : d.disableOnBreak) {
        visuals["DisableOnBreak"].push_back(path);
    }
    // A design without breakable parts still gives an empty array, so the wheels can be appended
    // either way.
    Json breakable(d.breakable);
    for (const char* wheel : kWheels) {
        breakable.push_back(wheel);
    }
    visuals["BreakableParts"] = breakable;
    Json car{{"type", "Car"}, {"centerOfMass", "CenterOfMass"}};
    // Merges the tuning keys straight into the component, beside "type" and "centerOfMass", not as
    // a nested object.
    car.update(c.tuning.ToJson());
    return Json::array(
        {Json{{"type", "Rigidbody"},
              {"mass", R(c.mass)},
              {"drag", 1.0},
              {"angularDrag", 5.0},
              {"collisionDetection", "ContinuousDynamic"}},
         Json{{"type", "BoxCollider"}, {"center", Array({0, c.collider.y / 2 - 0.15, 0})}, {"size", Array(c.collider)}},
         car,
         Json{{"type", "CarAudio"},
              {"EngineSound", "engine_loop"},
              {"TireSound", "tire_loop"},
              {"EngineRedlineSound", "redline_loop"},
              {"TimeToRedline", 1.0},
              {"EngineVolumeMultiplier", 1.0},
              {"crashSound",
               {{"volume", 1.0},
                {"minDelay", 0.1},
                {"concurrentLimit", "RestartOldest"},
                {"maxConcurrentSounds", 2},
                {"mode", "Random"},
                {"clips", {"crash_light", "crash_medium", "crash_heavy"}}}},
              {"blowoffSound",
               {{"volume", 0.9},
                {"minDelay", 0.2},
                {"concurrentLimit", "RestartOldest"},
                {"maxConcurrentSounds", 2},
                {"mode", "Random"},
                {"clips", {"blowoff"}}}}},
         visuals});
}

// Each tier drives a little better: a stronger pull, quicker and tighter turns, a wider plough.
Tier Progressed(const CarDesign& d, const Tier& looks, int tier) {
    const Chassis& c = d.chassis;
    const Progression& p = d.progression;
    // Steps count from tier 1 and multiply the chassis values, so the gains add up and don't
    // compound. Tier 3 has step 2: an acceleration of 2000 becomes 2000 * 1.08 = 2160.
    const double step = tier - 1;
    Tier result = looks;
    // Applied after the design's own changes, so these three fields replace whatever the design
    // tuned under the same names.
    result.Tune("acceleration", c.tuning.acceleration * (1 + p.acceleration * step));
    result.Tune("turnAcceleration", c.tuning.turnAcceleration * (1 + p.turnAcceleration * step));
    result.Tune("MAX_TURN_SPEED", c.tuning.MAX_TURN_SPEED * (1 + p.maxTurnSpeed * step));
    // An absolute value, not an increase: tier 3 writes 1.0 + 0.08 * 2 = 1.16. The path needs the
    // child called "Plough" in CarFile.
    result.SetField("Plough", "GrassDestroyer", "sqrRadius", R(c.ploughRadius2 + p.plough * step));
    return result;
}

}  // namespace

Json CarFile(const CarDesign& d) {
    const Chassis& c = d.chassis;
    Part base("CarBase");
    // The body must be complete before base.json() is taken below; anything added to base later
    // would be lost.
    for (const Part& part : d.body) {
        base.Add(part);
    }
    Json children = Json::array();
    children.push_back(Part("CenterOfMass").At({0, -0.1, 0}).json());
    children.push_back(Part("MagnetAttachPoint").At({0, c.roof, 0}).json());
    children.push_back(Part("Plough")
                           .At({0, -0.15, c.ploughAt})
                           .Component({{"type", "GrassDestroyer"}, {"sqrRadius", R(c.ploughRadius2)}})
                           .json());
    children.push_back(Part("RearSweep")
                           .At({0, -0.15, c.sweepAt})
                           .Component({{"type", "GrassDestroyer"}, {"sqrRadius", R(c.sweepRadius2)}})
                           .json());
    children.push_back(base.json());
    children.push_back(Wheel("WheelFL", c, true, true).json());
    children.push_back(Wheel("WheelFR", c, true, false).json());
    children.push_back(Wheel("WheelRL", c, false, true).json());
    children.push_back(Wheel("WheelRR", c, false, false).json());
    for (const Part& extra : d.extras) {
        children.push_back(extra.json());
    }
    children.push_back(Trail(-c.track, c.backAxle));
    children.push_back(Trail(c.track, c.backAxle));
    // Set 0.16 behind the rear axle, at z = -0.72 with the default chassis, while the trails start
    // at the axle itself.
    children.push_back(Smoke(-c.track, c.backAxle - 0.16));
    children.push_back(Smoke(c.track, c.backAxle - 0.16));
    children.push_back(Exhaust(c));
    // Takes the wider of the body and the outer faces of the wheels. By default the wheels win, 2
    // * 0.5 + 0.2 = 1.2 against 1.1, so the width is 1.2 * 1.55 = 1.86.
    const double shadowWidth = std::max(c.collider.x, 2 * c.track + c.wheelWidth) * 1.55;
    children.push_back(Part("Shadow")
                           .Scale({shadowWidth, 1, c.collider.z * 1.55})
                           .Component({{"type", "BlobShadow"}, {"color", {0.24, 0.33, 0.52, 1}}})
                           .json());

    // Tier 1 is the car as built above, so its entry is empty. The design's list starts at tier 2,
    // which is why index 0 is passed on as 2.
    Json tiers = Json::array({Json::object()});
    for (std::size_t i = 0; i < d.tiers.size(); ++i) {
        tiers.push_back(Progressed(d, d.tiers[i], static_cast<int>(i) + 2).json());
    }
    return Json{
        {"format", "snowsweep.car"},
        {"version", 1},
        {"object", {{"name", d.name}, {"tag", "Car"}, {"components", RootComponents(d)}, {"children", children}}},
        {"tiers", tiers}};
}

}  // namespace cargen
