/*
 * Drives the debug menu with taps, drags and keys and reads back what they change: the time scale,
 * the pickup multipliers, the ground tint and the menu's own labels. The fixture builds the menu
 * into the rig's scene, wires the static lookups to it and clears them afterwards. Tests that
 * touch an item call the fixture's Open, which lays the items out before a tap or drag aims at
 * their rectangles.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UIRig.h"
#include "core/StaticHelper.h"
#include "pickups/PickupChances.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeWalker.h"
#include "snow/VisualsController.h"
#include "support/LogCapture.h"
#include "ui/DebugUI.h"
#include "ui/DebugUILayout.h"
#include "ui/DebugUISlider.h"
#include "ui/TimeScaleController.h"
#include "util/DisableIfReleaseBuild.h"

namespace {

// The game's debug menu and its corner button on a 540 × 960 screen, with no other controller.
class DebugMenu : public UIRig {
protected:
    // The order matters: the base rig supplies the scene, the menu is built into it, and Wire runs
    // after Build because it looks the menu up there.
    void SetUp() override {
        UIRig::SetUp();
        DisableIfReleaseBuild::developmentToolsEnabled = true;  // release builds of the tests keep the button
        menu = &DebugUILayout::Build(scene());
        StaticHelper::Wire(scene());
        Frames(1);
    }
    // The lookups and the development flag are static and would outlive the test, so both are put
    // back before the base rig is taken down.
    void TearDown() override {
        StaticHelper::Clear();
        DisableIfReleaseBuild::developmentToolsEnabled = false;
        UIRig::TearDown();
    }

    engine::GameObject& Item(const std::string& name) const {
        engine::GameObject* found = scene().Find("DebugUI/Card/ItemList/" + name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string Label(const std::string& item) const {
        return scene().Find("DebugUI/Card/ItemList/" + item + "/Label")->GetComponent<engine::Text>()->text;
    }
    // Places the items the way a drawn frame would, so their rectangles are where taps land.
    void Open() {
        menu->Open();
        engine::UiTreeWalker::WalkAll([](const engine::UiNode&) {});
    }
    // The path starts below the item list, so it can name a part of an item, as in
    // GroundColor/Left. Call Open first so that the rectangles are laid out.
    void Press(const std::string& path) { Tap(*scene().Find("DebugUI/Card/ItemList/" + path)); }
    // Down and up get a frame each: the key is held for one frame, and a second call with the same
    // key counts as a new press.
    void Key(engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Frames(1);
        engine::Input::QueueKey(key, false);
        Frames(1);
    }

    DebugUI* menu = nullptr;
};

TEST_F(DebugMenu, ItsFourteenItemsAreBuiltOnceInOrderTheFirstTimeItShows) {
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->initialized) << "nothing is built while it has never shown";
    EXPECT_EQ(StaticHelper::debugUI, menu) << "the wiring finds it switched off";

    menu->Open();
    menu->Close();
    menu->Open();
    const std::vector<std::string> labels{"Coin Chance Multiplier", "Snowman Chance Multiplier",
                                          "Car",                    "Upgrade current car",
                                          "Grass Visual",           "Add coins x250",
                                          "Spawn UI Coins for Ad",  "Reset unlocks",
                                          "Ground Color",           "Special Level 0",
                                          "Skip Stage",             "Skip Stage (fast)",
                                          "Reset Daily Timer",      "Unlock Challenge"};
    EXPECT_EQ(menu->StateJson()["items"], nlohmann::json(labels));
    // A second build on the second Open would leave 28 children here instead of 14.
    EXPECT_EQ(menu->itemList->children().size(), labels.size());
    EXPECT_EQ(Item("CoinChanceMultiplier").GetComponentInChildren<DebugUISlider>()->value(), 1.0f);
}

TEST_F(DebugMenu, WhileOpenTheGameStandsStillUnlessTheMenuIsToldNotToPause) {
    struct Case {
        bool pauseWhileOpen;
        float open;
        float closed;
    };
    for (const Case& c : {Case{true, 0.0f, 1.0f}, Case{false, 0.2f, 0.2f}}) {
        SCOPED_TRACE(c.pauseWhileOpen ? "pausing" : "not pausing");
        menu->pauseWhileOpen = c.pauseWhileOpen;
        // Set again for each case, as the pausing case ends at 1: closing goes back to full speed,
        // not to the 0.2 held before. Without pausing, the 0.2 stays through both calls.
        TimeScaleController::SetTimeScale(0.2f);  // slow motion held
        menu->Open();
        EXPECT_EQ(engine::Time::timeScale(), c.open);
        menu->Close();
        EXPECT_EQ(engine::Time::timeScale(), c.closed);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), engine::Time::kDefaultFixedDeltaTime * c.closed);
    }
}

TEST_F(DebugMenu, TheMultiplierSlidersSpanZeroToTenAndShowTwoDecimals) {
    EXPECT_EQ(PickupChances::coinMultiplier, 1.0f);
    Open();
    // The track takes the touch; the value runs along its fill, where the knob moves.
    engine::GameObject& fill = *scene().Find("DebugUI/Card/ItemList/CoinChanceMultiplier/Track/Fill");
    const engine::Rect rect = fill.GetComponent<engine::RectTransform>()->ScreenRect();
    // Turns a fraction of the fill's width into a screen point at its mid-height. Fractions below
    // 0 or above 1 give points beyond its ends.
    const auto at = [&](float along) { return glm::vec2(rect.min.x + along * rect.width(), rect.center().y); };
    struct Case {
        float pressAt;  // of the fill's width, from its left end
        float dragTo;   // a drag that ends past either end stops there
        float value;
        const char* text;
    };
    // The slider spans 0 to 10, so 0.75 of the width gives 7.5. A drag to 1.5 would be 15 and one
    // to -0.5 would be -5, but they stop at 10 and 0. Both start at the middle so that the press
    // lands on the track.
    for (const Case& c : {Case{0.75f, 0.75f, 7.5f, "7.50"}, Case{0.5f, 1.5f, 10.0f, "10.00"},
                          Case{0.5f, -0.5f, 0.0f, "0.00"}, Case{0.123f, 0.123f, 1.23f, "1.23"}}) {
        SCOPED_TRACE(c.text);
        events.PointerDown(1, at(c.pressAt));
        events.PointerMove(1, at(c.dragTo));
        events.PointerUp(1, at(c.dragTo));
        EXPECT_NEAR(PickupChances::coinMultiplier, c.value, 0.01f);
        EXPECT_EQ(scene().Find("DebugUI/Card/ItemList/CoinChanceMultiplier/Value")->GetComponent<engine::Text>()->text,
                  c.text);
    }
    EXPECT_EQ(PickupChances::snowmanMultiplier, 1.0f) << "each slider has its own value";
    // The last case left the multiplier at 1.23, so reading 1 afterwards shows that removing the
    // menu resets it.
    scene().Destroy(menu->gameObject());
    Frames(1);
    EXPECT_EQ(PickupChances::coinMultiplier, 1.0f) << "without the menu the chances are the tuning's own";
}

TEST_F(DebugMenu, TheGroundColourOffsetNeverGoesBelowZeroAndMovesTheTint) {
    auto& visuals = scene().CreateObject("VisualsController").AddComponent<VisualsController>();
    visuals.groundTintColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // SetUp wired the scene before this controller existed, so the wiring is repeated for the menu
    // to find it.
    StaticHelper::Wire(scene());
    Open();

    // Left at 0 leaves no hidden debt: the two presses on Right that follow reach 2, not 1.
    Press("GroundColor/Left");
    EXPECT_EQ(menu->groundColorOffset, 0);
    EXPECT_EQ(Label("GroundColor"), "Ground Color Offset 0");
    Press("GroundColor/Right");
    Press("GroundColor/Right");
    EXPECT_EQ(menu->groundColorOffset, 2);
    EXPECT_EQ(visuals.groundColorOffset, 2);
    EXPECT_EQ(visuals.GroundTint(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(Label("GroundColor"), "Ground Color Offset 2");
    Press("GroundColor/Left");
    EXPECT_EQ(Label("GroundColor"), "Ground Color Offset 1");
}

TEST_F(DebugMenu, WithoutCarsOrSnowLooksTheCyclingItemsKeepTheirLabels) {
    LogCapture log;
    Open();
    Press("Car/Left");
    Press("GrassVisual/Right");
    EXPECT_EQ(Label("Car"), "Car");
    EXPECT_EQ(Label("GrassVisual"), "Grass Visual");
    EXPECT_EQ(menu->carToLoadIndex, 0);
    EXPECT_TRUE(log.Contains("no cars to choose from"));
}

TEST_F(DebugMenu, QuickTapsOnTheCornerButtonOrTheKeyOpenIt) {
    engine::GameObject& button = *scene().Find("DebugButton/Open");
    Tap(button);
    Tap(button);
    EXPECT_FALSE(menu->IsOpen()) << "two taps are not enough";
    Seconds(1.2f);
    // The pause made the first two taps stale, so this one starts a new count and the two after it
    // complete the three.
    Tap(button);
    EXPECT_FALSE(menu->IsOpen()) << "the taps must come within a second";
    Tap(button);
    Tap(button);
    EXPECT_TRUE(menu->IsOpen());

    Key(engine::KeyCode::Q);
    EXPECT_FALSE(menu->IsOpen());
    Key(engine::KeyCode::Q);
    EXPECT_TRUE(menu->IsOpen());
    Tap(*scene().Find("DebugUI/Card/Close"));
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(DebugMenu, WithTheDevelopmentKeysOffOnlyThePlayersKeysReachTheGame) {
    engine::Input::SetDevelopmentKeys(false);
    Key(engine::KeyCode::Q);
    EXPECT_FALSE(menu->IsOpen());
    // The ends of the letter and digit ranges stand for the keys between them. Each key is left
    // held, since the check reads the held state after a frame.
    for (engine::KeyCode key : {engine::KeyCode::A, engine::KeyCode::Z, engine::KeyCode::Alpha0, engine::KeyCode::Alpha9}) {
        engine::Input::QueueKey(key, true);
        Frames(1);
        EXPECT_FALSE(engine::Input::GetKey(key)) << engine::KeyName(key);
    }
    for (engine::KeyCode key : {engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, engine::KeyCode::Escape}) {
        engine::Input::QueueKey(key, true);
        Frames(1);
        EXPECT_TRUE(engine::Input::GetKey(key)) << engine::KeyName(key);
    }
}

}  // namespace
