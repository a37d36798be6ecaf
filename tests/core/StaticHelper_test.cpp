/*
 * Exercises the registry that StaticHelper::Wire fills from a scene: which entries it finds, which
 * names it returns as missing, and how it links components and events. The tests build a small
 * scene by hand, wire it and read the static pointers. Those pointers outlive any one scene, so
 * the fixture empties them after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticHelper.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "pickups/CoinSpawner.h"
#include "platform/scene/Scene.h"
#include "ui/DebugUI.h"
#include "vehicle/Player.h"

namespace {

class RegistryWiring : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the registry is emptied while the scene
    // still exists.
    void TearDown() override { StaticHelper::Clear(); }
    engine::Scene scene{"Game"};
};

TEST_F(RegistryWiring, EntriesComeFromTheSceneAndTheMissingOnesAreNamed) {
    auto& game = scene.CreateObject("GameController").AddComponent<GameController>();
    auto& levels = scene.CreateObject("LevelController").AddComponent<LevelController>();
    engine::GameObject& off = scene.CreateObject("Player");
    // The component is there but its object is inactive, so "player" has to turn up in the missing
    // list.
    off.SetActive(false);
    off.AddComponent<Player>();
    // The testers' menu is found on a switched-off root of its own, not below another root.
    scene.CreateObject("Canvas").CreateChild("Nested").AddComponent<DebugUI>();
    engine::GameObject& menuRoot = scene.CreateObject("DebugUI");
    menuRoot.SetActive(false);
    auto& menu = menuRoot.AddComponent<DebugUI>();

    const std::vector<std::string> missing = StaticHelper::Wire(scene);

    EXPECT_EQ(StaticHelper::gameController, &game);
    EXPECT_EQ(StaticHelper::levelController, &levels);
    EXPECT_EQ(game.levelController, &levels) << "the game controller is linked to the levels";
    EXPECT_EQ(StaticHelper::debugUI, &menu);
    EXPECT_EQ(StaticHelper::player, nullptr) << "a switched-off player is not the one in play";
    // Compares whole vectors, so the order of the names counts as well as the names.
    EXPECT_EQ(missing, (std::vector<std::string>{"grassController", "player", "visualsController", "uiDirector",
                                                 "carUnlockSystem", "snowmanSpawner", "coinSpawner", "closestSnowArrow",
                                                 "tutorialController", "dailyReward"}));
}

TEST_F(RegistryWiring, AWiringReplacesEveryEntryOfTheLastOne) {
    auto& first = scene.CreateObject("GameController").AddComponent<GameController>();
    StaticHelper::Wire(scene);
    ASSERT_EQ(StaticHelper::gameController, &first);
    scene.Destroy(first.gameObject());
    scene.RemoveDestroyed();
    // Finds no controller this time; the entry must go back to null instead of still pointing at
    // the removed one.
    StaticHelper::Wire(scene);
    EXPECT_EQ(StaticHelper::gameController, nullptr);
}

// The lower objects' events reach the controllers once per wiring, however often a scene is wired, and
// not at all once the registry is emptied: a scene going away tells nothing of its coins.
TEST_F(RegistryWiring, WiredEventsReachTheControllersOnceAndNotAfterTheRegistryIsEmptied) {
    auto& game = scene.CreateObject("GameController").AddComponent<GameController>();
    auto& coins = scene.CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
    int shown = 0;
    game.OnCoinsShown.Subscribe([&](int amount) { shown += amount; });
    StaticHelper::Wire(scene);
    // With the handlers added a second time, Invoke(3) would show 6.
    StaticHelper::Wire(scene);

    coins.OnCoinsShown.Invoke(3);
    EXPECT_EQ(shown, 3);

    StaticHelper::Clear();
    // A link left in place would bring the sum to 7.
    coins.OnCoinsShown.Invoke(4);
    EXPECT_EQ(shown, 3);
}

}  // namespace
