/*
 * Checks that a prefab document becomes a tree of game objects with components and links, and that
 * faults are reported with their path in the document. Each component type is registered under a
 * name with a function that adds the component and reads its fields. Links are written in the
 * document as object paths and arrive as pointers into the finished tree. The tests build
 * documents with Doc(), call Read and look at either the tree or the error text, so registration
 * has to come before Read.
 */
#include <gtest/gtest.h>

#include "platform/resources/PrefabReader.h"
#include "platform/scene/Layers.h"

namespace {

using engine::GameObject;
using engine::PrefabReader;

// A component with one field of each basic kind: number, vector, link to an object and link to a
// component. The pointers do not own what they point to, and the defaults are what a field keeps
// when the document leaves it out.
class Wheelbase : public engine::Behaviour<Wheelbase> {
public:
    float grip = 1.0f;
    glm::vec3 offset{0.0f};
    GameObject* marker = nullptr;
    Wheelbase* twin = nullptr;
};

// Lists of links, and records that carry links of their own.
class Axles : public engine::Behaviour<Axles> {
public:
    struct Axle {
        Wheelbase* hub = nullptr;
        float width = 0.0f;
    };
    std::vector<GameObject*> wheels;
    std::vector<Wheelbase*> hubs;
    std::vector<Axle> axles;
};

class PrefabReaderTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite; the registry is static, so the type stays
    // known to all of them. The function passes its fields by reference, and the reader writes
    // into the component itself.
    static void SetUpTestSuite() {
        PrefabReader::RegisterComponent("Wheelbase", [](GameObject& o, engine::PrefabFields& f) {
            auto& w = o.AddComponent<Wheelbase>();
            f.Read("grip", w.grip);
            f.Read("offset", w.offset);
            f.ReadObject("marker", w.marker);
            f.ReadComponent("twin", w.twin);
        });
    }
    // Called by two tests, so registering the same name again in one process must be accepted.
    static void RegisterAxles() {
        PrefabReader::RegisterComponent("Axles", [](GameObject& o, engine::PrefabFields& f) {
            auto& a = o.AddComponent<Axles>();
            f.ReadObjects("wheels", a.wheels);
            f.ReadComponents("hubs", a.hubs);
            // The inner function reads one record of the list. Its fields can be links too, looked
            // up by path like those of a component.
            f.ReadRecords("axles", a.axles, [](engine::PrefabFields& item, Axles::Axle& axle) {
                item.ReadComponent("hub", axle.hub);
                item.Read("width", axle.width);
            });
        });
    }
    // Wraps a root object in a valid header, so that a test using it can fail only on the object's
    // own content.
    static nlohmann::json Doc(nlohmann::json object) {
        return {{"format", "snowsweep.prefab"}, {"version", 1}, {"object", std::move(object)}};
    }
};

