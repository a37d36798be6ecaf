#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The pieces every car of the collection is built from: parts made of the prefab reader's primitive
// meshes, the chassis that every car shares (body collider, wheels, tracks, smoke, clearing volumes,
// centre of mass, magnet point, shadow), and the changes a tier makes.
namespace cargen {

using Json = nlohmann::ordered_json;

struct Vec {
    double x = 0, y = 0, z = 0;
};

// Three decimals: enough for content, and the files stay free of binary noise.
double R(double value);
Json Array(const Vec& v);

// One object of the prefab tree.
class Part {
public:
    explicit Part(std::string name);

    Part& At(const Vec& position);
    Part& Turn(const Vec& euler);
    Part& Scale(const Vec& scale);
    Part& Hidden();
    // Renderers with a material of the content's library.
    Part& Box(const Vec& size, const std::string& material);
    Part& RoundedBox(const Vec& size, double rounding, const std::string& material);
    Part& Cylinder(double radius, double height, const std::string& material, int segments = 12);
    Part& Cone(double radius, double height, const std::string& material, int segments = 12);
    Part& Sphere(double radius, const std::string& material, int segments = 12, int rings = 8);
    Part& BoxCollider(const Vec& center, const Vec& size);
    Part& Component(Json component);
    Part& Add(const Part& child);

    const std::string& name() const { return name_; }
    Json json() const;

private:
    Part& Mesh(Json renderer, const std::string& material);

    std::string name_;
    Json transform_ = Json::object();
    Json components_ = Json::array();
    std::vector<Json> children_;
};

// Shorthands for a part that is one renderer.
Part BoxPart(const std::string& name, const Vec& at, const Vec& size, const std::string& material);
Part RoundedPart(const std::string& name, const Vec& at, const Vec& size, double rounding, const std::string& material);
Part CylinderPart(const std::string& name, const Vec& at, double radius, double height, const std::string& material,
                  const Vec& turn = {});
Part SpherePart(const std::string& name, const Vec& at, double radius, const std::string& material,
                const Vec& scale = {1, 1, 1});
Part ConePart(const std::string& name, const Vec& at, double radius, double height, const std::string& material,
              const Vec& turn = {});

// The driving model's tuning; every car file sets all of it, so its tiers may change any of it.
struct Tuning {
    double acceleration = 2000;
    double turnAcceleration = 90;
    double distToGround = 0.55;
    double MAX_TURN_SPEED = 360;
    double MAX_SPEED = 20;
    double MaxSpeedMultiplierWhenTurning = 1;
    double MSMultiplierAfter = 0;
    double AccelerationBoostOnTurn = 2;
    double SinOffsetWhenTurning = 25;
    double MaxResetTimeAfterTurning = 0.5;
    double MinResetTime = 0.1;
    double ResetStrength = 0.08;
    double SlowDownAfterTurn = 0.75;
    double ReAccelerationAfterTurn = 1.25;
    double ReAccelerationAfterTurnIfDriftingMIN = 1.25;
    double ReAccelerationAfterTurnIfDriftingMAX = 1.25;
    double AccelerationDropOnEngineStart = 0.5;
    double AccelProgressionTime = 2.5;

    Json ToJson() const;
};

// The measures from which the shared parts of a car are laid out. The ground is at y = -0.15 (the
// bottom of the body collider); z points forward.
struct Chassis {
    Vec collider{1.1, 0.6, 1.9};
    double frontWheelRadius = 0.21;
    double backWheelRadius = 0.21;
    double wheelWidth = 0.2;
    double track = 0.5;  // x of the wheel centres
    double frontAxle = 0.56;
    double backAxle = -0.56;
    double roof = 0.62;  // the top, where the magnet takes hold
    double ploughAt = 0.95;
    double ploughRadius2 = 1.0;
    double sweepAt = -0.6;
    double sweepRadius2 = 0.7;
    double exhaustX = 0.3;
    double exhaustZ = -0.92;
    bool wheelsVisible = true;  // tracked vehicles hide their rollers' hubs inside the tracks
    std::string tyre = "CarTyre";
    std::string hub = "CarHub";
    std::string hubBar = "CarBladeYellow";
    Tuning tuning;
    double mass = 100;
};

// What one tier changes from the tier before (see CarFile in the game for the format).
class Tier {
public:
    Tier& Add(const std::string& parent, const Part& part, bool breakable = false);
    Tier& Show(const std::string& path);
    Tier& Hide(const std::string& path);
    Tier& Move(const std::string& path, const Vec& position);
    Tier& Resize(const std::string& path, const Vec& scale);
    Tier& SetMaterial(const std::string& path, const std::string& material);
    Tier& SetField(const std::string& path, const std::string& component, const std::string& field, Json value);
    Tier& Tune(const std::string& field, double value);

    Json json() const;

private:
    Json add_ = Json::array();
    Json set_ = Json::array();
    Json show_ = Json::array();
    Json hide_ = Json::array();
    Json car_ = Json::object();
};

// How each tier drives a little better than the one before.
struct Progression {
    double acceleration = 0.04;  // share added per tier
    double turnAcceleration = 0.06;
    double maxTurnSpeed = 0.02;
    double plough = 0.08;  // added to the plough's squared radius per tier
};

// A car of the collection: its shared measures, its own body parts, and its tiers from tier 2 on.
struct CarDesign {
    std::string name;
    Chassis chassis;
    std::vector<Part> body;                     // children of CarBase, the part that leans in turns
    std::vector<std::string> breakable;         // besides the four wheels, paths from the root
    std::vector<std::string> hiddenOnContinue;  // hidden by the continue screen's car display
    std::vector<std::string> disableOnBreak;    // besides the shadow and the exhaust
    std::vector<Part> extras;                   // more children of the root (springs, ...)
    std::vector<Tier> tiers;
    Progression progression;
};

// The car file of a design: {"format": "snowsweep.car", "version": 1, "object": ..., "tiers": [...]}.
Json CarFile(const CarDesign& design);

// A sprung antenna with a pom-pom, like the one every small car waves.
Part Antenna(const Vec& at, double height, const std::string& pom);

}  // namespace cargen
