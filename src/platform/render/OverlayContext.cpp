/*
 * Passes each overlay mesh straight to the backend, then adds its triangle count to the frame's
 * statistics.
 */
#include "platform/render/OverlayContext.h"

#include "platform/render/FrameStats.h"
#include "platform/render/RenderBackend.h"

namespace engine {

void OverlayContext::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model) {
    backend_.Draw(mesh, material, model);
    stats_.CountDraw(mesh.triangleCount(), 1, false);
}

}  // namespace engine
