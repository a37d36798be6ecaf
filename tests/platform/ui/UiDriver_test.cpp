/*
 * Checks the automation driver's click command and the UI state report that a tester reads instead
 * of pixels. Commands go in as JSON lines and answers are parsed back; the recorders of the base
 * fixture log which pointer events really reached an element. A click is sent to the centre of the
 * element that a path names, or is refused with a reason and no event. Most expected positions
 * follow from the canvas of 1080 x 1920 units and the window's size.
 */
#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "UiFixture.h"

#include "platform/app/AutomationDriver.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPressRefusal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"

namespace {

using nlohmann::json;

// A handler that ignores presses, as a disabled button does.
class Refuser : public engine::Behaviour<Refuser>, public engine::IPressRefusal {
public:
    // The text ends up in the click's error after the path, and while it is given the element is
    // left out of the clickable list.
    std::string PressRefusal() const override { return "not ready yet"; }
};

// A main menu with a play button (with a label), a settings button and a popup that may cover them.
class UiDriverTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
        engine::UiSystem::RegisterDriverCommands(driver);
    }
    // A fresh menu canvas in place of the last one.
    void Build() {
        // The old canvas is only switched off, not destroyed, so elements of the same names pile
        // up in the scene. The driver must pass over the hidden ones, or "PlayButton" would be
        // ambiguous from the second build on. The base fixture's `canvas` still points at the
        // first one.
        canvasObject->SetActive(false);
        canvasObject = &scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        // Emptied with each build, so a test sees only the events of its own menu.
        log.clear();
        menu = &Element(*canvasObject, "MainMenu", {0, 0}, {1, 1}, glm::vec2(0.5f), {0, 0}, {0, 0});
        play = &Box(*menu, "PlayButton", {0, -300}, {400, 150});
        Record(*play);
        auto& label = play->CreateChild("Label");
        label.AddComponent<engine::RectTransform>().Stretch();
        label.AddComponent<engine::Text>().text = "Play";
        Record(Box(*menu, "SettingsButton", {0, 300}, {200, 200}));
        // Has an image but no recorder, so it can be hit yet has nothing that handles a click.
        Box(*canvasObject, "Logo", {0, 600}, {300, 100});
    }
    json Run(const std::string& line) { return json::parse(*driver.Execute(line)); }

    // The command source is empty and the output is dropped: the tests call Execute themselves and
    // use the answer it returns.
    engine::AutomationDriver driver{engine::CommandSource::FromText(""), [](const std::string&) {}};
    engine::GameObject* menu = nullptr;
    engine::GameObject* play = nullptr;
};

TEST_F(UiDriverTest, ClickPressesAndReleasesTheElementAtItsCentre) {
    const json answer = Run(R"({"cmd":"click","path":"Canvas/MainMenu/PlayButton"})");
    EXPECT_TRUE(answer["ok"]) << answer;
    EXPECT_EQ(answer["path"], "Canvas/MainMenu/PlayButton");
    // The button's centre is 300 units below the middle of the canvas. At half a pixel a unit that
    // is x = 540 / 2 = 270 and y = 480 - 150 = 330, with y counted from the bottom.
    EXPECT_FLOAT_EQ(answer["x"].get<float>(), 270.0f);
    EXPECT_FLOAT_EQ(answer["y"].get<float>(), 330.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"PlayButton:down", "PlayButton:up", "PlayButton:click", "PlayButton:exit"}));
    EXPECT_TRUE(Run(R"({"cmd":"click","path":"SettingsButton"})")["ok"]) << "a unique end of the path will do";
}

TEST_F(UiDriverTest, ClickRefusesWhatCannotBeClickedAndSaysWhy) {
    struct Case {
        const char* what;
        // Run after the menu is rebuilt; the lambdas capture `this`, so they read the new `menu`
        // and `play` and not those of the case before.
        std::function<void()> change;
        const char* path;
        const char* says;
    } cases[] = {
        {"missing", [] {}, "Canvas/MainMenu/Nothing", "no UI element"},
        {"hidden", [this] { play->SetActive(false); }, "PlayButton", "hidden"},
        {"no handler", [] {}, "Canvas/Logo", "takes no clicks"},
        {"group forbids input", [this] { menu->AddComponent<engine::CanvasGroup>().SetInteractable(false); }, "PlayButton", "not interactable"},
        {"covered by a popup", [this] { Box(*canvasObject, "Popup", {0, 0}, {1080, 1920}); }, "PlayButton", "covered at its centre"},
        {"let through by its group", [this] { menu->AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false); }, "PlayButton", "nothing takes pointer hits"},
        {"ambiguous", [this] { Box(*canvasObject, "PlayButton", {0, 0}, {10, 10}); }, "PlayButton", "names 2 UI elements"},
        // Such a click was once answered ok, and nothing happened.
        {"ignores the press", [this] { play->AddComponent<Refuser>(); }, "PlayButton", "PlayButton\": not ready yet"},
    };
    for (const Case& c : cases) {
        // A fresh menu for each case, since a change such as a popup or a group would otherwise
        // spoil the next one.
        Build();
        c.change();
        // The path is pasted into the JSON unescaped, so the paths in the table must hold no
        // quotes or backslashes.
        const json answer = Run(std::string(R"({"cmd":"click","path":")") + c.path + "\"}");
        EXPECT_FALSE(answer["ok"]) << c.what;
        EXPECT_NE(answer.value("error", "").find(c.says), std::string::npos) << c.what << ": " << answer;
        // A refusal must come before any event is sent: not even a pointer down may reach the
        // button.
        EXPECT_TRUE(log.empty()) << c.what;
    }
}

