/*
 * Checks the life cycle of scene objects by logging component hooks as text. Probe components
 * append "label.Hook" to one shared list, Frame plays the steps of a main loop in order, and tests
 * compare the list with the expected sequence. Objects are built first, then Activate lets hooks
 * run, and Destroy takes full effect at the end of a frame. Further tests cover template copies,
 * lookups, teardown and the tweens and delayed calls aimed at a removed object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Lives outside the fixture because probes still log while the fixture's scene is destroyed after
// a test; SetUp clears those leftovers before the next one.
std::vector<std::string> calls;

class Probe : public engine::Behaviour<Probe> {
public:
    std::string label = "probe";
    Probe* partner = nullptr;
    bool destroyOtherOnUpdate = false;
    GameObject* victim = nullptr;

    // Called for a copied component: a partner inside the copied tree becomes its counterpart
    // there, one outside it comes back unchanged.
    void RemapReferences(const engine::ObjectMap& map) override { partner = map.Remap(partner); }

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override {
        calls.push_back(label + ".Update");
        if (victim) {
            gameObject().scene()->Destroy(*victim);
        }
    }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

// Pending starts come first so that a component gets Start before its first Update; removal comes
// last, so objects destroyed during an update stay allocated until the updates are over.
void Frame(Scene& scene) {
    scene.RunPendingStarts();
    scene.RunUpdate();
    scene.RunLateUpdate();
    scene.RemoveDestroyed();
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // The label is set only after AddComponent returns, so a hook run inside that call would log
    // the default "probe".
    Probe& Add(GameObject& o, const std::string& label) {
        auto& p = o.AddComponent<Probe>();
        p.label = label;
        return p;
    }
    Scene scene{"Test"};
};

TEST_F(SceneTest, BuiltObjectsWakeOnActivationAndStartBeforeTheirFirstUpdate) {
    Add(scene.CreateObject("a"), "a");
    GameObject& hidden = scene.CreateObject("b");
    hidden.SetActive(false);
    Add(hidden, "b");
    EXPECT_TRUE(calls.empty()) << "nothing runs while the scene is being built";

    scene.Activate();
    Frame(scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

    calls.clear();
    hidden.SetActive(true);
    Frame(scene);
    // Object a is not woken or started again, and b's Start comes before a's Update because starts
    // for the whole scene precede the updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(SceneTest, DeactivatingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    GameObject& parent = scene.CreateObject("parent");
    Add(parent.CreateChild("child"), "child");
    scene.Activate();
    Frame(scene);
    calls.clear();

    parent.SetActive(false);
    Frame(scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_FALSE(parent.children()[0]->activeInHierarchy());
    EXPECT_TRUE(parent.children()[0]->activeSelf());
}

TEST_F(SceneTest, DestroyIsDeferredButReadsAsGoneAtOnce) {
    GameObject& killer = scene.CreateObject("killer");
    GameObject& target = scene.CreateObject("target");
    Add(killer, "killer").victim = &target;
    Add(target, "target");
    scene.Activate();
    Frame(scene);

    // Awake and OnEnable run as a pair per object, but both starts come before the first update.
    // The killer was created first, so it updates first and the target never reaches its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"killer.Awake", "killer.OnEnable", "target.Awake", "target.OnEnable",
                                              "killer.Start", "target.Start", "killer.Update", "target.OnDisable",
                                              "target.OnDestroy"}))
        << "the destroyed object gets no Update after being destroyed in the same frame";
    EXPECT_EQ(scene.rootCount(), 1);
}

TEST_F(SceneTest, AChildAddedUnderAnObjectAlreadyDestroyedGoesWithIt) {
    GameObject& doomed = scene.CreateObject("doomed");
    Add(doomed, "doomed");
    scene.Activate();
    Frame(scene);
    calls.clear();

    scene.Destroy(doomed);
    Add(doomed.CreateChild("burst"), "burst");  // as an effect spawned by a component's last act
    Frame(scene);
    EXPECT_EQ(scene.rootCount(), 0);
    EXPECT_TRUE(scene.FindObjectsOfType<Probe>(true).empty()) << "no component of the freed tree is left behind";
    // A second frame would run into any freed component the scene still listed.
    Frame(scene);
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndPointsCopiedReferencesIntoTheCopy) {
    auto prefab = GameObject::CreateTemplate("car");
    GameObject& wheel = prefab->CreateChild("wheel");
    wheel.SetTag("Wheel");
    wheel.transform().SetLocalPosition({1, 0, 2});
    Probe& body = Add(*prefab, "body");
    Probe& wheelProbe = Add(wheel, "wheel");
    body.partner = &wheelProbe;
    Probe outside;
    wheelProbe.partner = &outside;

    scene.Activate();
    GameObject& copy = scene.Instantiate(*prefab, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(copy.children().size(), 1u);
    GameObject& copiedWheel = *copy.children()[0];
    EXPECT_EQ(copiedWheel.tag(), "Wheel");
    // The wheel's local (1, 0, 2) plus the root's (10, 0, 0) under an identity rotation.
    EXPECT_EQ(copiedWheel.transform().position(), glm::vec3(11, 0, 2));
    EXPECT_EQ(copy.GetComponent<Probe>()->partner, copiedWheel.GetComponent<Probe>());
    EXPECT_EQ(copiedWheel.GetComponent<Probe>()->partner, &outside) << "references outside the tree stay";
    // One set of hooks, not two: template components stay asleep and only the copies wake, parent
    // before child.
    EXPECT_EQ(calls, (std::vector<std::string>{"body.Awake", "body.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
    EXPECT_EQ(body.partner, &wheelProbe) << "the template is untouched";
}

TEST_F(SceneTest, LookupsFindActiveObjectsAndRootsInSceneOrder) {
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    Add(off, "off");
    GameObject& on = scene.CreateObject("on");
    Add(on.CreateChild("deep"), "deep");
    scene.Activate();

    EXPECT_EQ(scene.FindFirstObjectOfType<Probe>()->label, "deep");
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(true).size(), 2u);
    auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], &off);
    EXPECT_EQ(scene.Find("on/deep"), on.children()[0].get());
    EXPECT_EQ(scene.Find("deep"), on.children()[0].get());
    EXPECT_EQ(scene.Find("off"), nullptr) << "Find only sees active objects";
}

TEST_F(SceneTest, DestroyingTheSceneTearsDownEveryAwakeComponent) {
    {
        Scene temporary("Temporary");
        Add(temporary.CreateObject("x"), "x");
        temporary.Activate();
        // Cleared inside the block so that only the hooks run by the scene's destructor remain to
        // be compared.
        calls.clear();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
}

TEST_F(SceneTest, RemovingAnObjectStopsTheAnimationsAndCallsAimedAtIt) {
    GameObject& doomed = scene.CreateObject("doomed");
    Probe& probe = Add(doomed, "doomed");
    scene.Activate();
    float value = 0;
    bool called = false;
    engine::Tweens().FromTo([&value](const float& v) { value = v; }, 0.0f, 1.0f, 1.0f).SetTarget(&probe);
    engine::Delayed().Schedule(0.5f, [&called] { called = true; }, false, &doomed.transform());
    scene.Destroy(doomed);
    Frame(scene);
    // Two seconds is past both the 1 s tween and the 0.5 s call, so either would have fired if it
    // had outlived its target.
    engine::Tweens().Update(2.0f, 2.0f);
    engine::Delayed().Update(2.0f, 2.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(called);
}

}  // namespace
