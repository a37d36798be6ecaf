/*
 * Finds the ground point a camera looks at and lowers world positions by the square of their
 * distance beyond a start radius around it.
 */
#include "platform/render/WorldCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/scene/Transform.h"

namespace engine {

WorldCurve WorldCurve::ForCamera(const Camera& camera) {
    const glm::vec3 position = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    glm::vec2 center(position.x, position.z);
    // Only a camera above the ground looking down has a view centre on it.
    if (forward.y < -1e-4f && position.y > 0.0f) {
        // Steps along the view axis down to y = 0: height 10 with forward.y at -0.5 gives t = 20.
        const float t = -position.y / forward.y;
        center += glm::vec2(forward.x, forward.z) * t;
    }
    return {center, Shader::GetGlobalFloat(Shader::kWorldCurveStart),
            Shader::GetGlobalFloat(Shader::kWorldCurveStrength)};
}

glm::vec3 WorldCurve::Apply(const glm::vec3& world) const {
    // With start 10 and strength 0.01, a vertex 30 away is 20 beyond and sinks by 4.
    const float beyond = std::max(0.0f, glm::length(glm::vec2(world.x, world.z) - center) - start);
    return {world.x, world.y - strength * beyond * beyond, world.z};
}

}  // namespace engine
