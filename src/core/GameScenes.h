#pragma once

namespace engine {
class Application;
}

// The program's two scenes: the loading scene and the game scene, and what the driver sees of them.
class GameScenes {
public:
    static constexpr const char* LOADING_SCENE = "Loading";

    static void Register(engine::Application& app);
};
