/*
 * Feeds pointer events to one button and checks when it clicks, when it ignores input and how its
 * press and release looks run. The button sits under a CanvasGroup, so input can be blocked from
 * above as well as by its own flag. Clicks are counted through an OnClick subscription, and the
 * looks are read from the image's colour or sprite and the transform's scale. Some looks are
 * checked with no frame run, which pins them to the pointer call itself; the others run frames
 * first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButton.h"
#include "platform/ui/UiInspector.h"

namespace {

// A parent that takes drags, like a scrolling list around its buttons.
class DragTaker : public engine::Behaviour<DragTaker>, public engine::IDragHandler {
public:
    // The body can stay empty: a drag handler on the parent is enough for the gesture to count as
    // a drag and not as a click.
    void OnDrag(engine::PointerEventData&) override {}
};

// A button in the middle of the screen inside a group; screen pixels (270, 480) lie on it.
class UIButtonTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        engine::GameObject& holder = canvasObject->CreateChild("Group");
        engine::RectTransform::Ensure(holder).Stretch();
        group = &holder.AddComponent<engine::CanvasGroup>();
        engine::GameObject& o = holder.CreateChild("Button");
        // The screen has half a pixel per canvas unit, so 300 by 200 units cover 150 by 100 pixels
        // round the centre: x from 195 to 345 and y from 430 to 530. That puts kOn inside and
        // kOff, at y 800, well outside.
        engine::RectTransform::Ensure(o).Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 200});
        image = &o.AddComponent<engine::Image>();
        button = &o.AddComponent<UIButton>();
        button->OnClick.Subscribe([this] { ++clicks; });
    }

    // Down at the first point, moves through the middle ones, up at the last.
    void Gesture(const std::vector<glm::vec2>& path) {
        events.PointerDown(0, path.front());
        // The first and last points are the press and the release, so a path of two points sends
        // no move at all.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            events.PointerMove(0, path[i]);
        }
        events.PointerUp(0, path.back());
    }

    static constexpr glm::vec2 kOn{270, 480};
    static constexpr glm::vec2 kOff{270, 800};

    engine::CanvasGroup* group = nullptr;
    engine::Image* image = nullptr;
    UIButton* button = nullptr;
    // Runs on through a whole test. The table test sets it back to 0 for each case; the group test
    // leaves it, so its final 1 also shows that the blocked press added nothing.
    int clicks = 0;
};

TEST_F(UIButtonTest, ClickOnPressFiresAtOnceAndClickOnReleaseNeedsAReleaseOnTheButton) {
    struct Case {
        const char* what;
        UIButtonInteraction interaction;
        std::vector<glm::vec2> path;
        int clicksAfterDown;
        int clicks;
    } cases[] = {
        {"tap, on release", UIButtonInteraction::OnClickEnd, {kOn, kOn}, 0, 1},
        {"slid off and lifted, on release", UIButtonInteraction::OnClickEnd, {kOn, kOff, kOff}, 0, 0},
        {"slid off and back, on release", UIButtonInteraction::OnClickEnd, {kOn, kOff, kOn, kOn}, 0, 0},
        {"tap, on press", UIButtonInteraction::OnClickBegin, {kOn, kOn}, 1, 1},
        {"slid off and lifted, on press", UIButtonInteraction::OnClickBegin, {kOn, kOff, kOff}, 1, 1},
    };
    for (const Case& c : cases) {
        clicks = 0;
        button->Interaction = c.interaction;
        // Written out instead of calling Gesture, because the count has to be read between the
        // press and the release.
        events.PointerDown(0, c.path.front());
        EXPECT_EQ(clicks, c.clicksAfterDown) << c.what;
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            events.PointerMove(0, c.path[i]);
        }
        events.PointerUp(0, c.path.back());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The pressed state must be gone even after a release off the button, or it would leak
        // into the next case.
        EXPECT_FALSE(button->activated) << c.what;
    }
}

TEST_F(UIButtonTest, TheEndOfADragIsNoClick) {
    group->gameObject().AddComponent<DragTaker>();
    // The pointer ends at (310, 480), still inside the button's 195 to 345 pixels, so the lost
    // click is due to the drag and not to leaving the button.
    Gesture({kOn, kOn + glm::vec2(40, 0), kOn + glm::vec2(40, 0)});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->activated);
}

TEST_F(UIButtonTest, AGroupThatForbidsInputSilencesTheButtonWhateverItsOwnFlag) {
    button->Animation = UIButtonAnimations::Scale;
    button->ScaleBy = glm::vec3(0.8f);
    // The group's state is kept in groupInteractable, apart from the button's own flag. Opening
    // the group again therefore cannot switch on a button that was disabled by itself.
    group->SetInteractable(false);
    ASSERT_TRUE(button->interactable);
    EXPECT_FALSE(button->groupInteractable);
    events.PointerDown(0, kOn);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f)) << "no press look";
    events.PointerUp(0, kOn);
    EXPECT_EQ(clicks, 0);

    group->SetInteractable(true);
    Gesture({kOn, kOn});
    EXPECT_EQ(clicks, 1) << "the button follows the group when it allows input again";
}

// The driver's click asks this before it presses, so a press the button would ignore is refused.
TEST_F(UIButtonTest, TheButtonSaysWhyItWouldIgnoreAPressExactlyWhenItWould) {
    EXPECT_EQ(button->PressRefusal(), "");
    EXPECT_THAT(engine::UiInspector::ClickableTargets(), ::testing::Contains("Canvas/Group/Button"));
    button->interactable = false;
    EXPECT_NE(button->PressRefusal().find("not interactable now"), std::string::npos);
    EXPECT_THAT(engine::UiInspector::ClickableTargets(), ::testing::Not(::testing::Contains("Canvas/Group/Button")));
    Gesture({kOn, kOn});
    EXPECT_EQ(clicks, 0);
    // The button's own flag is restored before the group is closed, so the next refusal can only
    // come from the group.
    button->interactable = true;
    group->SetInteractable(false);
    EXPECT_NE(button->PressRefusal().find("UI group"), std::string::npos);
}

TEST_F(UIButtonTest, WithNoAnimationTimeThePressAndReleaseLooksLandAtOnce) {
    button->ChangeColorDefault = glm::vec4(1.0f);
    button->ChangeColorTo = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    button->ScaleBy = glm::vec3(0.9f);
    // Both rounds share one button. The release at the end of the first has to bring colour and
    // scale back to rest, since the second round expects a white image under the Scale animation.
    for (UIButtonAnimations animation : {UIButtonAnimations::Color, UIButtonAnimations::Scale}) {
        button->Animation = animation;
        button->AnimTime = 0.0f;
        events.PointerDown(0, kOn);
        EXPECT_EQ(image->color, animation == UIButtonAnimations::Color ? button->ChangeColorTo : glm::vec4(1.0f));
        EXPECT_EQ(button->transform().localScale(), glm::vec3(animation == UIButtonAnimations::Scale ? 0.9f : 1.0f));
        events.PointerUp(0, kOn);
        EXPECT_EQ(image->color, button->ChangeColorDefault);
        EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f));
        EXPECT_FALSE(button->runningAnimation->IsActive());
    }
}

TEST_F(UIButtonTest, AReleaseCutsThePressShortAtThePressedLookThenAnimatesBack) {
    button->Animation = UIButtonAnimations::Scale;
    button->ScaleBy = glm::vec3(0.8f);
    button->AnimTime = 1.0f;
    events.PointerDown(0, kOn);
    // Six frames are 0.1 s of an AnimTime of 1 s, so the press is still on its way to 0.8 when the
    // release arrives.
    Frames(6);
    ASSERT_GT(button->transform().localScale().x, 0.8f);
    events.PointerUp(0, kOn);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(0.8f)) << "the cut-short press ends on its end value";
    // The way back is over within 0.6 s although AnimTime is 1 s, so the return alone takes less
    // than the full AnimTime.
    Seconds(0.6f);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(button->runningAnimation->IsActive()) << "cleared when it completes";
}

TEST_F(UIButtonTest, ImageSwapsArePromptOnPressAndReleaseAndTimedOnPressClicks) {
    // Both sprites get the same 4 by 4 white pixels with four bytes each; the checks tell them
    // apart as objects, not by their look.
    auto pixels = std::vector<std::uint8_t>(4 * 4 * 4, 255);
    button->SwitchImageDefault = engine::Sprite::FromPixels({4, 4}, pixels, glm::vec4(0.0f), "rest");
    button->SwitchImageTo = engine::Sprite::FromPixels({4, 4}, pixels, glm::vec4(0.0f), "pressed");
    button->Animation = UIButtonAnimations::ChangeImage;
    button->AnimTime = 0.5f;
    events.PointerDown(0, kOn);
    EXPECT_EQ(image->sprite, button->SwitchImageTo);
    events.PointerUp(0, kOn);
    EXPECT_EQ(image->sprite, button->SwitchImageDefault);

    // With clicks on press the image returns by time: no release is sent here, the pressed image
    // is still there after one frame, and 0.6 s outlasts the AnimTime of 0.5 s. The first half,
    // with the button's default interaction, swaps back in the release call.
    button->Interaction = UIButtonInteraction::OnClickBegin;
    events.PointerDown(0, kOn);
    Frames(1);
    EXPECT_EQ(image->sprite, button->SwitchImageTo);
    Seconds(0.6f);
    EXPECT_EQ(image->sprite, button->SwitchImageDefault);
}

}  // namespace
