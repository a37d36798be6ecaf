#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GlApi.h"

#include "platform/render/GlInstanceStream.h"
#include "platform/render/GlShaderProgram.h"
#include "platform/render/GlShaderVariants.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class GlFramebuffer;
class GlMeshBuffers;

// Draws with OpenGL 3.3 core (the shader also builds as GLSL ES 3.00). Needs a current context when
// made and whenever it draws. Every draw is instanced: a plain draw is one instance, so one shader and
// one path serve both. Each draw takes the shader's variant that does only what its material needs (see
// StandardShader). Meshes, textures and render targets are uploaded on first use and kept.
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
    // The variant with `features`, in use and holding this pass's view; null when it does not build.
    GlShaderProgram* UseVariant(unsigned features);
    static void SetViewUniforms(const GlShaderProgram::Uniforms& u, const ViewConstants& view);
    void DrawCopies(const Mesh& mesh, const Material& material, const glm::mat4* models, const glm::vec4* colors,
                    int count, bool mirrored);
    // False when the material's shader variant does not build: the draw is left out.
    bool ApplyMaterial(const Material& material, bool mirrored);
    // The lit, flat-shading and bend bits of the material's variant in this pass.
    unsigned LightingFeatures(const Material& material) const;
    // False when the texture is missing or has no pixels: plain white is bound instead.
    bool BindTexture(int unit, const Texture* texture);
    void SetState(bool blend, bool depthWrite, bool cull, bool mirrored);
    void StreamInstances(const glm::mat4* models, const glm::vec4* colors, int count);

    std::shared_ptr<const void> token_;
    GlShaderVariants variants_;
    GlShaderProgram* current_ = nullptr;
    ViewConstants view_;
    std::uint64_t pass_ = 0;
    std::unique_ptr<GlInstanceStream> stream_;
    GLuint white_ = 0;
    GlFramebuffer* passTarget_ = nullptr;
    State state_;
    std::vector<std::uint8_t> readback_;
    bool ok_ = false;
};

}  // namespace engine
