#pragma once
#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class RenderBackend;
struct FrameStats;

// What an overlay pass (the UI canvas) draws with, after every camera has drawn the 3D scene:
// meshes in screen pixels with (0, 0) at the bottom-left corner, no depth test, in call order.
class OverlayContext {
public:
    OverlayContext(RenderBackend& backend, FrameStats& stats, glm::ivec2 screenSize)
        : backend_(backend), stats_(stats), screenSize_(screenSize) {}

    glm::ivec2 screenSize() const { return screenSize_; }
    void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model);

private:
    RenderBackend& backend_;
    FrameStats& stats_;
    glm::ivec2 screenSize_;
};

}  // namespace engine
