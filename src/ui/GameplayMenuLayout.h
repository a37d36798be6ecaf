#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class GameplayMenu;

// The gameplay screen's elements: title and stage markers, home and pause, the steering hints, the
// stage-cleared and final-stage banners, the first-level hints and the challenge banner. Nothing on it
// but its buttons takes a touch, so the rest of the screen steers the car.
class GameplayMenuLayout {
public:
    static GameplayMenu& Build(engine::GameObject& canvas);
};
