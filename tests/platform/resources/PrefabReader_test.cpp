#include <gtest/gtest.h>

#include "platform/resources/PrefabReader.h"
#include "platform/scene/Layers.h"

namespace {

using engine::GameObject;
using engine::PrefabReader;

class Wheelbase : public engine::Behaviour<Wheelbase> {
public:
    float grip = 1.0f;
    glm::vec3 offset{0.0f};
    GameObject* marker = nullptr;
    Wheelbase* twin = nullptr;
};

class PrefabReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PrefabReader::RegisterComponent("Wheelbase", [](GameObject& o, engine::PrefabFields& f) {
            auto& w = o.AddComponent<Wheelbase>();
            f.Read("grip", w.grip);
            f.Read("offset", w.offset);
            f.ReadObject("marker", w.marker);
            f.ReadComponent("twin", w.twin);
        });
    }
    static nlohmann::json Doc(nlohmann::json object) {
        return {{"format", "snowsweep.prefab"}, {"version", 1}, {"object", std::move(object)}};
    }
};

TEST_F(PrefabReaderTest, BuildsTheTreeWithTransformsComponentsAndLinks) {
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
    EXPECT_EQ(wheelbase->marker, body.children()[0].get());
    EXPECT_FALSE(wheelbase->marker->activeSelf());
    EXPECT_EQ(wheelbase->twin, body.GetComponent<Wheelbase>());
}

TEST_F(PrefabReaderTest, EveryProblemIsNamedWithItsPlace) {
    struct Case {
        nlohmann::json doc;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{{"format", "other"}}, "\"format\" must be \"snowsweep.prefab\""},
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

}  // namespace
