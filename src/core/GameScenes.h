#pragma once

namespace engine {
class Application;
}

// The program's two scenes: the loading scene and the game scene, and what the driver sees of them.
class GameScenes {
public:
    static constexpr const char* LOADING_SCENE = "Loading";

    // The scenes and the driver's view of them, with the loading scene first.
    static void Register(engine::Application& app);
    // Only the scene recipes (in-process tests).
    static void RegisterScenes();
};
