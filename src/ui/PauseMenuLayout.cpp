/*
 * Puts a PauseMenu on a full-size root, then adds the veil and the card with its ribbon, picture
 * and one button. That button goes through OnClose, so a tap restores time and sound as well as
 * hiding the card.
 */
#include "ui/PauseMenuLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/PauseMenu.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"

PauseMenu& PauseMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "PauseMenu");
    auto& menu = root.AddComponent<PauseMenu>();
    UIFactory::Veil(root);
    engine::GameObject& card = UIFactory::Card(root, "Card", {{0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 620.0f}});
    UIFactory::Ribbon(card, "Title", ButtonColor::Blue, UIFactory::Localized("paused"),
                      {{0.5f, 1.0f}, {0.0f, 30.0f}, {760.0f, 240.0f}});
    UIFactory::Picture(card, "Snowflake", "icon_snowflake", {{0.5f, 0.5f}, {0.0f, 40.0f}, glm::vec2(150.0f)},
                       UIStyle::Sky)
        .raycastTarget = false;
    // The handler holds the menu by reference; both live under root.
    UIFactory::Button(card, "Resume", {ButtonColor::Green, "icon_play", UIFactory::Localized("resume")},
                      {{0.5f, 0.0f}, {0.0f, 140.0f}, UIStyle::WideButton}, [&menu] { menu.OnClose(); });
    return menu;
}
