/*
 * Plain UI vertex, opaque white at the origin unless set otherwise.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

}  // namespace engine
