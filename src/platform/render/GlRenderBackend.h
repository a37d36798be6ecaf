#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GlApi.h"

#include "platform/render/GlInstanceStream.h"
#include "platform/render/GlShaderProgram.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class GlFramebuffer;
class GlMeshBuffers;

// Draws with OpenGL 3.3 core (the shader also builds as GLSL ES 3.00). Needs a current context when
// made and whenever it draws. Every draw is instanced: a plain draw is one instance, so one shader and
// one path serve both. The shader comes in two builds: a material without a picture takes the one that
// samples no texture (on a software renderer the samples are most of a pixel's cost). Meshes, textures and render targets are uploaded on first use and kept.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // False when the shader did not build (the reason is logged); then nothing is drawn.
    bool ok() const { return ok_; }

    void BeginPass(const PassSetup& setup, const ViewConstants& view) override;
    void Draw(const Mesh& mesh, const Material& material, const glm::mat4& model) override;
    void DrawInstanced(const Mesh& mesh, const Material& material, const glm::mat4* models, const glm::vec4* colors,
                       int count) override;
    void EndPass() override;
    bool ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) override;

private:
    // Cached switches, so a run of similar draws changes no GL state.
    struct State {
        int blend = -1;
        int depthWrite = -1;
        int cull = -1;
        int mirrored = -1;
    };

    template <typename Resource, typename Asset, typename... Args>
    Resource& ResourceFor(const Asset& asset, const Args&... args);
    GlFramebuffer& FramebufferFor(const RenderTarget& target);
    // Switches to the shader build the material needs, giving it the pass's view the first time.
    const GlShaderProgram::Uniforms& UseProgram(bool textured);
    void SetViewUniforms(const GlShaderProgram& program);
    void DrawCopies(const Mesh& mesh, const Material& material, const glm::mat4* models, const glm::vec4* colors,
                    int count, bool mirrored);
    void ApplyMaterial(const Material& material, bool mirrored);
    void BindTexture(int unit, const Texture* texture);
    void SetState(bool blend, bool depthWrite, bool cull, bool mirrored);
    void StreamInstances(const glm::mat4* models, const glm::vec4* colors, int count);

    std::shared_ptr<const void> token_;
    GlShaderProgram programs_[2];  // untextured, textured
    int current_ = -1;
    bool viewGiven_[2] = {false, false};
    ViewConstants view_;
    std::unique_ptr<GlInstanceStream> stream_;
    GLuint white_ = 0;
    GlFramebuffer* passTarget_ = nullptr;
    State state_;
    std::vector<std::uint8_t> readback_;
    bool ok_ = false;
};

}  // namespace engine
