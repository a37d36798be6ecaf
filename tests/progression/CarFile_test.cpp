/*
 * Checks how a car file turns into one finished template per tier. SmallCar supplies a valid
 * document, a test changes the JSON, and CarFile::Read either returns the templates in tier order
 * or returns none and fills the error text. The first test follows changes from tier to tier, and
 * the second spoils one thing at a time and looks for the place and the reason in the message.
 */
#include "progression/CarFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/GamePrefabTypes.h"
#include "platform/scene/GameObject.h"
#include "snow/GrassDestroyer.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"

namespace {

using nlohmann::json;

// A small car: a body with a roof light, one wheel, a plough volume and the links the game needs.
json SmallCar() {
    // The error cases depend on this layout. Wheel is object.children[3] and has no components,
    // acceleration and turnAcceleration are set while MAX_SPEED is not, and the single empty tier
    // makes an appended one tiers[1].
    return json::parse(R"({
      "format": "snowsweep.car", "version": 1,
      "object": {"name": "Pebble", "tag": "Car",
        "components": [
          {"type": "Car", "centerOfMass": "CenterOfMass", "acceleration": 2000, "turnAcceleration": 90},
          {"type": "CarVisuals", "CarBase": "CarBase", "BreakableParts": ["CarBase/Body"]}],
        "children": [
          {"name": "CenterOfMass"},
          {"name": "Plough", "components": [{"type": "GrassDestroyer", "sqrRadius": 1.0}]},
          {"name": "CarBase", "children": [
            {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "box", "color": [1, 0, 0, 1]}],
             "children": [{"name": "RoofLight"}]}]},
          {"name": "Wheel"}]},
      "tiers": [{}]
    })");
}

class CarFileTest : public ::testing::Test {
protected:
    void SetUp() override { GamePrefabTypes::Register(); }

    static CarFile::Templates Read(const json& document, std::string& error) { return CarFile::Read(document, error); }
    // Paths start below the car's root, as in "CarBase/Body". A missing part gives null, which the
    // tests use to check that a part is absent.
    static const engine::GameObject* Part(const engine::GameObject& car, const char* path) {
        const engine::Transform* found = car.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
};

// Tier 2 sets acceleration to 2100 and tier 3 does not mention it, yet tier 3 must read 2100,
// while tier 1 keeps the file's 2000. Changes flow forward only: the light hidden in tier 3 is
// still active in tier 2.
TEST_F(CarFileTest, EachTierAppliesItsChangesOnTopOfTheTierBefore) {
    json file = SmallCar();
    file["tiers"] = json::parse(R"([
      {},
      {"car": {"acceleration": 2100},
       "add": [{"parent": "CarBase", "object": {"name": "Spoiler"}, "breakable": true}]},
      {"car": {"turnAcceleration": 99},
       "hide": ["CarBase/Body/RoofLight"],
       "set": [{"path": "Wheel", "scale": [1.3, 1, 1]},
               {"path": "Plough", "component": "GrassDestroyer", "sqrRadius": 1.2}]}
    ])");
    std::string error;
    const CarFile::Templates tiers = Read(file, error);
    ASSERT_EQ(tiers.size(), 3u) << error;

