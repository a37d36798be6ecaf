/*
 * Presses and releases a scaling button and compares the size of its content with the scale the
 * button had at its start, first switched on and then switched off.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/ui/PointerEventData.h"
#include "ui/ButtonScale.h"
#include "ui/UIButton.h"

namespace {

class ButtonScaleTest : public UIRig {};

TEST_F(ButtonScaleTest, TheContentShrinksWhileHeldOnlyWhenTheButtonIsOn) {
    engine::GameObject& o = canvasObject->CreateChild("Button");
    o.transform().SetLocalScale(glm::vec3(2.0f));
    auto& button = o.AddComponent<UIButton>();
    engine::GameObject& content = o.CreateChild("Sprite");
    auto& scale = o.AddComponent<ButtonScale>();
    scale.content_sprite = &content;
    // The start scale is read when the component starts, so a frame must pass before the first
    // press.
    Frames(1);
    ASSERT_EQ(scale.start_scale, glm::vec3(2.0f)) << "its own scale, read at start";

    engine::PointerEventData e;
    scale.OnPointerDown(e);
    // Held, the content takes nine tenths of the start scale: 2.0 becomes 1.8.
    EXPECT_EQ(content.transform().localScale(), glm::vec3(1.8f));
    scale.OnPointerUp(e);
    EXPECT_EQ(content.transform().localScale(), glm::vec3(2.0f));

    button.SetEnabled(false);
    // A size other than 2.0 or 1.8 shows that the press leaves the content alone.
    content.transform().SetLocalScale(glm::vec3(1.0f));
    scale.OnPointerDown(e);
    EXPECT_EQ(content.transform().localScale(), glm::vec3(1.0f)) << "a switched-off button does not dip";
}

}  // namespace
