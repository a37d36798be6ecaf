#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CustomizeMenu;

// The car shop's screen: back button and title, the large preview with the car's name and stars, the
// paged grid of car tiles with its page dots, and the bottom bar.
class CustomizeMenuLayout {
public:
    static CustomizeMenu& Build(engine::GameObject& canvas);
};