    const Car& first = *tiers[0]->GetComponent<Car>();
    const Car& third = *tiers[2]->GetComponent<Car>();
    EXPECT_FLOAT_EQ(first.acceleration, 2000.0f);
    EXPECT_FLOAT_EQ(third.acceleration, 2100.0f) << "tier 2's change carries on";
    EXPECT_FLOAT_EQ(third.turnAcceleration, 99.0f);
    EXPECT_EQ(Part(*tiers[0], "CarBase/Spoiler"), nullptr);
    EXPECT_NE(Part(*tiers[2], "CarBase/Spoiler"), nullptr);
    // CarBase/Body from the file plus the spoiler, which "breakable": true adds to the list.
    EXPECT_EQ(tiers[1]->GetComponent<CarVisuals>()->BreakableParts.size(), 2u);
    EXPECT_TRUE(Part(*tiers[1], "CarBase/Body/RoofLight")->activeSelf());
    EXPECT_FALSE(Part(*tiers[2], "CarBase/Body/RoofLight")->activeSelf());
    EXPECT_FLOAT_EQ(Part(*tiers[2], "Wheel")->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(Part(*tiers[2], "Plough")->GetComponent<GrassDestroyer>()->sqrRadius, 1.2f);
    EXPECT_FLOAT_EQ(Part(*tiers[1], "Plough")->GetComponent<GrassDestroyer>()->sqrRadius, 1.0f);
}

TEST_F(CarFileTest, AnUnusableFileSaysWhereAndWhy) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Messages count in two ways. A fault in a change entry is placed by its JSON index, so the
    // appended entry is tiers[1]; a fault found while building the car is placed by tier number
    // from 1, so the same entry is tier 2 in the last case.
    const std::vector<Case> cases = {
        {"another format", [](json& f) { f["format"] = "snowsweep.prefab"; }, "\"format\" must be \"snowsweep.car\""},
        {"no tiers", [](json& f) { f.erase("tiers"); }, "\"tiers\" must be a list with one entry per tier"},
        {"no centre of mass", [](json& f) { f["object"]["components"][0].erase("centerOfMass"); },
         "tier 1: the root object needs a Car component with a \"centerOfMass\""},
        {"a broken part",
         [](json& f) { f["object"]["children"][3]["components"] = json::parse(R"([{"type": "Warp"}])"); },
         "tier 1: object.children[3].components[0]: unknown component type \"Warp\""},
        {"an unknown change",
         [](json& f) {
             f["tiers"].push_back({{"paint", "red"}});
         },
         "tiers[1].paint: unknown change (expected car, set, show, hide or add)"},
        {"a misspelt field",
         [](json& f) {
             f["tiers"].push_back(
                 json::parse(R"({"set": [{"path": "Plough", "component": "GrassDestroyer", "sqrRadiu": 2}]})"));
         },
         "tiers[1].set[0].sqrRadiu: the car sets no such field to change here"},
        {"tuning the file does not set",
         [](json& f) {
             // A tier may change just the fields the car already sets. MAX_SPEED is absent from
             // SmallCar's Car, so it is refused in the same way as the misspelt sqrRadiu above.
             f["tiers"].push_back({{"car", {{"MAX_SPEED", 30}}}});
         },
         "tiers[1].car.MAX_SPEED: the car sets no such field to change here"},
        {"a part that is not there",
         [](json& f) {
             // The inner braces make a one-element JSON array, which is why the message points at
             // show[0].
             f["tiers"].push_back({{"show", {"CarBase/Nope"}}});
         },
         "tiers[1].show[0]: no object \"CarBase/Nope\" in this car"},
        {"an object field",
         [](json& f) { f["tiers"].push_back(json::parse(R"({"set": [{"path": "Wheel", "tag": "Obstacle"}]})")); },
         "tiers[1].set[0].tag: an object changes only its position, rotation and scale"},
        {"a component the part lacks",
         [](json& f) {
             f["tiers"].push_back(
                 json::parse(R"({"set": [{"path": "Wheel", "component": "Car", "acceleration": 1}]})"));
         },
         "tiers[1].set[0].component: the object has no component \"Car\""},
        {"an added part with no parent",
         [](json& f) {
             f["tiers"].push_back(json::parse(R"({"add": [{"parent": "Roof", "object": {"name": "X"}}]})"));
         },
         "tiers[1].add[0].parent: no object \"Roof\" in this car"},
        {"a later tier that does not read",
         [](json& f) { f["tiers"].push_back(json::parse(R"({"set": [{"path": "Wheel", "scale": "big"}]})")); },
         "tier 2: object.children[3].scale: expected [x, y, z]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json file = SmallCar();
        c.spoil(file);
        std::string error;
        // One fault empties the whole result. In the last case tier 1 is fine by itself, but it is
        // not returned either.
        EXPECT_TRUE(Read(file, error).empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
