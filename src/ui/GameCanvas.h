#pragma once

namespace engine {
class Scene;
}  // namespace engine

class UIDirector;

// The game scene's UI: the canvas with every screen, topmost last, and the director that switches them.
class GameCanvas {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    static UIDirector& Build(engine::Scene& scene);
};
