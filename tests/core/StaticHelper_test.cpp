/*
 * Checks the two lookups that fill the registry: one searches the root objects of a scene,
 * switched off or not, and falls back to the entry it is given; the other returns the first active
 * component or null. Two empty behaviours stand in for the game's own scripts.
 */
#include <gtest/gtest.h>

#include "core/StaticHelper.h"
#include "platform/scene/SceneManager.h"

namespace {

class Menu : public engine::Behaviour<Menu> {};
class Controller : public engine::Behaviour<Controller> {};

class RegistryLookup : public ::testing::Test {
protected:
    void TearDown() override { engine::Scenes().UnloadAll(); }

    engine::Scene& Load(engine::SceneManager::BuildStep build) {
        // The build step is captured by value, since the registered function outlives this call.
        // LoadScene alone is not relied on to finish the load; the Tick comes before the active
        // scene is read.
        engine::Scenes().Register("RegistryTest", [build] { return std::vector<engine::SceneManager::BuildStep>{build}; });
        engine::Scenes().LoadScene("RegistryTest");
        engine::Scenes().Tick();
        return *engine::Scenes().ActiveScene();
    }
};

TEST_F(RegistryLookup, DebugMenuIsFoundOnASwitchedOffRootButNotBelowAnotherRoot) {
    engine::Scene& scene = Load([](engine::Scene& s) {
        // The nested menu is created first, so a search that went below the roots would return it
        // and fail the name check.
        s.CreateObject("Other").CreateChild("Nested").AddComponent<Menu>();
        engine::GameObject& root = s.CreateObject("DebugMenu");
        root.SetActive(false);
        root.AddComponent<Menu>();
    });
    Menu* found = StaticHelper::FindOnRoots<Menu>(&scene, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "DebugMenu");
}

TEST_F(RegistryLookup, NoRootMenuKeepsThePreviousEntry) {
    engine::Scene& scene = Load([](engine::Scene& s) { s.CreateObject("Other").CreateChild("Nested").AddComponent<Menu>(); });
    Menu previous;
    EXPECT_EQ(StaticHelper::FindOnRoots<Menu>(&scene, &previous), &previous);
}

TEST_F(RegistryLookup, ControllersAreTheFirstActiveOnes) {
    Load([](engine::Scene& s) {
        engine::GameObject& off = s.CreateObject("Off");
        off.SetActive(false);
        off.AddComponent<Controller>();
        s.CreateObject("On").AddComponent<Controller>();
    });
    Controller* found = StaticHelper::FindFirstActive<Controller>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "On");
    EXPECT_EQ(StaticHelper::FindFirstActive<Menu>(), nullptr);
}

}  // namespace
