/*
 * Lays copies of a small template object with ObjectLine and checks their number, parent and local
 * positions. The fixture builds the template and an active scene, each test sets the line's public
 * fields, and UpdateObjects() then makes the copies follow them. Destroyed objects leave the scene
 * in RemoveDestroyed(), so the test of Destroy() looks both before and after that call.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "snow/ObjectLine.h"
#include "support/LogCapture.h"

namespace {

class ObjectLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        post = engine::GameObject::CreateTemplate("post");
        auto mesh = std::make_shared<engine::Mesh>("post");
        // Y runs from -0.3 to 0.5, so the mesh is 0.8 high, and half of that gives the -0.4
        // expected of the lowered copies.
        mesh->SetVertices({{-0.1f, -0.3f, -0.1f}, {0.1f, 0.5f, 0.1f}, {0.0f, 0.0f, 0.0f}});
        mesh->SetIndices({0, 1, 2});
        mesh->Apply();
        post->AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create("post"));
        scene.Activate();
        line = &scene.CreateObject("line").AddComponent<ObjectLine>();
        line->objectTemplate = post.get();
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const engine::GameObject* copy : line->objects) {
            xs.push_back(copy->transform().localPosition().x);
        }
        return xs;
    }

    // Declared before the scene so that it is destroyed after it: the line holds a raw pointer to
    // this template.
    std::unique_ptr<engine::GameObject> post;
    engine::Scene scene{"line"};
    ObjectLine* line = nullptr;
};

TEST_F(ObjectLineTest, LaysCentredCopiesAndLowersThemByHalfTheMeshHeight) {
    line->length = 4;
    line->UpdateObjects();
    ASSERT_EQ(line->objects.size(), 4u);
    EXPECT_EQ(line->gameObject().children().size(), 4u);
    // Four copies 0.5 apart take up 2.0, so the row starts at -1.0 and its last copy stands at
    // 0.5, not at 1.0.
    EXPECT_EQ(Xs(), (std::vector<float>{-1.0f, -0.5f, 0.0f, 0.5f}));
    for (const engine::GameObject* copy : line->objects) {
        EXPECT_EQ(copy->transform().parent(), &line->transform());
        EXPECT_FLOAT_EQ(copy->transform().localPosition().y, -0.4f);
        EXPECT_EQ(copy->transform().localPosition().z, 0.0f);
    }
}

TEST_F(ObjectLineTest, KeepsSurplusCopiesAndTreatsNegativeLengthAsNone) {
    line->length = 3;
    line->center = false;
    line->centerVertical = false;
    line->distance = 2.0f;
    line->UpdateObjects();
    // The negative length is written back as 0, yet the three copies laid before stay in the list
    // at their old places.
    line->length = -2;
    line->UpdateObjects();
    EXPECT_EQ(line->length, 0);
    EXPECT_EQ(Xs(), (std::vector<float>{0.0f, 2.0f, 4.0f}));
    EXPECT_EQ(line->objects[0]->transform().localPosition().y, 0.0f);
}

TEST_F(ObjectLineTest, DestroyRemovesAtTheEndOfTheFrameAndTheLineMakesANewCopy) {
    line->length = 2;
    line->UpdateObjects();
    engine::GameObject* first = line->objects[0];
    line->Destroy(*first);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(line->gameObject().children().size(), 2u) << "still there until the frame ends";
    // The pointer first must not be used after this call, which takes the object out of the scene.
    scene.RemoveDestroyed();
    EXPECT_EQ(line->gameObject().children().size(), 1u);
    line->UpdateObjects();
    EXPECT_EQ(line->objects.size(), 2u);
    EXPECT_EQ(line->gameObject().children().size(), 2u);
}

TEST_F(ObjectLineTest, WithoutATemplateItMakesNothingAndSaysSo) {
    line->objectTemplate = nullptr;
    line->length = 2;
    LogCapture log;
    line->UpdateObjects();
    EXPECT_TRUE(line->objects.empty());
    EXPECT_TRUE(log.Contains("no template object"));
}

}  // namespace
