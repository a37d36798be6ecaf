#pragma once
#include <glm/glm.hpp>

namespace engine {

// The scene's one directional light (the sun) and the soft sky/ground ambient around it.
// The defaults give the bright, soft look: sunlit tops read white, sides a cool light blue-grey.
struct LightSettings {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.35f, -0.8f, 0.5f));  // the way the light travels
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 0.5f;
    glm::vec3 ambientSky{0.68f, 0.72f, 0.80f};     // light on faces looking up
    glm::vec3 ambientGround{0.42f, 0.44f, 0.52f};  // light on faces looking down
};

}  // namespace engine