TEST_F(PrefabReaderTest, BuildsTheTreeWithTransformsComponentsAndLinks) {
    // In these brace lists, pairs that start with a text become a JSON object, and a further pair
    // of braces around them makes an array, which is why a single component sits in so many
    // braces. The root's component points down the tree: paths leave out the root's own name, so
    // "Body/Marker" is the child of a child of Car.
    auto doc = Doc({{"name", "Car"},
                    {"tag", "Car"},
                    {"components", {{{"type", "Wheelbase"}, {"grip", 2.5}, {"marker", "Body/Marker"}, {"twin", "Body"}}}},
                    {"children",
                     {{{"name", "Body"},
                       {"layer", "Grass"},
                       {"position", {1, 2, 3}},
                       {"rotation", {0, 90, 0}},
                       {"components", {{{"type", "Wheelbase"}}}},
                       {"children", {{{"name", "Marker"}, {"active", false}}}}}}}});
    std::string error;
    auto car = PrefabReader::Read(doc, error);
    ASSERT_TRUE(car) << error;
    EXPECT_EQ(car->tag(), "Car");
    GameObject& body = *car->children()[0];
    EXPECT_EQ(body.layer(), engine::Layers::kGrass);
    EXPECT_EQ(body.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(body.transform().localEulerAngles().y, 90.0f, 1e-3f);
    auto* wheelbase = car->GetComponent<Wheelbase>();
    EXPECT_FLOAT_EQ(wheelbase->grip, 2.5f);
    EXPECT_EQ(wheelbase->offset, glm::vec3(0.0f)) << "an absent field keeps the default";
    // The link leads to the very object in the tree, not a copy, and it resolves even though that
    // object is inactive.
    EXPECT_EQ(wheelbase->marker, body.children()[0].get());
    EXPECT_FALSE(wheelbase->marker->activeSelf());
    EXPECT_EQ(wheelbase->twin, body.GetComponent<Wheelbase>());
}

TEST_F(PrefabReaderTest, EveryProblemIsNamedWithItsPlace) {
    struct Case {
        nlohmann::json doc;
        std::string expected;
    };
    // The expected texts are searched for inside the error, so the message may say more than is
    // listed here. Places count from "object", the root, with list positions from 0:
    // "object.children[0].position" is the position of the root's first child.
    const std::vector<Case> cases{
        {{{"format", "other"}}, "\"format\" must be \"snowsweep.prefab\""},
        {{{"format", 1}, {"version", 1}}, "\"format\" must be \"snowsweep.prefab\""},  // once thrown, not reported
        {{{"format", "snowsweep.prefab"}, {"version", 2}, {"object", nlohmann::json::object()}}, "\"version\" must be 1"},
        {Doc({{"tag", "x"}}), "object: an object needs a \"name\" text"},
        {Doc({{"name", "a"}, {"components", {{{"type", "Jetpack"}}}}}), "object.components[0]: unknown component type \"Jetpack\""},
        {Doc({{"name", "a"}, {"components", {{{"type", "Wheelbase"}, {"grip", "high"}}}}}),
         "object.components[0].grip: expected a number"},
        {Doc({{"name", "a"}, {"children", {{{"name", "b"}, {"position", {1, 2}}}}}}),
         "object.children[0].position: expected [x, y, z]"},
        {Doc({{"name", "a"}, {"components", {{{"type", "Wheelbase"}, {"marker", "Nowhere"}}}}}),
         "object.components[0].marker: no object \"Nowhere\" in this prefab"},
        {Doc({{"name", "a"}, {"layer", "Lava"}}), "object.layer: expected the name of a layer"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PrefabReader::Read(c.doc, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(PrefabReaderTest, ListsOfLinksAndRecordsResolveInOrder) {
    RegisterAxles();
    const nlohmann::json wheel = {{"name", "Left"}, {"components", {{{"type", "Wheelbase"}}}}};
    // A copy of the left wheel under another name, so the two objects differ in nothing but what
    // the paths look for.
    auto right = wheel;
    right["name"] = "Right";
    // The tree has Left before Right while "wheels" lists Right first, so the check below can tell
    // list order from tree order. The second axle has no "hub", and its width is a whole number
    // read into a float.
    auto doc = Doc({{"name", "Car"},
                    {"components", {{{"type", "Axles"},
                                     {"wheels", {"Right", "Left"}},
                                     {"hubs", {"Left"}},
                                     {"axles", {{{"hub", "Right"}, {"width", 1.5}}, {{"width", 2}}}}}}},
                    {"children", {wheel, right}}});
    std::string error;
    auto car = PrefabReader::Read(doc, error);
    ASSERT_TRUE(car) << error;
    GameObject& left = *car->children()[0];
    GameObject& rightWheel = *car->children()[1];
    const auto& axles = *car->GetComponent<Axles>();
    EXPECT_EQ(axles.wheels, (std::vector<GameObject*>{&rightWheel, &left}));
    EXPECT_EQ(axles.hubs, std::vector<Wheelbase*>{left.GetComponent<Wheelbase>()});
    ASSERT_EQ(axles.axles.size(), 2u);
    EXPECT_EQ(axles.axles[0].hub, rightWheel.GetComponent<Wheelbase>());
    EXPECT_FLOAT_EQ(axles.axles[0].width, 1.5f);
    EXPECT_EQ(axles.axles[1].hub, nullptr) << "an absent link stays empty";
}

TEST_F(PrefabReaderTest, AProblemInAListNamesTheItem) {
    RegisterAxles();
    struct Case {
        nlohmann::json axles;
        std::string expected;
    };
    // Each case goes in as the single component of an object "a" without children. So "Left" could
    // not be found either, but the second case looks for the complaint about item 1, the number
    // where a path belongs. The fourth shows that an object which exists but lacks the component
    // gets a different message from a path that leads nowhere.
    const std::vector<Case> cases{
        {{{"type", "Axles"}, {"wheels", "Left"}}, "object.components[0].wheels: expected a list of paths"},
        {{{"type", "Axles"}, {"wheels", {"Left", 3}}}, "object.components[0].wheels[1]: expected a path"},
        {{{"type", "Axles"}, {"wheels", {"Nowhere"}}}, "object.components[0].wheels[0]: no object \"Nowhere\""},
        {{{"type", "Axles"}, {"hubs", {""}}}, "object.components[0].hubs[0]: the object \"a\" has no such component"},
        {{{"type", "Axles"}, {"axles", {{{"width", "wide"}}}}}, "object.components[0].axles[0].width: expected a number"},
        {{{"type", "Axles"}, {"axles", {7}}}, "object.components[0].axles[0]: expected an object of fields"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PrefabReader::Read(Doc({{"name", "a"}, {"components", {c.axles}}}), error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