TEST_F(UiDriverTest, TheStateListsVisibleElementsLabelsAndClickableTargets) {
    json state = engine::UiInspector::StateJson();
    EXPECT_EQ(state["clickable"], json({"Canvas/MainMenu/PlayButton", "Canvas/MainMenu/SettingsButton"}));
    Refuser& refuser = play->AddComponent<Refuser>();
    EXPECT_EQ(engine::UiInspector::StateJson()["clickable"], json({"Canvas/MainMenu/SettingsButton"}))
        << "only what a click would act on";
    refuser.SetEnabled(false);
    // `state` is still the report taken at the start, before the refuser was added.
    ASSERT_EQ(state["labels"].size(), 1u);
    EXPECT_EQ(state["labels"][0]["path"], "Canvas/MainMenu/PlayButton/Label");
    EXPECT_EQ(state["labels"][0]["text"], "Play");
    EXPECT_NE(std::find(state["visible"].begin(), state["visible"].end(), "Canvas/Logo"), state["visible"].end());
    menu->AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    state = engine::UiInspector::StateJson();
    // The zero alpha of the group hides the buttons and the label below it; the logo stays because
    // it is a child of the canvas, not of the menu.
    EXPECT_EQ(state["visible"], json({"Canvas/Logo"})) << "a faded-out panel shows nothing";
}

// What a tester checks a screen by without pixels: alpha after the groups, a bar's fill, whether it takes input.
TEST_F(UiDriverTest, TheStateGivesEachVisibleGraphicItsAlphaFillAndWhetherItTakesInput) {
    menu->AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    play->GetComponent<engine::Image>()->color.a = 0.5f;
    auto* bar = Box(*canvasObject, "Bar", {0, -600}, {300, 40}).GetComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    bar->SetFillAmount(0.25f);
    // Has a recorder, so it would handle a press, but the refuser turns it down. That alone must
    // make it report no input.
    engine::GameObject& frozen = Box(*canvasObject, "Frozen", {0, 700}, {100, 100});
    Record(frozen);
    frozen.AddComponent<Refuser>();
    // The per-element lists run parallel to "visible": the place of a path there is the index into
    // the others. A path that is not visible fails the test and gives null, so no index past the
    // end is used.
    const auto at = [](const json& state, const std::string& path, const char* list) {
        const json& visible = state["visible"];
        const auto found = std::find(visible.begin(), visible.end(), path);
        EXPECT_NE(found, visible.end()) << path;
        return found == visible.end() ? json() : state[list][found - visible.begin()];
    };
    const json state = engine::UiInspector::StateJson();
    EXPECT_FLOAT_EQ(at(state, "Canvas/MainMenu/PlayButton", "visibleAlpha").get<float>(), 0.25f)
        << "its own 0.5 times the group's";
    EXPECT_FLOAT_EQ(at(state, "Canvas/MainMenu/SettingsButton", "visibleAlpha").get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(at(state, "Canvas/Bar", "visibleFill").get<float>(), 0.25f);
    EXPECT_TRUE(at(state, "Canvas/Logo", "visibleFill").is_null()) << "a plain image has no fill";
    EXPECT_TRUE(at(state, "Canvas/MainMenu/PlayButton", "visibleInteractable").get<bool>());
    EXPECT_FALSE(at(state, "Canvas/Frozen", "visibleInteractable").get<bool>()) << "it would ignore a press";
    menu->GetComponent<engine::CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(at(engine::UiInspector::StateJson(), "Canvas/MainMenu/PlayButton", "visibleInteractable").get<bool>())
        << "its group forbids input";
}

// A landscape window shows the portrait screen between bars: rectangles and clicks are told in the window.
TEST_F(UiDriverTest, RectanglesAndClicksAreInWindowPixels) {
    engine::Device::SetWindowSize(1280, 720);  // the screen: 405 x 720 from x = 437, 0.375 pixels a unit
    const json state = engine::UiInspector::StateJson();
    // 1920 units on 720 pixels make 0.375 pixels a unit, so the button is 400 * 0.375 = 150 wide
    // and 150 * 0.375 = 56.25 high. Its centre is at x = 437 + 202.5 = 639.5 and y = 360 - 112.5 =
    // 247.5; taking off half the size gives the corner, 564.5 and 219.375.
    EXPECT_EQ(state["clickableRects"][0], json({564.5, 219.375, 150.0, 56.25})) << "the play button";
    // The label is stretched over the whole button, so a rectangle smaller than the button shows
    // that the drawn text is measured and not the element.
    const json ink = state["labels"][0]["rect"];
    EXPECT_GT(ink[0].get<float>(), 564.5f) << "the label's glyphs, inside its button: " << ink;
    EXPECT_LT(ink[0].get<float>() + ink[2].get<float>(), 564.5f + 150.0f) << ink;
    EXPECT_GT(ink[3].get<float>(), 5.0f) << ink;
    EXPECT_LT(ink[3].get<float>(), 56.25f) << ink;
    const json answer = Run(R"({"cmd":"click","path":"PlayButton"})");
    EXPECT_FLOAT_EQ(answer["x"].get<float>(), 639.5f);
    EXPECT_FLOAT_EQ(answer["y"].get<float>(), 247.5f);
    // The event reached the button, so the window position was turned back into the right place on
    // the canvas.
    EXPECT_EQ(log.front(), "PlayButton:down");
}

}  // namespace
