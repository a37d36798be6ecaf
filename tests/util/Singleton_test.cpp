/*
 * Checks the life of a singleton component: made on demand in the persistent scene, found if one
 * exists, and refused once a holder has been destroyed. That refusal rests on a static flag which
 * outlasts the scenes, so the fixture clears it around each test. A log sink collects the
 * warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "util/Singleton.h"

namespace {

class TestHolder : public Singleton<TestHolder> {
public:
    // The singleton uses this text for the name of the object it creates and in its warning.
    static constexpr std::string_view kTypeName = "TestHolder";
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestHolder::ResetShuttingDownForTests();
        sink = engine::Log::AddSink([this](engine::LogKind kind, std::string_view text) {
            if (kind == engine::LogKind::Warning) {
                warnings.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        engine::Log::RemoveSink(sink);
        engine::Scenes().UnloadAll();
        // This has to follow the unloading, which destroys the holder and so sets the flag again.
        TestHolder::ResetShuttingDownForTests();
    }

    static std::size_t HolderCount() {
        return engine::Scenes().PersistentScene().FindObjectsOfType<TestHolder>(true).size();
    }

    int sink = 0;
    std::vector<std::string> warnings;
};

TEST_F(SingletonTest, CreatesOneNamedHolderThatSurvivesLoads) {
    TestHolder* first = TestHolder::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "TestHolder (Singleton)");
    EXPECT_EQ(first->gameObject().scene(), &engine::Scenes().PersistentScene());
    EXPECT_EQ(TestHolder::Instance(), first);
    EXPECT_EQ(HolderCount(), 1u);
}

TEST_F(SingletonTest, UsesAnExistingHolder) {
    auto& existing = engine::Scenes().PersistentScene().CreateObject("Audio").AddComponent<TestHolder>();
    EXPECT_EQ(TestHolder::Instance(), &existing);
    EXPECT_EQ(HolderCount(), 1u);
}

TEST_F(SingletonTest, AfterQuittingReturnsNullAndWarnsInsteadOfCreating) {
    ASSERT_NE(TestHolder::Instance(), nullptr);
    engine::Scenes().UnloadAll();  // what the application does when it quits

    EXPECT_EQ(TestHolder::Instance(), nullptr);
    // A second call must neither create a holder nor stay silent: each refused call logs its own
    // warning.
    EXPECT_EQ(TestHolder::Instance(), nullptr);
    EXPECT_EQ(HolderCount(), 0u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "[Singleton] Instance 'TestHolder' already destroyed. Returning null.");
}

TEST_F(SingletonTest, DestroyingAnyHolderEndsTheSingleton) {
    engine::Scene& persistent = engine::Scenes().PersistentScene();
    auto& stray = persistent.CreateObject("stray").AddComponent<TestHolder>();
    // The lookup adopts the stray holder, so no second one is made.
    ASSERT_EQ(TestHolder::Instance(), &stray);
    persistent.Destroy(stray.gameObject());
    // No frame loop runs here, so the removal of destroyed objects is triggered by hand.
    persistent.RemoveDestroyed();

    // Null rather than a fresh holder, although the scene itself is still there.
    EXPECT_EQ(TestHolder::Instance(), nullptr);
    EXPECT_EQ(HolderCount(), 0u);
}

}  // namespace
