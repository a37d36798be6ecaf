#pragma once
#include <glm/glm.hpp>

namespace engine {

class Camera;

// The world bending away towards the horizon, applied to every vertex in world space:
//
//   d = horizontal distance (XZ) from `center` to the vertex
//   y -= strength * max(0, d - start)^2
//
// `center` is where the camera's view axis meets the ground plane y = 0 (the camera's own XZ when it
// looks level), so the arena under the view stays flat while everything farther out falls away, on all
// sides alike: for a top-down orthographic camera, far things sink and slide out of view as if over the
// rim of a small planet. Start and strength come from the global shader values "_G_WorldCurveStart" and
// "_G_WorldCurveStrength"; a strength of 0 leaves the world flat.
struct WorldCurve {
    glm::vec2 center{0.0f};
    float start = 0.0f;
    float strength = 0.0f;

    static WorldCurve ForCamera(const Camera& camera);
    // The same bend as the vertex shader's.
    glm::vec3 Apply(const glm::vec3& world) const;
};

}  // namespace engine
