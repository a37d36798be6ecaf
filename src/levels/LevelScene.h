#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The level objects of the game scene: the level controller with its catalogue and the stage tuning
// above the levels, the stage animator with its magnet, and the tutorial with its guide arrows.
class LevelScene {
public:
    static constexpr const char* FOLDER = "Levels";
    static constexpr const char* MAGNET = "Magnet";
    static constexpr const char* TUTORIAL_ARROWS = "TutorialArrows";
    static constexpr const char* CAMERA_PATH = "CameraRig/Main Camera";

    static void Build(engine::Scene& scene);

private:
    static void BuildLevelController(engine::Scene& scene);
    static void BuildStageAnimator(engine::Scene& scene);
    static void BuildTutorial(engine::Scene& scene);
};
