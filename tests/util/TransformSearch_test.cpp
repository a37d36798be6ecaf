/*
 * Checks two searches through a transform tree: collecting the objects with a tag, and finding one
 * descendant by name or path. Each test builds a small tree in which several objects could match,
 * so the result shows the order of the search and not just that something was found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "util/TransformDeepChildExtension.h"
#include "util/TransformExtensions.h"

namespace {

using engine::GameObject;

class TransformSearch : public ::testing::Test {
protected:
    // Without a parent the object becomes a root; the default tag keeps it out of tag searches.
    GameObject& Add(const char* name, GameObject* parent, const char* tag = "Untagged") {
        GameObject& object = scene.CreateObject(name, parent);
        object.SetTag(tag);
        return object;
    }

    // Turns the results into names, so that one comparison checks both content and order and a
    // failure is readable.
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (const GameObject* o : objects) {
            names.push_back(o->name());
        }
        return names;
    }

    engine::Scene scene{"search"};
};

TEST_F(TransformSearch, FindObjectsWithTagListsEachChildBeforeItsDescendants) {
    GameObject& root = Add("root", nullptr, "Snow");
    GameObject& a = Add("a", &root, "Snow");
    Add("a1", &a, "Snow");
    GameObject& a2 = Add("a2", &a);
    Add("a2x", &a2, "Snow");
    Add("b", &root);
    Add("c", &root, "Snow").SetActive(false);
    // Destroyed but not yet removed, as no removal pass runs; the search must leave it out all the
    // same.
    scene.Destroy(Add("gone", &root, "Snow"));

    // The root is left out despite its tag, the untagged a2 still leads to a2x, and the inactive c
    // is included.
    EXPECT_EQ(Names(TransformExtensions::FindObjectsWithTag(root.transform(), "Snow")),
              (std::vector<std::string>{"a", "a1", "a2x", "c"}));
    EXPECT_TRUE(TransformExtensions::FindObjectsWithTag(a2.transform(), "Coin").empty());
}

TEST_F(TransformSearch, FindDeepChildTakesPathsAndDirectChildrenFirst) {
    GameObject& root = Add("root", nullptr);
    GameObject& a = Add("a", &root);
    GameObject& a1 = Add("a1", &a);
    GameObject& a1Z = Add("z", &a1);
    GameObject& aZ = Add("z", &a);
    GameObject& b = Add("b", &root);
    GameObject& c = Add("c", &b);
    GameObject& directY = Add("y", &root);
    Add("y", &a1);

    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "b/c"), &c.transform());
    // The root's own y wins over the one under a1, although the branch of a comes first among the
    // children.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "y"), &directY.transform());
    // a's own child z is asked for before descending into a1.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "z"), &aZ.transform());
    // The root has no child a1, so the path only fits once the search has gone down to a.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "a1/z"), &a1Z.transform());
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "c"), &c.transform());
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "missing"), nullptr);
    // The search covers descendants only, so the starting object never matches its own name.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.transform(), "root"), nullptr);
}

}  // namespace
