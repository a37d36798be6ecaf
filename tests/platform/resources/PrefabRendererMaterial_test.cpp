/*
 * Checks how mesh renderers in a prefab get their materials. The tests build a prefab in JSON, an
 * arena whose children hold one renderer each, and read it against a library that SetUp fills with
 * the single material "Border". A renderer gives either a material's name, which is looked up in
 * that library, or a colour of its own; giving both is an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/resources/ComponentReaders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/MaterialLibrary.h"
#include "platform/resources/PrefabReader.h"

namespace {

using engine::MaterialLibrary;
using ::testing::HasSubstr;
using Json = nlohmann::json;

class PrefabRendererMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before a prefab is read, so that the reader can turn the type "MeshRenderer"
        // into a component.
        engine::ComponentReaders::Register();
        std::string error;
        ASSERT_TRUE(MaterialLibrary::Read({{"format", MaterialLibrary::kFormat},
                                           {"version", MaterialLibrary::kVersion},
                                           {"materials", {{"Border", {{"color", {1, 0, 0, 1}}}}}}},
                                          error))
            << error;
    }
    void TearDown() override { MaterialLibrary::Clear(); }

    // Takes the entry by value because it adds the type to it. The renderer is the piece's only
    // component, hence "components[0]" in the error paths.
    static Json Renderer(Json entry) {
        entry["type"] = "MeshRenderer";
        return Json{{"name", "piece"}, {"components", {entry}}};
    }
    // The pieces become the arena's children in the order given, so piece n is "children[n]" in an
    // error.
    static Json Arena(Json pieces) {
        return {{"format", engine::PrefabReader::kFormat},
                {"version", engine::PrefabReader::kVersion},
                {"object", {{"name", "arena"}, {"children", std::move(pieces)}}}};
    }
};

TEST_F(PrefabRendererMaterialTest, RenderersThatNameAMaterialShareItAndColouredOnesHaveTheirOwn) {
    std::string error;
    auto arena =
        engine::PrefabReader::Read(Arena({Renderer({{"material", "Border"}}), Renderer({{"material", "Border"}}),
                                          Renderer({{"color", {0, 1, 0, 1}}})}),
                                   error);
    ASSERT_NE(arena, nullptr) << error;
    const auto pieces = arena->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->sharedMaterial(), MaterialLibrary::Find("Border"));
    // The same pointer, not just an equal colour: a change to the material shows on both pieces.
    EXPECT_EQ(pieces[1]->sharedMaterial(), pieces[0]->sharedMaterial());
    EXPECT_EQ(pieces[2]->sharedMaterial()->color(), glm::vec4(0, 1, 0, 1));
}

TEST_F(PrefabRendererMaterialTest, AnUnknownMaterialOrANamedMaterialWithItsOwnColourIsAnError) {
    std::string error;
    // One wrong piece of each kind. The read gives no prefab, yet the error text names both
    // places, so it does not stop at the first.
    EXPECT_EQ(engine::PrefabReader::Read(
                  Arena({Renderer({{"material", "Mud"}}), Renderer({{"material", "Border"}, {"color", {1, 1, 1, 1}}})}),
                  error),
              nullptr);
    EXPECT_THAT(error, HasSubstr("children[0].components[0].material: no material \"Mud\" in the material library"));
    EXPECT_THAT(error, HasSubstr("children[1].components[0].color: a renderer with a named material"));
}

}  // namespace
