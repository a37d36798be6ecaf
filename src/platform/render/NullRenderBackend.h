#pragma once
#include "platform/render/RenderBackend.h"

namespace engine {

// Headless drawing: nothing reaches a GPU. The Renderer still builds and counts every draw.
class NullRenderBackend : public RenderBackend {
public:
    void BeginPass(const PassSetup& setup, const ViewConstants& view) override {}
    void Draw(const Mesh& mesh, const Material& material, const glm::mat4& model) override {}
    void DrawInstanced(const Mesh& mesh, const Material& material, const glm::mat4* models, const glm::vec4* colors,
                       int count) override {}
    void EndPass() override {}
    bool ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) override;
};

}  // namespace engine
