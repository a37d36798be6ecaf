/*
 * Checks the order in which the scene manager builds, wires, wakes and drops scenes as one
 * replaces another. The scenes and their objects write to one shared list, and the test compares
 * that list as a whole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

namespace {

std::vector<std::string> calls;

class Waker : public engine::Behaviour<Waker> {
protected:
    void Awake() override { calls.push_back(gameObject().scene()->name() + " wakes"); }
    void OnDestroy() override { calls.push_back(gameObject().scene()->name() + " goes"); }
};

// A scene of one waking object, whose wiring step records what it finds loaded.
void RegisterWired(const std::string& name) {
    engine::Scenes().Register(
        name, [] { return std::vector<engine::SceneManager::BuildStep>{[](engine::Scene& s) { s.CreateObject("o").AddComponent<Waker>(); }}; },
        [](engine::Scene& s) {
            // The scene being wired must already be the active one; if not, the recorded text
            // differs and the comparison fails.
            const bool alone = engine::Scenes().ActiveScene() == &s;
            calls.push_back(s.name() + " wired" + (alone ? "" : " beside another"));
        });
}

TEST(SceneWiring, TheWiringStepRunsOnceTheLastSceneIsGoneAndBeforeAnythingOfTheNewOneWakes) {
    calls.clear();
    RegisterWired("First");
    RegisterWired("Second");
    for (const char* name : {"First", "Second"}) {
        ASSERT_NE(engine::Scenes().LoadSceneAsync(name), nullptr);
        engine::Scenes().Tick();  // the one build step
        engine::Scenes().Tick();  // the switch
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"First wired", "First wakes", "First goes", "Second wired", "Second wakes"}));
    // Comes after the comparison, so what Second records on its way out is not part of it.
    engine::Scenes().UnloadAll();
}

}  // namespace
