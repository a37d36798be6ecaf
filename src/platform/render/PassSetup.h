#pragma once
#include <glm/glm.hpp>

#include "platform/render/Camera.h"

namespace engine {

class RenderTarget;

// Where one pass draws and how it starts.
struct PassSetup {
    RenderTarget* target = nullptr;  // null: the screen
    glm::ivec2 size{0, 0};
    CameraClear clear = CameraClear::SolidColor;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool depthTest = true;  // overlays draw without
    glm::ivec2 origin{0, 0};  // where the pass's picture starts in the target (the screen's place in the window)
};

}  // namespace engine
