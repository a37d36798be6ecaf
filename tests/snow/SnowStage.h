#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class GrassController;
class GrassDestroyer;

// A loaded test scene with the stage colliders that mark snow ("Grass") and holes ("NoGrass"), a snow
// field and clearing volumes.
class SnowStage {
public:
    SnowStage();
    ~SnowStage();
    SnowStage(const SnowStage&) = delete;
    SnowStage& operator=(const SnowStage&) = delete;

    engine::Scene& scene() const;

    engine::GameObject& Box(int layer, const glm::vec3& centre, const glm::vec3& size,
                            const glm::vec3& euler = glm::vec3(0.0f));
    engine::GameObject& Sphere(int layer, const glm::vec3& centre, float radius);
    engine::GameObject& Capsule(int layer, const glm::vec3& centre, float radius, float height, int axis,
                                const glm::vec3& euler = glm::vec3(0.0f));
    engine::GameObject& Cylinder(int layer, const glm::vec3& centre, float radius, float height,
                                 const glm::vec3& euler = glm::vec3(0.0f));
    engine::GameObject& Hull(int layer, const glm::vec3& centre, std::vector<glm::vec3> vertices);
    // One Grass box over the whole grid of these limits.
    void GrassEverywhere(const glm::vec2& limits);

    // A field with the default settings: no random offset or scale, so tufts stand on their grid points.
    GrassController& Controller(const glm::vec2& limits, float spacing);
    GrassDestroyer& Destroyer(const glm::vec3& position, float sqrRadius);

    // Starts, updates and removals of one frame.
    void Frame() const;

private:
    engine::GameObject& Marker(int layer, const glm::vec3& centre, const glm::vec3& euler);
};

// Tuft positions in index order.
std::vector<glm::vec3> TuftPositions(const GrassController& field);
