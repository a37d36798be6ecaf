#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PassSetup.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ViewConstants.h"

namespace engine {

class RenderTarget;

// Issues draws to a GPU, or to nothing (headless). The Renderer decides what and in which order;
// a backend only carries it out.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginPass(const PassSetup& setup, const ViewConstants& view) = 0;
    virtual void Draw(const Mesh& mesh, const Material& material, const glm::mat4& model) = 0;
    // `colors` may be null (every copy white).
    virtual void DrawInstanced(const Mesh& mesh, const Material& material, const glm::mat4* models,
                               const glm::vec4* colors, int count) = 0;
    virtual void EndPass() = 0;
    // The target's picture, top row first; false with `error` when there is none.
    virtual bool ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) = 0;
};

}  // namespace engine
