/*
 * Draws meshes with OpenGL, one pass at a time. BeginPass binds and clears the target and stores
 * the view; each draw then picks a shader variant, sets textures and state, binds the mesh buffers
 * and streams its matrices; EndPass resolves the target. GPU copies of meshes, textures and
 * targets are made on first use and kept in the asset's own slot, marked with this backend's
 * token. If the shader does not build, ok_ stays false and passes and draws do nothing.
 */
#include "platform/render/GlRenderBackend.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlContext.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlMeshBuffers.h"
#include "platform/render/GlTextureObject.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/StandardShader.h"

namespace engine {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// The token stands for this backend's lifetime: resources receive it as a weak owner, so they can
// tell whether their backend still exists.
GlRenderBackend::GlRenderBackend() : token_(std::make_shared<int>(0)) {
    // One variant built now shows whether the shader builds here at all.
    if (!variants_.Get(StandardShader::kLit)) {
        return;
    }
    stream_ = std::make_unique<GlInstanceStream>();
    // A single white texel stands in where a material has no usable texture, as multiplying by
    // white changes nothing.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ok_ = true;
}

GlRenderBackend::~GlRenderBackend() {
    if (white_ && GlContext::IsCurrent()) {
        glDeleteTextures(1, &white_);
    }
}

// Returns the asset's GPU object, building it when the slot is empty or holds one made by another
// backend. The cast is unchecked, so each asset type must be used with one resource type only:
// Mesh with GlMeshBuffers, Texture with GlTextureObject, RenderTarget with GlFramebuffer.
template <typename Resource, typename Asset, typename... Args>
Resource& GlRenderBackend::ResourceFor(const Asset& asset, const Args&... args) {
    GpuResource* resource = asset.gpu().get();
    if (!resource || !resource->OwnedBy(token_)) {
        asset.gpu().Set(std::make_unique<Resource>(token_, args...));
        resource = asset.gpu().get();
    }
    return static_cast<Resource&>(*resource);
}

GlFramebuffer& GlRenderBackend::FramebufferFor(const RenderTarget& target) {
    // The target is passed twice: as the asset that holds the slot and as the constructor argument
    // that gives the size and samples.
    return ResourceFor<GlFramebuffer>(target, target);
}

void GlRenderBackend::BeginPass(const PassSetup& setup, const ViewConstants& view) {
    if (!ok_) {
        return;
    }
    // Looked up before the bind below, because building a framebuffer binds others. Without a
    // target the pass draws to the window, framebuffer 0.
    passTarget_ = setup.target ? &FramebufferFor(*setup.target) : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, passTarget_ ? passTarget_->drawFramebuffer() : 0);
    glViewport(setup.origin.x, setup.origin.y, setup.size.x, setup.size.y);
    // Forgets the cached state of the last pass, since other code may have changed GL in between.
    state_ = {};
    SetState(false, true, true, false);  // clearing depth needs depth writes on
    if (setup.clear != CameraClear::Nothing) {
        // A clear ignores the viewport: held to it, the window's bars beside the screen stay.
        glEnable(GL_SCISSOR_TEST);
        glScissor(setup.origin.x, setup.origin.y, setup.size.x, setup.size.y);
        const glm::vec4& c = setup.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        // Any clear mode other than SolidColor and Nothing clears depth alone and keeps the
        // colours already there.
        glClear(setup.clear == CameraClear::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                       : GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    Switch(GL_DEPTH_TEST, setup.depthTest);
    // Equal depth passes, so of two coplanar surfaces the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Alpha has its own factors so that a covered target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    view_ = view;
    // A new pass number makes the view uniforms of every variant stale; UseVariant refreshes each
    // one when it is first used.
    ++pass_;
    current_ = nullptr;
}

// Makes the variant for these feature bits current and returns it, or null when there is none.
// Uniforms belong to a program, so each variant needs the view values once per pass, however many
// draws use it.
GlShaderProgram* GlRenderBackend::UseVariant(unsigned features) {
    GlShaderProgram* program = variants_.Get(features);
    if (!program) {
        return nullptr;
    }
    if (program != current_) {
        program->Use();
        current_ = program;
    }
    if (program->viewPass != pass_) {
        // Must come after Use: glUniform calls write to the program in use.
        SetViewUniforms(program->uniforms(), view_);
        program->viewPass = pass_;
    }
    return program;
}

void GlRenderBackend::SetViewUniforms(const GlShaderProgram::Uniforms& u, const ViewConstants& view) {
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform2fv(u.curveCenter, 1, glm::value_ptr(view.curve.center));
    glUniform1f(u.curveStart, view.curve.start);
    glUniform1f(u.curveStrength, view.curve.strength);
    glUniform1i(u.orthographic, view.orthographic ? 1 : 0);
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(u.cameraForward, 1, glm::value_ptr(view.cameraForward));
    // The light's direction points away from the light, while this uniform points towards it.
    // Intensity is multiplied into the colour here, once per pass.
    const glm::vec3 toLight = -glm::normalize(view.light.direction);
    const glm::vec3 lightColor = view.light.color * view.light.intensity;
    glUniform3fv(u.toLight, 1, glm::value_ptr(toLight));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(view.light.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(view.light.ambientGround));
}

void GlRenderBackend::Draw(const Mesh& mesh, const Material& material, const glm::mat4& model) {
    // A mirroring matrix turns the winding round; the front face follows it.
    DrawCopies(mesh, material, &model, nullptr, 1, glm::determinant(glm::mat3(model)) < 0.0f);
}

void GlRenderBackend::DrawInstanced(const Mesh& mesh, const Material& material, const glm::mat4* models,
                                    const glm::vec4* colors, int count) {
    // One front-face setting serves the whole call and the matrices are not tested, so mirrored
    // copies belong in Draw.
    DrawCopies(mesh, material, models, colors, count, false);
}

// The shared path of both draws: a single mesh is an instanced draw of one copy, so the shader
// takes its matrix from the instance stream either way.
void GlRenderBackend::DrawCopies(const Mesh& mesh, const Material& material, const glm::mat4* models,
                                 const glm::vec4* colors, int count, bool mirrored) {
    if (!ok_ || count <= 0 || mesh.indexCount() == 0) {
        return;
    }
    if (!ApplyMaterial(material, mirrored)) {
        return;
    }
    GlMeshBuffers& buffers = ResourceFor<GlMeshBuffers>(mesh);
    // The mesh's vertex array must be bound before the instances are streamed, because
    // StreamInstances records its pointers in it.
    buffers.Bind(mesh);
    StreamInstances(models, colors, count);
    buffers.SetMissingAttributes();
    glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount(), GL_UNSIGNED_INT, nullptr, count);
}

void GlRenderBackend::StreamInstances(const glm::mat4* models, const glm::vec4* colors, int count) {
    const std::size_t matrixBytes = sizeof(glm::mat4) * static_cast<std::size_t>(count);
    const std::size_t colorBytes = colors ? sizeof(glm::vec4) * static_cast<std::size_t>(count) : 0;
    // Room for both first: an orphaning between the two writes would lose the matrices.
    stream_->Reserve(matrixBytes + colorBytes + 32);
    const std::size_t matrices = stream_->Write(models, matrixBytes);
    for (GLuint column = 0; column < 4; ++column) {
        // Write leaves the stream bound to GL_ARRAY_BUFFER, which these pointers capture. Column 2
        // of each matrix starts 32 bytes in, and the stride of 64 steps to the next copy.
        glVertexAttribPointer(StandardShader::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(matrices + column * sizeof(glm::vec4)));
    }
    if (colors) {
        const std::size_t offset = stream_->Write(colors, colorBytes);
        glEnableVertexAttribArray(StandardShader::kInstanceColor);
        glVertexAttribPointer(StandardShader::kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4),
                              reinterpret_cast<const void*>(offset));
    } else {
        // The array may still be enabled from an earlier coloured draw of this mesh. Disabled, the
        // attribute takes the white constant, which leaves the colours unchanged.
        glDisableVertexAttribArray(StandardShader::kInstanceColor);
        glVertexAttrib4f(StandardShader::kInstanceColor, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

// Picks the variant that does what this material needs and no more: a texture that would be plain white,
// a mix at ratio 0 and an overlay of no alpha change no pixel, so their work is left out.
bool GlRenderBackend::ApplyMaterial(const Material& material, bool mirrored) {
    // BindTexture returns false when it fell back to white, so the texture feature stays off.
    unsigned features = BindTexture(0, material.mainTexture().get()) ? StandardShader::kMainTexture : 0;
    const std::shared_ptr<Texture>& second = material.GetTexture(Material::kSecondTexture);
    // Without a second texture the ratio counts as 0, whatever the material holds. Clamping keeps
    // the mix between the two textures: 1.5 becomes 1.
    const float ratio = second ? std::clamp(material.GetFloat(Material::kRatio), 0.0f, 1.0f) : 0.0f;
    if (ratio > 0.0f) {
        BindTexture(1, second.get());
        features |= StandardShader::kSecondTexture;
    }
    const glm::vec4 overlay = material.GetColor(Material::kColorOverlay);
    features |= overlay.a != 0.0f ? StandardShader::kOverlay : 0;
    const GlShaderProgram* program = UseVariant(features | LightingFeatures(material));
    if (!program) {
        return false;
    }
    const GlShaderProgram::Uniforms& u = program->uniforms();
    glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
    glUniform4fv(u.colorOverlay, 1, glm::value_ptr(overlay));
    glUniform1f(u.ratio, ratio);
    // Transparent surfaces blend and leave depth unwritten, so they do not hide other transparent
    // surfaces drawn after them.
    SetState(material.transparent(), !material.transparent(), !material.doubleSided, mirrored);
    return true;
}

// Reads the curve from view_, so the result holds only for the pass BeginPass has set up. Flat
// shading has no effect on an unlit material.
unsigned GlRenderBackend::LightingFeatures(const Material& material) const {
    if (!material.lit) {
        return 0;
    }
    return StandardShader::kLit | (material.flatShading ? StandardShader::kFlatShading : 0) |
           (view_.curve.strength != 0.0f ? StandardShader::kBend : 0);
}

// Binds the texture to the unit and returns whether it has an image of its own. A render target's
// texture comes first, then uploaded pixels, then white.
bool GlRenderBackend::BindTexture(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture && texture->renderTarget()) {
        glBindTexture(GL_TEXTURE_2D, FramebufferFor(*texture->renderTarget()).colorTexture());
    } else if (texture && !texture->pixels().empty()) {
        ResourceFor<GlTextureObject>(*texture).Bind(*texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, white_);
        return false;
    }
    return true;
}

// Calls GL only for values that differ from the cached ones. Code that changes these four settings
// directly would leave the cache wrong until the next BeginPass.
void GlRenderBackend::SetState(bool blend, bool depthWrite, bool cull, bool mirrored) {
    if (state_.blend != static_cast<int>(blend)) {
        Switch(GL_BLEND, blend);
        state_.blend = blend;
    }
    if (state_.depthWrite != static_cast<int>(depthWrite)) {
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
        state_.depthWrite = depthWrite;
    }
    if (state_.cull != static_cast<int>(cull)) {
        Switch(GL_CULL_FACE, cull);
        state_.cull = cull;
    }
    if (state_.mirrored != static_cast<int>(mirrored)) {
        // Our front faces wind clockwise on screen (left-handed world, see Mesh).
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        state_.mirrored = mirrored;
    }
}

void GlRenderBackend::EndPass() {
    if (!ok_) {
        return;
    }
    if (passTarget_) {
        // Resolved before the target is forgotten, so later passes that sample its texture see
        // this pass.
        passTarget_->Resolve();
    }
    passTarget_ = nullptr;
    // Unbinding keeps later index buffer bindings from being recorded in the last mesh's vertex
    // array.
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads a target back as RGB rows from top to bottom. A target not yet drawn is created here and
// reads as black. On failure the image is left untouched.
bool GlRenderBackend::ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) {
    if (!ok_) {
        error = "render: the OpenGL backend did not start, so there is nothing to read";
        return false;
    }
    const GlFramebuffer& framebuffer = FramebufferFor(target);
    if (!framebuffer.complete(error)) {
        return false;
    }
    // Widened before multiplying, so a large target does not overflow int.
    const std::size_t pixels = static_cast<std::size_t>(target.width()) * target.height();
    readback_.resize(pixels * 4);
    // Reads the resolved framebuffer, since glReadPixels cannot read a multisampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.readFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA is the one read format every GL and GL ES has.
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.width = target.width();
    image.height = target.height();
    image.rgb.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        // Drops each alpha byte: pixel 1 moves from bytes 4 to 6 into bytes 3 to 5.
        std::copy_n(readback_.data() + i * 4, 3, image.rgb.data() + i * 3);
    }
    // OpenGL returns the bottom row first.
    ScreenCapture::FlipRows(image);
    return true;
}

}  // namespace engine
