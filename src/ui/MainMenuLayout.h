#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class MainMenu;

// The main menu's elements: title, level, tap-to-play area, first-level hint, settings and car-shop buttons.
class MainMenuLayout {
public:
    static MainMenu& Build(engine::GameObject& canvas);
};
