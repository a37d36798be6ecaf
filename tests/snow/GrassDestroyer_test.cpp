/*
 * Checks how a clearing volume gets into a field's destroyers list and how its entry behaves
 * afterwards. A volume joins when it starts, in the first frame after its creation, so the tests
 * run stage.Frame() before they look at the outcome. An entry can outlast its volume: get() turns
 * null for a freed one, while Active() is null for one that is merely switched off too.
 */
#include <gtest/gtest.h>

#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "snow/SnowStage.h"
#include "support/LogCapture.h"

namespace {

class GrassDestroyerTest : public ::testing::Test {
protected:
    SnowStage stage;
};

TEST_F(GrassDestroyerTest, JoinsTheFieldFoundByTypeWhenItStarts) {
    GrassController& field = stage.Controller({1, 1}, 0.5f);
    GrassDestroyer& blade = stage.Destroyer(glm::vec3(0.0f), 1.0f);
    EXPECT_TRUE(field.destroyers.empty());
    stage.Frame();
    ASSERT_EQ(field.destroyers.size(), 1u);
    EXPECT_EQ(field.destroyers[0].get(), &blade);
    stage.Frame();
    EXPECT_EQ(field.destroyers.size(), 1u) << "it joins once";
}

TEST_F(GrassDestroyerTest, ACopyIsAVolumeOfItsOwnAndAFreedOneReadsAsGone) {
    GrassController& field = stage.Controller({1, 1}, 0.5f);
    GrassDestroyer& original = stage.Destroyer(glm::vec3(0.0f), 2.0f);
    // Switched off before the copy is made, to show that the copy takes over the flag.
    original.on = false;
    engine::GameObject& copyObject = stage.scene().Instantiate(original.gameObject());
    auto* copy = copyObject.GetComponent<GrassDestroyer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->on);
    EXPECT_EQ(copy->sqrRadius, 2.0f);
    stage.Frame();
    ASSERT_EQ(field.destroyers.size(), 2u);
    EXPECT_EQ(field.destroyers[1].get(), copy);

    stage.scene().Destroy(original.gameObject());
    stage.Frame();
    // The freed volume's entry stays at index 0 as null, so the copy keeps index 1.
    EXPECT_EQ(field.destroyers[0].get(), nullptr);
    EXPECT_EQ(field.destroyers[0].Active(), nullptr);
    EXPECT_EQ(field.destroyers[1].get(), copy);
    EXPECT_EQ(field.destroyers[1].Active(), nullptr) << "switched off";
    copy->on = true;
    EXPECT_EQ(field.destroyers[1].Active(), copy);
}

TEST_F(GrassDestroyerTest, WithoutAFieldItSaysSo) {
    LogCapture log;
    stage.Destroyer(glm::vec3(0.0f), 1.0f);
    stage.Frame();
    EXPECT_TRUE(log.Contains("no GrassController")) << "found nothing to join";
}

}  // namespace
