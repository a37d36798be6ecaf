/*
 * Covers which material a mesh renderer draws with, its world bounds, the list of active
 * renderers, and the named properties of a material. The fixture gives all its renderers the same
 * box and the same material, so that a change leaking from one renderer to another becomes
 * visible.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

class MeshRendererTest : public rendertest::SceneTest {
protected:
    MeshRenderer& Renderer(const char* name) {
        return scene.CreateObject(name).AddComponent<MeshRenderer>(box, shared);
    }

    std::shared_ptr<engine::Mesh> box = engine::MeshFactory::Box();
    std::shared_ptr<Material> shared = Material::Create("ground", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
};

TEST_F(MeshRendererTest, MaterialGivesThisRendererItsOwnCopyOnceAndSharedMaterialThenReturnsIt) {
    MeshRenderer& a = Renderer("a");
    MeshRenderer& b = Renderer("b");
    EXPECT_EQ(a.sharedMaterial(), shared);

    // The first call makes the copy and puts it in place of the shared material for this renderer
    // alone.
    const auto own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    EXPECT_EQ(a.sharedMaterial(), own);
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(own->name(), "ground");

    // Changing the shared material reaches every renderer still sharing it.
    shared->SetColor({0, 0, 1, 1});
    EXPECT_EQ(b.sharedMaterial()->color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(a.material()->color(), glm::vec4(1, 0, 0, 1));

    // Assigning a shared material drops the copy; asking again copies the new one.
    a.SetSharedMaterial(shared);
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_NE(a.material(), shared);
}

TEST_F(MeshRendererTest, AnInstantiatedRendererSharesTheOriginalsMaterialUntilItAsksForItsOwn) {
    MeshRenderer& original = Renderer("original");
    const auto own = original.material();
    auto& copyObject = scene.Instantiate(original.gameObject());
    MeshRenderer& copy = *copyObject.GetComponent<MeshRenderer>();
    // The instance starts from the original's private copy, not from the material the fixture
    // made.
    EXPECT_EQ(copy.sharedMaterial(), own);
    EXPECT_NE(copy.material(), own);
    // The instance asking for its own material must not replace the original's.
    EXPECT_EQ(original.material(), own);
}

TEST_F(MeshRendererTest, BoundsFollowTheObjectIntoWorldSpaceAndOnlyEnabledRenderersAreListed) {
    MeshRenderer& r = Renderer("r");
    r.transform().SetPosition({10, 0, 0});
    r.transform().SetLocalScale({2, 4, 6});
    r.transform().SetEulerAngles({0, 90, 0});
    const engine::Bounds b = r.bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    // The quarter turn about Y swaps the scaled x and z extents, so 2, 4, 6 becomes 6, 4, 2 along
    // the world axes.
    EXPECT_NEAR(b.size().x, 6.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);

    EXPECT_EQ(MeshRenderer::All(), std::vector<MeshRenderer*>{&r});
    r.SetEnabled(false);
    EXPECT_TRUE(MeshRenderer::All().empty());
    // Enabled again first, so that the empty list at the end is due to the destruction and not to
    // the disabled state.
    r.SetEnabled(true);
    scene.Destroy(r.gameObject());
    scene.RemoveDestroyed();
    EXPECT_TRUE(MeshRenderer::All().empty());
}

TEST(MaterialProperties, NamedValuesReadBackAndColorAndMainTextureAreTheBuiltInOnes) {
    Material m("m");
    EXPECT_EQ(m.GetFloat("_Ratio"), 0.0f);
    // An unset float reads as 0, so only HasFloat can tell it from a stored 0.
    EXPECT_FALSE(m.HasFloat("_Ratio"));
    m.SetFloat("_Ratio", 0.25f);
    m.SetFloat("_Ratio", 0.75f);
    EXPECT_EQ(m.GetFloat("_Ratio"), 0.75f);
    // This name reaches the same value as color(), just as "_MainTex" reaches mainTexture() below.
    m.SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_EQ(m.color(), glm::vec4(1, 0, 0, 0.5f));
    m.SetColor(Material::kColorOverlay, {0, 1, 0, 1});
    EXPECT_EQ(m.GetColor("_ColorOverlay"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m.GetColor("_Missing"), glm::vec4(0.0f));
    const auto texture = engine::Texture::SoftDisc(4);
    m.SetTexture("_MainTex", texture);
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.GetTexture("_TexB"), nullptr);
    Material copy = m;
    // The copy carries the named values along, and it refers to the same texture object.
    EXPECT_EQ(copy.GetFloat("_Ratio"), 0.75f);
    EXPECT_EQ(copy.mainTexture(), texture);
}

}  // namespace
