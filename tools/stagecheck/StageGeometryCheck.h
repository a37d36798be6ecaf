#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Solid.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Stage;

// The checks of one stage that need it built in a scene: its ground and where it lies, the spawn point
// and the room ahead of it, the snow the game lays out over it, and what it draws.
class StageGeometryCheck {
public:
    using Report = std::function<void(const std::string& field, const std::string& reason)>;

    struct Rules {
        glm::vec2 snowField{15.0f, 20.0f};  // the game scene's GrassController.worldLimits
        float snowSpacing = 0.5f;           // the densest snow look's grid
    };

    static constexpr glm::vec2 kView{15.0f, 22.0f};  // the camera shows x -15..15, z -22..22
    static constexpr float kSnowMargin = 1.1f;      // closer to a drop, the car must hang over it to clear a tuft
    static constexpr float kObstacleGap = 0.5f;     // a tuft closer to an obstacle is cleared only by crashing
    static constexpr float kSpawnRoom = 1.5f;       // ground around the car at its start
    static constexpr float kSpawnClear = 2.0f;      // the car starts on bare ground
    static constexpr float kRunway = 12.0f;         // straight ground ahead: the car drives off at once
    static constexpr float kRunwayRoom = 1.0f;
    static constexpr int kMaxTufts = 4000;          // a stage lays out about as much snow as the first arena
    static constexpr int kMaxRenderers = 55;        // the frame's draw calls, with the car and the HUD

    StageGeometryCheck(engine::GameObject& stageObject, const Stage& stage, Rules rules, Report report);

    void Run();

private:
    void CheckGround();
    void CheckSpawn();
    void CheckSnow();
    void CheckObstacles();
    void CheckObstacleColliders(const engine::Transform& at);
    void CheckRenderers();

    bool OnGround(const glm::vec3& point, float room) const;
    float ObstacleDistance(const glm::vec3& point) const;
    std::vector<glm::vec3> LayOutSnow(const glm::vec2& limits) const;

    engine::GameObject& object_;
    const Stage& stage_;
    Rules rules_;
    Report report_;
    std::vector<Solid> ground_;
    std::vector<Solid> obstacles_;
};
