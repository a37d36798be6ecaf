#pragma once
#include <glm/glm.hpp>

#include "platform/render/LightSettings.h"
#include "platform/render/WorldCurve.h"

namespace engine {

// Everything a pass's draws share: the view, the light and the world's bend.
struct ViewConstants {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    bool orthographic = true;
    WorldCurve curve;
    LightSettings light;
};

}  // namespace engine
