/*
 * Checks the static material library: reading it from JSON, finding materials by name, and what a
 * name gives after a failed read. Find hands out one shared object for a name, so the tests
 * compare pointers as well as fields. Once a whole library is read, an unknown name gives null;
 * after a read or load that reported an error, it gives a plain white material instead.
 */
#include "platform/resources/MaterialLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/resources/Paths.h"

namespace {

using engine::MaterialLibrary;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Puts the entries under a matching format and version, so a test can break an entry while the
// header stays right.
Json Library(Json materials) {
    return {{"format", MaterialLibrary::kFormat},
            {"version", MaterialLibrary::kVersion},
            {"materials", std::move(materials)}};
}

class MaterialLibraryTest : public ::testing::Test {
protected:
    // The library is static, so without this the next test would still find the materials of the
    // last one.
    void TearDown() override { MaterialLibrary::Clear(); }
};

TEST_F(MaterialLibraryTest, EachNameIsOneSharedMaterialWithTheFieldsOfItsEntry) {
    std::string error;
    ASSERT_TRUE(
        MaterialLibrary::Read(Library({{"Ice", {{"color", {0.5, 0.8, 1, 1}}}},
                                       {"Glass", {{"transparent", true}, {"lit", false}, {"doubleSided", true}}},
                                       {"Snow", {{"instancing", true}, {"flatShading", false}}}}),
                              error))
        << error;
    const auto ice = MaterialLibrary::Find("Ice");
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(MaterialLibrary::Find("Ice"), ice);
    EXPECT_EQ(ice->name(), "Ice");
    EXPECT_EQ(ice->color(), glm::vec4(0.5f, 0.8f, 1.0f, 1.0f));
    EXPECT_FALSE(ice->transparent());
    const auto glass = MaterialLibrary::Find("Glass");
    EXPECT_TRUE(glass->transparent());
    EXPECT_FALSE(glass->lit);
    EXPECT_TRUE(glass->doubleSided);
    EXPECT_TRUE(MaterialLibrary::Find("Snow")->enableInstancing);
    EXPECT_FALSE(MaterialLibrary::Find("Snow")->flatShading);
    EXPECT_EQ(MaterialLibrary::Find("Mud"), nullptr);
}

// Holds only after a read or load has failed. The second Find must return the same object, so a
// plain material is kept and shared just like one that was read.
void ExpectPlain(const char* name) {
    SCOPED_TRACE(name);
    const auto plain = MaterialLibrary::Find(name);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(MaterialLibrary::Find(name), plain);
    EXPECT_EQ(plain->name(), name);
    EXPECT_EQ(plain->color(), glm::vec4(1.0f));
    EXPECT_FALSE(plain->transparent());
    EXPECT_TRUE(plain->enableInstancing) << "the snow is drawn instanced";
}

// A damaged library still gives every name a material, so the stages that name them still load.
TEST_F(MaterialLibraryTest, ABadEntryIsReportedWithItsPlaceAndTheOthersStay) {
    std::string error;
    // Two entries are wrong: a colour of two numbers instead of four, and a number in place of an
    // object. Both turn up in one error text, so reading goes on past the first.
    EXPECT_FALSE(MaterialLibrary::Read(
        Library({{"Ice", {{"color", {1, 1}}}}, {"Rock", {{"color", {0.4, 0.4, 0.4, 1}}}}, {"Odd", 3}}), error));
    EXPECT_THAT(error, HasSubstr("materials.Ice.color"));
    EXPECT_THAT(error, HasSubstr("materials.Odd"));
    ExpectPlain("Ice");
    ExpectPlain("Mud");
    EXPECT_EQ(MaterialLibrary::Find("Rock")->color(), glm::vec4(0.4f, 0.4f, 0.4f, 1.0f));

    EXPECT_FALSE(MaterialLibrary::Read({{"format", "snowsweep.prefab"}, {"version", 1}}, error));
    EXPECT_THAT(error, HasSubstr("\"format\" must be \"snowsweep.materials\""));
    // Rock was grey after the read above; white here shows that a refused library keeps nothing of
    // the one before it.
    ExpectPlain("Rock");
    EXPECT_FALSE(MaterialLibrary::Load("/nonexistent/materials.json", error));
    EXPECT_EQ(error, "cannot open the file");
    ExpectPlain("Ground");

    ASSERT_TRUE(MaterialLibrary::Read(Library({{"Rock", Json::object()}}), error)) << error;
    EXPECT_EQ(MaterialLibrary::Find("Mud"), nullptr) << "a whole library names what it lacks";
}

TEST_F(MaterialLibraryTest, TheShippedLibraryIsReadOnFirstUse) {
    // Nothing was read in this test, so Find itself has to load the file.
    EXPECT_NE(MaterialLibrary::Find("Ground"), nullptr) << (engine::Paths::ContentDir() / MaterialLibrary::kFileName);
}

}  // namespace
